// The panel's controls and their layout.

#include "GainLane.h"
#include "J35_PrivateWidget3.h"
#include "J35_PrivateWidget3_1.h"
#include "PictureSwitch.h"
#include "SourceForm.h"
#include "Styling.h"
#include "ToolButtonS1M1.h"
#include "VSliderS1M2.h"
#include "VolumeMeterS1M4.h"
#include "VolumeMeterS1M5.h"

#include <QHBoxLayout>

#include <span>

namespace {

// The name band's text for each language; showTitle() picks from it by mLanguage.
constexpr Bilingual title{"Analog", "模拟输出"};
constexpr int titleIndent = 4;
// Serves twice: as the least size of a button row, 12 by 5 pixels, and as the ratio from which
// layOutControls() derives the switch row's height.
constexpr QSize rowProportions{12, 5};
constexpr int buttonSpacing = 3;

// The row must already carry its layout, as one from addButtonRow() does, because row->layout() is
// used without a test. Buttons stand from left to right in the order of the calls.
PictureSwitch* addSwitch(QWidget* row, const char* objectName, const char* pictureStem) {
    auto* button = new PictureSwitch(objectName, pictureStem, row);
    row->layout()->addWidget(button);
    return button;
}

} // namespace

// Constructing the layout with the row as its parent also installs it, which is how addSwitch()
// finds it through row->layout().
QWidget* J35_PrivateWidget3::addButtonRow(const char* objectName, const char* layoutName) {
    auto* row = addControl<QWidget>(objectName);
    row->setMinimumSize(rowProportions);
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName(layoutName);
    layout->setContentsMargins({});
    layout->setSpacing(buttonSpacing);
    return row;
}

// A press on EQ can be reported along two paths: the classifier's clicked, which ends in
// handleEqualizerClick(), and the button's own clicked, which ends in on_PushButtonEQ_clicked().
// Gain has only the second.
void J35_PrivateWidget3::addSwitchRow() {
    mSwitchRow = addButtonRow("widgetPushButtonGroup2", "horizontalLayout");
    mEqualizerButton = addSwitch(mSwitchRow, "PushButtonEQ", "BtnEq");
    mGainButton = addSwitch(mSwitchRow, "PushButtonGain", "BtnGain");
    // The panel itself is the filter, not the classifier, so that eventFilter() can decide at each
    // event whether the classifier gets to see it.
    mEqualizerButton->installEventFilter(this);
    connect(&mEqualizerClicks, &ClickClassifier::clicked, this, &J35_PrivateWidget3::handleEqualizerClick);
    connect(mEqualizerButton, &QPushButton::clicked, this, &J35_PrivateWidget3::on_PushButtonEQ_clicked);
    connect(mGainButton, &QPushButton::clicked, this, &J35_PrivateWidget3::on_PushButtonGain_clicked);
}

void J35_PrivateWidget3::addJackRow() {
    mJackRow = addButtonRow("widgetPushButtonGroup1", "horizontalLayout_2");
    mMuteButton = addSwitch(mJackRow, "PushButtonMute", "BtnMute");
    connect(mMuteButton, &QPushButton::clicked, this, &J35_PrivateWidget3::on_PushButtonMute_clicked);

    // A braced list is evaluated from left to right, so these calls also fix the order on screen:
    // mute, 3.5, 6.35, line. Each button is kept with its jack, which setStateDeivce() later tests
    // against the state.
    mJackButtons = {{OutputConfiguration::Jack35, addSwitch(mJackRow, "PushButton35", "Btn35")},
                    {OutputConfiguration::Jack635, addSwitch(mJackRow, "PushButton635", "Btn635")},
                    {OutputConfiguration::Line, addSwitch(mJackRow, "PushButtonLine", "BtnSound")}};
    // The lambda holds its own copy of the pair, so the connection doesn't depend on where the
    // list keeps its elements.
    for (const JackButton& each : std::as_const(mJackButtons))
        connect(each.button, &QPushButton::clicked, this, [this, each] { toggleJack(each.jack); });
}

