/*
 * Creates the controls of the effect panel in three columns, for the two sends, the delay and
 * reverb, and the effect return, and keeps pointers to them in groups. Only the columns are in a
 * layout; the controls inside them get no position here. The constructor builds everything and
 * sets the style sheet last, after which setLanguage and styleChannelButton change texts and
 * colours on the finished controls.
 */
#include "J35EffectForm.h"

#include "DialS1M1.h"
#include "DialS1M3.h"
#include "DialS1M5.h"
#include "PagingSlider.h"
#include "RoundedPanel.h"
#include "Styling.h"
#include "Theme.h"
#include "VolumeMeterS1M3.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <utility>

namespace {

constexpr QSize smallestPanel{370, 270};
constexpr QSize initialPanel{879, 574};
constexpr int sectionRadius = 8;

/// Whatever does not depend on the size. It is set once, since a new sheet has every control polished again.
constexpr auto panelSheet =
    "QWidget { color: rgb(161, 161, 161); }"
    "#widget2 { background-color: rgb(31, 31, 31); }"
    "QLineEdit { border: none; background-color: rgb(46, 46, 46); selection-color: rgb(0, 121, 107);"
    " selection-background-color: rgb(224, 247, 250); }"
    "QPushButton { background-color: rgb(60, 60, 60); border-radius: 2px; outline: none; }"
    "QPushButton:checked { color: rgb(229, 229, 229); background-color: rgba(1, 217, 255, 51);"
    " border: 1px solid rgb(1, 217, 255); }"
    "#btnDelayBypass:checked, #btnReverbBypass:checked, #pushButtonMuteFx:checked {"
    " background-color: rgba(255, 0, 0, 51); border: 1px solid rgb(255, 0, 0); }"
    "#lineEditTime, #btnTime { background: transparent; }"
    "#buttonExpand { background: transparent; border: none; border-image: url(:/Icon/expanded.png); }"
    "#buttonExpand:checked { border-image: url(:/Icon/collapsed.png); }";

// The object name is what the "#" rules of panelSheet match. Renaming "btnTime" or "widget2" in
// one place only would drop its look without any error.
template <typename Widget>
Widget* add(QWidget* parent, const QString& name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    return widget;
}

// Serves QLabel and QLineEdit alike, since both have setText and setAlignment.
template <typename Widget = QLabel>
Widget* addText(QWidget* parent, const QString& name, const QString& text) {
    auto* widget = add<Widget>(parent, name);
    widget->setText(text);
    widget->setAlignment(Qt::AlignCenter);
    return widget;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& text) {
    auto* button = add<QPushButton>(parent, name);
    button->setText(text);
    return button;
}

QPushButton* addSwitch(QWidget* parent, const QString& name, const QString& text) {
    QPushButton* button = addButton(parent, name, text);
    button->setCheckable(true);
    return button;
}

/// A dial that shows nothing but its pointer.
DialS1M1* addKnob(QWidget* parent, const QString& name, float minimum, float maximum, float initial) {
    auto* dial = add<DialS1M1>(parent, name);
    dial->setRange(minimum, maximum).showText(false).showCircle(false).setDefault(initial);
    return dial;
}

// The column becomes a child of the widget on which the layout is installed, so the layout needs
// to have one already.
QWidget* addColumn(QHBoxLayout* columns, const QString& name, int stretch) {
    auto* column = add<QWidget>(columns->parentWidget(), name);
    columns->addWidget(column, stretch);
    return column;
}

// The number ends up in the object names as well as in the caption: "1" gives "labelInput1",
// "dialIN1" and "sliderInput1", with "IN1" as the text.
J35EffectForm::Send addSend(QWidget* column, const QString& number, const QString& levelText) {
    J35EffectForm::Send send;
    send.caption = addText(column, "labelInput" + number, "IN" + number);
    send.pan = add<DialS1M3>(column, "dialIN" + number);
    send.pan->setDoublePercent(true).showText(false).setRange(0, 100).setDefault(50);
    send.panText = addText(column, "valueIN" + number, "R30");
    send.level = {add<PagingSlider>(column, "sliderInput" + number),
                  addText(column, "labelInputLevel" + number, levelText)};
    send.level.slider->setPageStep(1);
    return send;
}

// Fills the part that delay and reverb have in common. It has to run before their other controls
// are made, as these take the area as their parent. The title also goes into the object name, as
// in "lineEditDelay", which stays the same when the visible title is translated.
void addSection(J35EffectForm::Section& section, QWidget* column, const QString& title) {
    auto* area = new RoundedPanel("widget" + title, Theme::strip, RoundedPanel::Corners::All, column);
    area->setRadius(sectionRadius);
    section.area = area;
    section.title = addText<QLineEdit>(area, "lineEdit" + title, title);
    // Disabled, so that the title cannot be typed over.
    section.title->setEnabled(false);
}

J35EffectForm::Delay addDelay(QWidget* column) {
    J35EffectForm::Delay delay;
    addSection(delay, column, "Delay");
    QWidget* area = delay.area;
    delay.mix = add<DialS1M5>(area, "dialDryDelay");
    delay.dry = addText(area, "labelDry_2", "Dry ");
    delay.wet = addText(area, "labelDelay", "Delay");
    delay.unit = addButton(area, "btnTime", "TIME");
    delay.unit->setIcon(QIcon(":/Icon/toggle.png"));
    delay.unit->setLayoutDirection(Qt::RightToLeft); // the icon follows the text
    delay.time = add<DialS1M1>(area, "dialTime");
    // Starts out empty; nothing in this form writes the time into it.
    delay.timeText = addText<QLineEdit>(area, "lineEditTime", {});
    delay.timeText->setTextMargins(-2, 0, -2, 0); // "1500ms" needs the whole width
    delay.tap = addButton(area, "btnTap", "TAP");
    delay.feedbackCaption = addText(area, "labelFeedback", "Feedback");
    delay.feedback = addKnob(area, "dialFeedback", 1, 6, 4);
    delay.pingPong = addSwitch(area, "btnDelayPingpong", "PINGPONG");
    delay.channel = addSwitch(area, "btnDelayChannel", "RIGHT");
    // Not exclusive with the two switches above, so bypassing the delay leaves their states alone.
    delay.bypass = addSwitch(area, "btnDelayBypass", "BYPASS");
    return delay;
}

J35EffectForm::Reverb addReverb(QWidget* column) {
    J35EffectForm::Reverb reverb;
    addSection(reverb, column, "Reverb");
    QWidget* area = reverb.area;
    reverb.mix = add<DialS1M5>(area, "dialDryWet");
    reverb.mix->setRange(0, 100).setColorDisabled({81, 81, 81});
    reverb.dry = addText(area, "labelDry", "Dry ");
    reverb.wet = addText(area, "labelWet", "Wet");
    reverb.roomCaption = addText(area, "labelRoomSize", "Room Size");
    reverb.room = addKnob(area, "dialRoom", 1, 6, 4);
    reverb.decayCaption = addText(area, "labelDecayRate", "Decay");
    reverb.decay = addKnob(area, "dialDecay", 0, 18, 11);
    reverb.widthCaption = addText(area, "labelWidth", "Width");
    reverb.width = addKnob(area, "dialWidth", 0, 1, 0.7F);
    // The range is only 0 to 1, so the steps have to be fractions. At 0.05 there are 20 steps from
    // end to end, and the initial 0.7 is the fourteenth.
    reverb.width->setStep(0.05F).setWheelStep(0.05F);
    reverb.studio = addSwitch(area, "btnReverbStudio", "STUDIO");
    reverb.live = addSwitch(area, "btnReverbLive", "LIVE");
    reverb.hall = addSwitch(area, "btnReverbHall", "HALL");
    reverb.bypass = addSwitch(area, "btnReverbBypass", "BYPASS");
    // Qt keeps auto-exclusive buttons of the same parent down to one checked at a time. Bypass
    // therefore acts as a fourth choice: checking it releases the reverb type, and choosing a type
    // ends the bypass. The delay's buttons have another parent and are not affected.
    for (QPushButton* type : {reverb.studio, reverb.live, reverb.hall, reverb.bypass})
        type->setAutoExclusive(true);
    // Gives the group its first checked button. From then on a click can move the check but not
    // clear it, so one of the four stays checked.
    reverb.studio->setChecked(true);
    return reverb;
}

J35EffectForm::Return addReturn(QWidget* column) {
    J35EffectForm::Return fx;
    fx.inCaption = addText(column, "labelFxIn", "FX IN");
    fx.outCaption = addText(column, "labelFxOut", "FX OUT");
    fx.meter = add<VolumeMeterS1M3>(column, "widgetVolumeMeter");
    fx.meter->setColorBG(Qt::transparent);
    fx.meter->setWidthRatio(9, 6, 12, 9, 25);
    fx.meter->setHeightRatio(2, 2, 96, 0);
    fx.meter->setScaleLineHidden(true);
    fx.mute = addSwitch(column, "pushButtonMuteFx", "MUTE FX");
    fx.level = {add<QSlider>(column, "sliderFX"), addText(column, "labelSliderFX", "+12")};
    return fx;
}

} // namespace

