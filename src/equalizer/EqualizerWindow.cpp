/*
 * Keeps the band panel, the workspace and the outside in step. An edit in the panel arrives as a
 * signal, is stored under its workspace key and, if it is an attribute, is emitted onwards. A
 * value reported by the device goes the other way, into the panel, and is stored when it changes
 * the band. The window holds no copy of the bands: the panel's list is what is compared, stored
 * and counted, so the number of bands has to be set before loadSettings() for each band to be
 * read. Loading first shows everything and only then announces it.
 */
#include "EqualizerWindow.h"

#include "EqWidgetIem.h"
#include "EqualizerPanelS1M1.h"
#include "EqualizerSide.h"
#include "FilterBand.h"
#include "LastSent.h"
#include "Theme.h"

#include <QLabel>
#include <QPushButton>

namespace {

/// A view button in the workspace. Its key is "EQ" and the attribute under which the panel reports it.
struct ViewState {
    const char* key;
    int initial;
    // Called through the panel on loading, with the stored flag.
    void (EqualizerPanelS1M1::*show)(bool);
};

// This one table drives storing in panelChanged(), the values of a new group in defaults() and
// restoring in loadSettings(), so a new view needs only a row here.
constexpr ViewState viewStates[] = {
    {"EQStateTarget", 0, &EqualizerPanelS1M1::setTargetChecked},
    {"EQStateSource", 0, &EqualizerPanelS1M1::setSourceFRChecked},
    {"EQStateEachFilter", 0, &EqualizerPanelS1M1::setEachFilterChecked},
    {"EQStateCombined", 1, &EqualizerPanelS1M1::setCombinedFilterChecked},
    {"EQStateFiltered", 0, &EqualizerPanelS1M1::setFilteredFRChecked},
    {"EQFilteredType", 0, &EqualizerPanelS1M1::setCompensatedChecked},
};

/// The fields of a stored band, which "|" separates.
constexpr std::array bandFields{"Type", "Gain", "Freq", "Q", "Switch"};
// In the order of bandFields: an empty type, gain 0, 632 Hz, Q 0.7 and switched off. The leading
// "|" matters, as splitting must yield five fields.
constexpr const char* resetBand = "|0|632|0.7|0";

constexpr int cornerRadius = 8;

// Shares of the body's width.
constexpr double marginShare = 0.04;
// Vertical, yet also taken from the width.
constexpr double bottomMarginShare = 0.05;
constexpr double spacingShare = 0.0161;
constexpr double sideShare = 0.161;

// Band 1 has the key "Eq@1"; counting starts from 1, as in the device's reports.
QString bandKey(int band) {
    return "Eq@" + QString::number(band);
}

/// A reset band's empty type goes out as the peaking that its editor shows, and the device reports it so.
bool soundsAlike(EqWidgetItemData one, EqWidgetItemData other) {
    // Both parameters are copies, so filling in the type here leaves the caller's bands as they
    // were. An empty type and "0" then compare equal.
    for (EqWidgetItemData* band : {&one, &other}) {
        if (band->type.isEmpty())
            band->type = QString::number(qint32(FilterType::PK));
    }
    return one == other;
}

} // namespace

// The panel is a child of its ground, so the ground has to be constructed first; the order of the
// members in the class ensures that.
EqualizerWindow::EqualizerWindow(const QString& background, const QString& name, QWidget* parent)
    : EqualizerBase({.size = {522, 435}, .background = background, .title = {"EQ", "均衡器"}, .resizable = true}, name,
                    parent),
      mInputSide(new EqualizerSide("widgetLeft", "label", centralWidget())),
      mPanelGround(new RoundedPanel({}, Theme::strip, RoundedPanel::Corners::All, centralWidget())),
      mPanel(new EqualizerPanelS1M1(mPanelGround)),
      mOutputSide(new EqualizerSide("widgetRight", "label_2", centralWidget())) {
    mPanel->setObjectName("widgetEqPanel");
    mPanel->setFont(baseFont());
    // The element type is spelled out because the pointers differ in type and the list could not
    // be deduced.
    for (RoundedPanel* ground : std::initializer_list<RoundedPanel*>{mInputSide, mPanelGround, mOutputSide})
        ground->setRadius(cornerRadius);
    mCaptions.add(mInputSide->caption(), {"INPUT", "输入"});
    mCaptions.add(mOutputSide->caption(), {"OUTPUT", "输出"});

    connectPanel();
    // Qt emits clicked for a user's click but not for setChecked(), so setStateSwitch() and
    // loadSettings() do not come through here and announce for themselves.
    connect(switchButton(), &QPushButton::clicked, this, [this](bool on) {
        setValue("Switch", flagText(on));
        announce("Switch", flagText(on));
    });
}