/// These come after the two rows of buttons, whose margins reach under them.
void J35_PrivateWidget3::addFaderRow() {
    mMeterLeft = addControl<VolumeMeterS1M4>("widgetLinkedMeterLeft");
    mMeterRight = addControl<VolumeMeterS1M5>("widgetLinkedMeterRight");
    for (GainMeter* meter : {mMeterLeft, mMeterRight}) {
        // The shares of each direction add up to 100: 43 + 8 + 20 + 15 + 14 across and 2 + 2 + 94
        // + 2 down. Changing one means adjusting another.
        meter->setWidthRatio(43, 8, 20, 15, 14);
        meter->setHeightRatio(2, 2, 94, 2);
        meter->setScaleLineHidden(true);
    }

    mFader = addControl<VSliderS1M2>("widgetLinkedVSlider");
    mFader->setHeightRatio(6, 4, 90).showInfinitesimal(true);
    connect(mFader, &VSliderS1M2::valueChanged, this, &J35_PrivateWidget3::in_widgetLinkedVSlider_valueChanged);

    mSourceButton = addControl<ToolButtonS1M1>("widgetToolButton");
    connect(mSourceButton, &MenuButton::actionChanged, this, &J35_PrivateWidget3::in_widgetToolButton_actionChanged);
}

/// It shares the name band, but lies above the overlay: a configuration is chosen before its jack is plugged in.
void J35_PrivateWidget3::addTypeButton() {
    // Keeps the title at the left end, as the type button takes the right end of the same band.
    nameBand()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    mTypeButton = new J35_PrivateWidget3_1(this);
    mTypeButton->setObjectName("pushButtonType");
    mTypeButton->setIcon(QStringLiteral(":/Icon/BtnAnaloType.png"));
    // The first configuration gets no menu entry, so entry j of the menu is outputConfigurations[j
    // + 1]. As the button counts its current entry from 1, the index that it reports is again the
    // plain index into outputConfigurations.
    for (const OutputConfiguration& configuration : std::span(outputConfigurations).subspan(1)) {
        TextsByLanguage texts;
        for (const Language language : {Language::English, Language::Chinese})
            texts.insert(languageName(language), configuration.text.in(language));
        // The entry gets its texts in both languages at once, so a later change of language needs
        // only setLanguage().
        mTypeButton->addAction(configuration.action, texts);
    }
    connect(mTypeButton, &J35_PrivateWidget3_1::selectTypeChanged, this,
            &J35_PrivateWidget3::in_widgetPushButtonType_selectTypeChanged);
    connect(mTypeButton, &J35_PrivateWidget3_1::currentTypeChanged, this,
            &J35_PrivateWidget3::in_widgetPushButtonType_currentTypeChanged);
}

bool J35_PrivateWidget3::eventFilter(QObject* watched, QEvent* event) {
    // Only an enabled panel offers the equaliser's window; otherwise EQ is a plain button.
    QObject& classifier = mEqualizerClicks;
    // While the panel is disabled this yields false without asking the classifier, and the event
    // goes on to the button. The call is made through QObject, where eventFilter() is public and
    // virtual.
    return isWidgetEnable() && classifier.eventFilter(watched, event);
}

void J35_PrivateWidget3::AppSettingsChanged(const QString& /*objectName*/, const QString& attribute,
                                            const QString& value) {
    if (attribute != u"Language")
        return;
    // The button receives the value as it came, before it is known whether it names a language.
    // The title is stricter: with an unknown name mLanguage and the text stay as they are.
    mTypeButton->setLanguage(value);
    if (const auto language = languageNamed(value)) {
        mLanguage = *language;
        showTitle();
    }
}

void J35_PrivateWidget3::showTitle() {
    nameBand()->setText(title.in(mLanguage));
}

void J35_PrivateWidget3::applyFont(const QFont& font) {
    mTypeButton->setFont(font);
    mSourceButton->setFont(font);
    mMeterLeft->setFont(font);
    mFader->setFont(font);
    mMeterRight->setFont(font);
}

// Everything derives from the grid, so this can run again at any size. With a width of 300, a band
// of 40 and u = 3, margin is 12 and typeHeight 28; the type button is then 56 by 28 at x = 232, y
// = 6.
void J35_PrivateWidget3::layOutControls(const StripGrid& grid) {
    const int margin = int(4 * grid.u);
    const int typeHeight = int(grid.band / 100.0 * 70);
    mTypeButton->setGeometry(grid.width - margin - 2 * typeHeight, (grid.band - typeHeight) / 2, 2 * typeHeight,
                             typeHeight);

    const int titleSize = NameBand::titlePointSize(stripFont(), grid.band);
    // Reads the type button's x, so the button must have been placed first. With the button at 232
    // in a width of 300, the right margin is 68 and the title ends where the button begins.
    nameBand()->setTextMargins(titleIndent, 0, grid.width - mTypeButton->x(), 0);
    nameBand()->setTitleFont(Styling::withPointSize(stripFont(), titleSize));
    // Menu text is two points smaller than the title, and a menu row is as high as the name band.
    mTypeButton->resizeMenu(titleSize - 2, {grid.width - 4 * margin, grid.band});

    mSourceButton->setGeometry(SourceForm::wide.sourceRect(grid));
    SourceForm::wide.faderRow(grid).place(mMeterLeft, mFader, mMeterRight);

    const int middle = grid.width / 2;
    // The row is 70 u wide and centred, hence the start 35 u left of the middle. Its height comes
    // from 50 u, not from its width: at u = 3 it is 150 * 5 / 12 = 62.5. The product starts with a
    // floating-point number; 5 / 12 by itself would be an integer division and give 0.
    StripGrid::place(mSwitchRow, float(middle) - 35 * grid.u, 15 * grid.v + float(int(2 * grid.v)), 70 * grid.u,
                     50.0 * grid.u * rowProportions.height() / rowProportions.width());
    // Leaves 3 u free on either side: the row starts at 3 u and is 6 u narrower than the strip.
    StripGrid::placeInProportion(mJackRow, 3 * grid.u, 88 * grid.v, float(grid.width) - 6 * grid.u);
}