// The layout is installed on the owner, which must not have one already. Each control is a
// descendant of the owner and is deleted with it, so the pointers in this form are valid no longer
// than the owner lives.
J35EffectForm::J35EffectForm(QWidget* owner) : panel(owner), columns(new QHBoxLayout(owner)) {
    panel->setWindowTitle("Form");
    panel->setMinimumSize(smallestPanel);
    panel->resize(initialPanel);

    columns->setObjectName("horizontalLayout");
    columns->setContentsMargins({});
    columns->setSpacing(0);
    // The last number is the column's share of the width. At the initial 879 pixels, the shares of
    // 93, 203 and 86 come to about 214, 467 and 198.
    sendColumn = addColumn(columns, "widget1", 93);
    effectColumn = addColumn(columns, "widget2", 203);
    returnColumn = addColumn(columns, "widget3", 86);

    send1 = addSend(sendColumn, "1", "+12");
    send2 = addSend(sendColumn, "2", "-∞");
    delay = addDelay(effectColumn);
    reverb = addReverb(effectColumn);
    fxReturn = addReturn(returnColumn);
    // A child of the panel itself and in no column. Being created after the columns, it is stacked
    // above them.
    expand = addSwitch(panel, "buttonExpand", {});
    // Checked is the state for which the sheet shows collapsed.png.
    expand->setChecked(true);

    // Comes after all controls have their names, so that the rules by name find them.
    panel->setStyleSheet(panelSheet);
}

