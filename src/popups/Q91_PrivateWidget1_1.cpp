/*
 * Shows a channel name over a two-sided volume meter inside a titled frame, and scales them with
 * the tile. Levels go straight to the meter and names to the band; an edit that the band reports
 * leaves as a change of the ChannelName attribute. A resize gives the name the top tenth and the
 * meter the rest, then fits the name's font to its new height.
 */
#include "Q91_PrivateWidget1_1.h"

#include "GlobalFont.h"
#include "NameBand.h"
#include "Styling.h"
#include "TitledPanel.h"
#include "VolumeMeterS1M8.h"

namespace {

constexpr QSize smallestSize{80, 220};
constexpr double nameTextShare = 0.45;

constexpr NameBand::Look nameLook{.text = QColor(255, 255, 255),
                                  .background = QColor(0, 0, 0, 0),
                                  .fitPointSize = 9,
                                  .fitMargin = 10,
                                  .closeSide = [](int height) { return height * 70 / 100; }};

} // namespace

// The frame is passed to the name and the meter, so it must stay declared before them: members are
// built in the order of their declaration.
Q91_PrivateWidget1_1::Q91_PrivateWidget1_1(QWidget* parent, const QString& name)
    : InputBase(parent, name), mFrame(new TitledPanel("frame", this)), mName(new NameBand(*this, mFrame, nameLook)),
      mMeter(new VolumeMeterS1M8(mFrame)) {
    setMinimumSize(smallestSize);
    resize(smallestSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    mName->setReadOnly(true);
    mName->setEnabled(false);
    connect(mName, &NameBand::nameEdited, this,
            [this](const QString& edited) { emit attributeChanged({}, "ChannelName", edited); });

    mMeter->setObjectName("widgetVolumeMeter");
    mMeter->setScaleLineHidden(true);
    mMeter->setWidthRatio(23, 8, 18);
    mMeter->setHeightRatio(3, 1, 79, 3);
}

void Q91_PrivateWidget1_1::setChannelName(const QString& name, bool announce) {
    // With a null pointer the blocker does nothing, so the band's signals reach the connection
    // made in the constructor. Otherwise they are held back until this function returns.
    const QSignalBlocker blocker(announce ? nullptr : mName);
    mName->setText(name);
}

Q91_PrivateWidget1_1& Q91_PrivateWidget1_1::setVolumeMeterLeft(int level) {
    mMeter->setValueLeft(level);
    return *this;
}

Q91_PrivateWidget1_1& Q91_PrivateWidget1_1::setVolumeMeterRight(int level) {
    mMeter->setValueRight(level);
    return *this;
}

void Q91_PrivateWidget1_1::applyFont(const QFont& font) {
    mMeter->setFont(font);
}

void Q91_PrivateWidget1_1::resizeEvent(QResizeEvent*) {
    // At a height of 220 the name gets 22 and the meter the 198 below it.
    const int nameHeight = height() / 10;
    mFrame->setGeometry(rect());
    mFrame->setTitleHeight(nameHeight);
    mName->place({0, 0, width(), nameHeight}, TitledPanel::cornerRadius);
    mMeter->setGeometry(width() * 15 / 100, nameHeight, width() * 70 / 100, height() * 90 / 100);

    // The text may take 45 per cent of the band's height: 22 gives 9.9, cut to 9.
    const int size = GlobalFont::getSuitablePixelSize(stripFont(), static_cast<int>(nameTextShare * nameHeight));
    Styling::setFont(mName, Styling::withPixelSize(stripFont(), size));
}