// Fader and menus

J35_PrivateWidget3& J35_PrivateWidget3::setGainRange(int top, int upper, int lower, int bottom) {
    mFader->setRange(top, upper, lower, bottom);
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setGainDefault(float gain) {
    mFader->setDefault(gain);
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setGain(float gain) {
    mFader->setValue(gain);
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setGainLock(bool locked) {
    mFader->setEnabled(!locked);
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setAudioSourceColor(const QColor& color) {
    mSourceButton->setColor(color);
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::addAudioSource(const QString& group, const QList<QString>& sources) {
    // The group's menu comes before its sources, which are then filed under it by the group's
    // name.
    mSourceButton->addMenu(group);
    for (const QString& source : sources)
        mSourceButton->addAction(group, source);
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setValueSelectConfig(int mask) {
    // Bit j stands for outputConfigurations[j + 1], since the first configuration has no entry. A
    // mask of 5 thus enables the configurations at 1 and 3.
    mTypeButton->setSelectedState(mask);
    return *this;
}

// Buttons

J35_PrivateWidget3& J35_PrivateWidget3::setStateMute(bool on) {
    // Sets only the button's light. The meters take the mute from working(), by way of
    // meterGain().
    mMuteButton->setLit(on);
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setStateEQ(bool on) {
    mEqualizerButton->setLit(on);
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setStateGain(bool on) {
    mGainButton->setLit(on);
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setStateDeivce(int state) {
    // Bits outside AllJacks are dropped. A state that names no jack at all is ignored, so the
    // buttons and mDeviceState keep what they had.
    const int jacks = state & OutputConfiguration::AllJacks;
    if (jacks == 0)
        return *this;
    // Replaces the jack bits as a group and keeps the other bits of mDeviceState. Each button is
    // then lit by its own bit, so a combined state lights several.
    mDeviceState = (mDeviceState & ~OutputConfiguration::AllJacks) | jacks;
    for (const auto& [jack, button] : std::as_const(mJackButtons))
        button->setLit((jacks & jack) != 0);
    return *this;
}

// Meters

int J35_PrivateWidget3::meterGain() const {
    // The conversion cuts towards zero: a fader at -3.7 counts as -3. A muted output ignores the
    // fader and yields the silence value instead.
    return working().mute ? GainLane::silence : int(mFader->value());
}

J35_PrivateWidget3& J35_PrivateWidget3::setVolumeMeterLeft(int level) {
    // The gain is read anew at each call, so a level is combined with the fader and mute as they
    // stand when it arrives.
    mMeterLeft->setValue(level, meterGain());
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setVolumeMeterRight(int level) {
    mMeterRight->setValue(level, meterGain());
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setVolumeMeterLeftOrigin(int level) {
    // Hands over the level alone; unlike setVolumeMeterLeft(), this and the Gained setter don't
    // consult meterGain().
    mMeterLeft->setValueOrigin(level);
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setVolumeMeterRightOrigin(int level) {
    mMeterRight->setValueOrigin(level);
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setVolumeMeterLeftGained(int level) {
    mMeterLeft->setValueGained(level);
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setVolumeMeterRightGained(int level) {
    mMeterRight->setValueGained(level);
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setVolumeMeterLeftClear() {
    mMeterLeft->setMeterClear();
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setVolumeMeterRightClear() {
    mMeterRight->setMeterClear();
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setVolumeMeterLeftSlip() {
    mMeterLeft->setMeterSlip();
    return *this;
}

J35_PrivateWidget3& J35_PrivateWidget3::setVolumeMeterRightSlip() {
    mMeterRight->setMeterSlip();
    return *this;
}