// Covers the captions and the two section titles. The input captions and the texts on the buttons
// are the same in both languages. It is const because it changes the widgets, not the pointers to
// them.
void J35EffectForm::setLanguage(Language language) const {
    const std::pair<QLabel*, Bilingual> captions[] = {
        {delay.dry, {"Dry", "干声"}},
        {delay.wet, {"Delay", "延迟"}},
        {delay.feedbackCaption, {"Feedback", "反馈"}},
        {reverb.dry, {"Dry", "干声"}},
        {reverb.wet, {"Wet", "混响"}},
        {reverb.roomCaption, {"Room Size", "空间大小"}},
        {reverb.widthCaption, {"Width", "宽度"}},
        {reverb.decayCaption, {"Decay", "衰减"}},
        {fxReturn.inCaption, {"FX\nIN", "效果\n输入"}},
        {fxReturn.outCaption, {"FX\nOUT", "效果\n输出"}},
    };
    // The section titles are line edits rather than labels, so they cannot be in this table and
    // are set on their own below.
    for (const auto& [label, text] : captions)
        label->setText(text.in(language));
    delay.title->setText(Bilingual{"Delay", "延迟"}.in(language));
    reverb.title->setText(Bilingual{"Reverb", "混响"}.in(language));
}

// The button is lit on either side, which a ":checked" rule alone would not give: orange while
// checked, green while not. The state is read only once here, so this has to be called again
// whenever the button is toggled or enabled.
void J35EffectForm::styleChannelButton(bool enabled) const {
    const QString off = "color: rgb(63, 63, 63); background-color: rgb(33, 33, 33); border: none;";
    const QString lit = "color: rgb(222, 222, 222); background-color: rgba(%1, 0.2); border: 1px solid rgb(%1);";
    // One argument fills both places marked %1: checked gives "rgba(255, 128, 0, 0.2)" for the
    // background and "rgb(255, 128, 0)" for the border.
    const QString side = lit.arg(delay.channel->isChecked() ? "255, 128, 0" : "1, 255, 68");
    // A sheet on the button itself takes precedence over that of the panel, whose border radius
    // still applies since neither variant sets one.
    Styling::setStyleSheet(delay.channel, enabled ? side : off);
}