void EqualizerWindow::connectPanel() {
    connect(mPanel, &EqualizerPanelS1M1::attributeChanged, this,
            [this](const QString& sender, const QString& attribute, const QString& value) {
                // Stored before it is passed on, so a receiver of the signal finds the workspace
                // up to date.
                panelChanged(attribute, value);
                emit attributeChanged(sender, attribute, value);
            });
    connect(mPanel, &EqualizerPanelS1M1::itemDataChanged, this,
            [this](const QString&, const EqWidgetItemData& band) { saveEqWidgetItemData(band); });
    connect(mPanel, &EqualizerPanelS1M1::allItemDatasChanged, this, [this] {
        saveEqWidgetItemDatas(mPanel->getEqualizerData());
        mPanel->emitAllItemDatas();
    });
}

void EqualizerWindow::panelChanged(const QString& attribute, const QString& value) {
    // The one attribute stored under its own name; the views get the prefix "EQ", so "StateTarget"
    // is kept as "EQStateTarget".
    if (attribute == u"Expanded")
        setValue(attribute, value);
    for (const ViewState& view : viewStates) {
        if ("EQ" + attribute == view.key)
            setValue(view.key, value);
    }
}

EqualizerWindow& EqualizerWindow::setName(const QString& name) {
    EqualizerBase::setName(name);
    mPanel->setName(name);
    return *this;
}

EqualizerWindow& EqualizerWindow::setFont(const QFont& font) {
    mPanel->setFont(font);
    EqualizerBase::setFont(font);
    return *this;
}

void EqualizerWindow::setLanguage(const QString& language) {
    EqualizerBase::setLanguage(language);
    mPanel->setLanguage(language);
}

void EqualizerWindow::setEqualizerBands(int count) {
    mPanel->setEqualizerBands(count);
    mPanel->updaEachBandChart();
}

void EqualizerWindow::setEqualizerData(const QString& band, const QString& key, const QString& value) {
    // Band "1" is index 0. A text that is no number converts to 0, gives -1 and is ignored, as is
    // a band beyond the panel's last.
    const qsizetype index = band.toInt() - 1;
    // A copy taken before the change, against which the reported band is compared below.
    const QList<EqWidgetItemData> before = mPanel->getEqualizerData();
    if (index < 0 || index >= before.size())
        return;
    mPanel->setEqualizerData(band, key, value);
    // Kept like every value that the device reports for the open page, so that the next load sends what was shown.
    // While the band sounds the same the workspace keeps its text.
    if (const EqWidgetItemData reported = mPanel->getEqualizerData().at(index);
        !soundsAlike(reported, before.at(index)))
        saveEqWidgetItemData(reported);
    mPanel->updaEachBandChart();
}

void EqualizerWindow::setStateSwitch(bool on, bool announce) {
    switchButton()->setChecked(on);
    // The parameter hides the method of the same name, hence the qualified call.
    if (announce)
        PopupWindow::announce("Switch", flagText(on));
    mPanel->updaEachBandChart();
    setValue("Switch", flagText(on));
}

void EqualizerWindow::setStateTarget(bool shown) {
    mPanel->setTargetChecked(shown);
}

void EqualizerWindow::setStateSource(bool shown) {
    mPanel->setSourceFRChecked(shown);
}

void EqualizerWindow::setStateEachFilter(bool shown) {
    mPanel->setEachFilterChecked(shown);
}

void EqualizerWindow::setStateCombined(bool shown) {
    mPanel->setCombinedFilterChecked(shown);
}

void EqualizerWindow::setStateFiltered(bool shown) {
    mPanel->setFilteredFRChecked(shown);
}

void EqualizerWindow::setFilteredType(int type) {
    mPanel->setCompensatedChecked(type != 0);
}

