/*
 * Runs a compact strip with three exclusive source buttons and a phantom power switch. A click on
 * a source lights it, then stores and sends its word; restoring goes through the same setMicType()
 * but neither stores nor sends. What goes out as the source is the group's checked button, not the
 * lit one, so one button must be checked at all times.
 */
#include "InputS2M1.h"

#include "ButtonFaces.h"
#include "CaptionButton.h"
#include "HSliderS2M1.h"
#include "VolumeMeterS2M1.h"

#include <QButtonGroup>

InputS2M1::InputS2M1(QWidget* parent, const QString& name)
    : CompactStrip(parent, name, 60, "IN 1"), mPhantomPower(addSwitch("button48V", "48V")),
      mMeter(addControl<VolumeMeterS2M1>("volume")), mSourceGroup(new QButtonGroup(this)) {
    setObjectName("InputS2M1");
    for (const char* word : {"Mic1", "Mic35", "MicHP"}) {
        auto* source = new CaptionButton(ButtonFaces::caption(word), frame());
        // The object name is the source's word: it is compared, stored and sent, so it must match
        // the words in storedKeys() and setMicType().
        source->setObjectName(word);
        source->setCheckable(true);
        mSourceGroup->addButton(source);
        mSources.append(source);
    }
    // buttonClicked follows clicks, not setChecked(), so setting the source in code does not come
    // back here as a user's change.
    connect(mSourceGroup, &QButtonGroup::buttonClicked, this, [this](const QAbstractButton* source) {
        setMicType(source->objectName());
        change("MIC", source->objectName());
    });
    // Checks a button before anything is sent: checkedButton() is null while none is checked, and
    // sendValues() dereferences it.
    setMicType("Mic1");
}

InputS2M1& InputS2M1::setMicType(const QString& word) {
    for (CaptionButton* source : std::as_const(mSources)) {
        source->setLit(source->objectName() == word);
        if (source->isLit())
            source->setChecked(true);
    }
    return *this;
}

// The bar is a separate widget and has to be hidden too. The checked source stays, and
// sendValues() still sends it.
InputS2M1& InputS2M1::setHideMic() {
    for (CaptionButton* source : std::as_const(mSources)) {
        source->hide();
        source->bar()->hide();
    }
    return *this;
}

InputS2M1& InputS2M1::set48V(bool on) {
    setSwitch(mPhantomPower, on);
    return *this;
}

InputS2M1& InputS2M1::setVolumeMeter(int level) {
    mMeter->setValue(level);
    return *this;
}

StripBase::StoredKeys InputS2M1::storedKeys() const {
    return StoredKeys{{"MIC", "Mic1"}, {"48V", false}} + CompactStrip::storedKeys();
}

void InputS2M1::restoreControls() {
    CompactStrip::restoreControls();
    // If the store yields no source, the current one stays lit and checked.
    if (const std::optional<QString> source = storedChoice(u"MIC", sourceWords()).read())
        setMicType(*source);
    mPhantomPower->setChecked(storedFlag(u"48V").orKept(mPhantomPower->isChecked()));
}

QStringList InputS2M1::sourceWords() const {
    QStringList words;
    for (const CaptionButton* source : mSources)
        words.append(source->objectName());
    return words;
}

void InputS2M1::sendValues() {
    sendChoice("MIC", mSourceGroup->checkedButton()->objectName(), sourceWords());
    sendSwitch(muteButton());
    sendSwitch(mPhantomPower);
    sendGain();
}

void InputS2M1::layOutControls(const StripGrid& grid) {
    const float u = grid.u;
    const float v = grid.v;
    placeSwitch(mPhantomPower, grid, 20 * v, 25 * v);
    placeSwitch(muteButton(), grid, 55 * v, 25 * v);

    // The running left edge: it serves the slider and meter first, then moves on past each source.
    int left = muteButton()->geometry().right();
    StripGrid::place(slider(), left + 5 * u, 10 * v, 70 * u, 20 * v);
    StripGrid::place(mMeter, left + 5 * u, 33 * v, 70 * u, 35 * v);

    // Each source has a cell: a fifth of it is blank, the next holds its bar, and the rest its caption.
    const int cell = int(20 * u);
    // With u = 3 a cell is 60 wide and a fifth is 12: the bar starts 12 from the cell's left, and
    // the caption starts at 24 and is 36 wide.
    const int fifth = cell / 5;
    for (CaptionButton* source : std::as_const(mSources)) {
        StripGrid::place(source->bar(), left + fifth, 78 * v, fifth, 16 * v);
        StripGrid::place(source, left + 2 * fifth, 76 * v, cell - 2 * fifth, 20 * v);
        fitFont(source, source->height(), 0.8);
        left = int(source->geometry().right() + 5 * u);
    }
}