void EqualizerWindow::setTargetFile(const QString& path) {
    mPanel->importTarget(path);
}

void EqualizerWindow::setSourceFile(const QString& path) {
    mPanel->importSource(path);
}

void EqualizerWindow::saveEqWidgetItemData(const EqWidgetItemData& band) {
    setValue(bandKey(band.index), band.storedText());
}

void EqualizerWindow::saveEqWidgetItemDatas(const QList<EqWidgetItemData>& bands) {
    for (const EqWidgetItemData& band : bands)
        saveEqWidgetItemData(band);
}

// Works through the panel's present bands. A missing text splits into no fields, and "0|3|1000|1"
// into four instead of five; either marks the whole band as unread and leaves it untouched.
// Otherwise the mask starts at 0 and gathers the fields that were left as they were.
QList<quint8> EqualizerWindow::readEqWidgetItemDatas() {
    QList<quint8> unread;
    for (int band = 1, bands = int(mPanel->getEqualizerData().size()); band <= bands; ++band) {
        const std::optional<QString> text = storedText(bandKey(band)).read();
        const QStringList fields = text ? text->split('|') : QStringList();
        unread.append(fields.size() == std::ssize(bandFields) ? 0 : EqWidgetItemData::allFields);
        if (unread.last() != 0)
            continue;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            mPanel->setEqualizerData(QString::number(band), bandFields[i], fields[i]);
            unread.last() |= EqWidgetIem::fieldLeftBy(bandFields[i], fields[i]);
        }
    }
    return unread;
}

PopupWindow::DefaultValues EqualizerWindow::defaults() const {
    DefaultValues values;
    for (const ViewState& view : viewStates)
        values.append({view.key, view.initial});
    values.append({"Switch", 0});
    values.append(ownDefaults());
    // One key for each band that the panel has at this moment.
    for (int band = 1, bands = int(mPanel->getEqualizerData().size()); band <= bands; ++band)
        values.append({bandKey(band), resetBand});
    return values;
}

void EqualizerWindow::loadSettings() {
    if (!hasMarker())
        mPanel->setEqualizerData({});
    ensureDefaults();

    // The masks are kept until the bands are announced at the end, where they hold back what could
    // not be read.
    const QList<quint8> unread = readEqWidgetItemDatas();
    // A view or a switch that the workspace holds no flag for stays as it is shown.
    for (const ViewState& view : viewStates) {
        // Tests whether a flag is present, not whether it is true: a stored "off" has to be
        // applied too.
        if (const std::optional<bool> shown = storedFlag(view.key).read())
            (mPanel->*view.show)(*shown);
    }
    mPanel->updaEachBandChart();
    const std::optional<bool> on = storedFlag("Switch").read();
    // Without a stored flag the switch is neither set here nor announced below.
    if (on)
        switchButton()->setChecked(*on);
    if (const std::optional<bool> expanded = storedFlag("Expanded").read())
        mPanel->setExpanded(*expanded);
    restoreOwn();

    // A field that the workspace does not say keeps its value and is not sent: the device keeps its own.
    mPanel->emitAllItemDatas(unread);
    if (on)
        announce("Switch", flagText(*on));
    announceGains();
}

void EqualizerWindow::layOutContent(const QRect& area) {
    const auto share = [&area](double fraction) { return int(fraction * area.width()); };
    // For an area 500 wide the margins are 20 at each side and 25 below, which leaves a row of
    // 460. Each side is 80 wide, the spacing 8, the inset 88, and the panel gets 460 - 2 * 88 =
    // 284.
    const QRect row = area.adjusted(share(marginShare), 0, -share(marginShare), -share(bottomMarginShare));
    const int side = share(sideShare);
    const int inset = side + share(spacingShare);

    mInputSide->layOut(row.adjusted(0, 0, side - row.width(), 0), baseFont());
    mOutputSide->layOut(row.adjusted(row.width() - side, 0, 0, 0), baseFont());
    mPanelGround->setGeometry(row.adjusted(inset, 0, -inset, 0));
    // In the ground's own coordinates, so the ground must have its new geometry first.
    mPanel->setGeometry(mPanelGround->rect());
    mPanel->setSizeFactor(scaleFactor());
}
