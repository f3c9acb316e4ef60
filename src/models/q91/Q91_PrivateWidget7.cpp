/*
 * Builds the rows of the page and carries values both ways between its controls and the device. A
 * user's choice runs the callback given with its row, which announces an attribute name and a
 * text; the setters take the device's reports and only move the controls. Drop-down items are
 * identified by a fixed word, while their visible text follows the language, so translation does
 * not touch what is sent or selected.
 */
#include "Q91_PrivateWidget7.h"

#include "LastSent.h"
#include "MessageBoxWidget4.h"
#include "RunMessageBox.h"

#include <QComboBox>
#include <QPushButton>

#include <array>
#include <utility>

namespace {

constexpr Bilingual dischargeText{"Discharge", "放电"};
constexpr Bilingual offText{"Off", "关闭"};

/// What the main button can do, in the order of the device's numbers.
constexpr std::array<Bilingual, 14> buttonFunctions{{
    {"Battery Level", "查看电量"},
    {"Mute IN1&2", "输入1和2 静音"},
    {"Mute HP Out", "耳机输出静音"},
    {"Mute OTG Out", "OTG输出静音"},
    {"Toggle User 1/2", "用户配置1/2 切换"},
    {"Chat/Vocal scene", "聊天/唱歌 切换"},
    {"Brightness", "亮度调节"},
    {"OTG power setting", "OTG放电开关"},
    {"USB power setting", "USB充放电设置"},
    {"Mobile/Live/Pro mode", "模式切换"},
    {"IN1 48V On/Off", "输入1 48V开关"},
    {"IN2 48V On/Off", "输入2 48V开关"},
    {"IN1&2 48V On/Off", "输入1和2 48V开关"},
    {"No function", "无功能"},
}};

// The drop-downs' shares of a row.
constexpr double narrow = 0.16;
constexpr double medium = 0.2;
constexpr double wide = 0.35;

} // namespace

Q91_PrivateWidget7::Q91_PrivateWidget7(QWidget* parent, const QString& name)
    : SettingsList({9, 125, 10}, name, parent) {
    setObjectName("Q91_PrivateWidget7");
    mBluetooth =
        addSwitch({"blueTooth", {"Bluetooth", "蓝牙"}}, [this](bool on) { announce("Bluetooth", flagText(on)); });
    mBrightness = addWordChoice({"luminance", {"Brightness", "亮度调节"}}, narrow,
                                {{"Dim", {"Dim", "低"}}, {"Normal", {"Normal", "中"}}, {"Bright", {"Bright", "高"}}},
                                [this](const QString& word) { announce("Brightness", word); });
    addPowerRows();
    addModeRow();
    // The flag is inverted here and again in setAutoPowerOff(), and the two must change together:
    // switching on announces false, and a reported true shows the switch as off.
    mAutoPower = addSwitch({"autoPoweroff", {"Auto Power On/Off", "自动开关机"}, "Auto power-off"},
                           [this](bool on) { announce("AutoPoweroff", flagText(!on)); });

    const QPushButton* reset =
        addButton({"reset", {"Reset to factory default", "恢复设备出厂设置"}}, {"Reset", "恢复出厂"});
    connect(reset, &QPushButton::clicked, this, &Q91_PrivateWidget7::askForFactoryReset);

    mSingleClick = addFunctionChoice(
        {"MainButtonSingle", {"Main button single-click customization", "主按键单击自定义功能"}}, "MainButtonSingle");
    mDoubleClick = addFunctionChoice(
        {"MainButtonDouble", {"Main button double-click customization", "主按键双击自定义功能"}}, "MainButtonDouble");
}

void Q91_PrivateWidget7::addPowerRows() {
    mOtgPower = addWordChoice({"otg", {"OTG port power setting", "OTG接口电源设置"}, "Reverse charging via OTG port"},
                              medium, {{"Discharge", dischargeText}, {"Off", offText}}, [this](const QString& word) {
                                  // This row has two words but travels as a flag;
                                  // setOtgDirection() turns the flag back into a word. The USB-C
                                  // row below has three states and sends the word itself.
                                  announce("OtgDirection", flagText(word == u"Discharge"));
                              });
    mUsbCPower =
        addWordChoice({"usb", {"USB-C port power setting", "USB-C接口电源设置"}, "USB-C interface charging settings"},
                      medium, {{"Charge", {"Charge", "充电"}}, {"Discharge", dischargeText}, {"Disabled", offText}},
                      [this](const QString& word) { announce("UsbCCharging", word); });
}

void Q91_PrivateWidget7::addModeRow() {
    const QList<Item> modes{{"Mobile mode", {"Mobile mode", "移动端模式"}},
                            {"Live streaming mode", {"Live streaming mode", "PC直播模式"}},
                            {"Pro audio mode", {"Pro audio mode", "专业录音模式"}}};
    mMode = addWordChoice({"mode", {"Mode select", "模式选择"}}, wide, modes, [this](const QString& word) {
        // Stores the new word and compares the old one in a single step, so choosing the current
        // mode again announces nothing. If the stored mode is none of the three, whichever is
        // chosen counts as a change.
        if (std::exchange(mDisplayMode, word) != word)
            announce("DisplayMode", word);
    });
}

QComboBox* Q91_PrivateWidget7::addWordChoice(const Heading& heading, double widthShare, const QList<Item>& items,
                                             const std::function<void(const QString&)>& onChosen) {
    QComboBox* choice = addChoice(heading, widthShare, onChosen);
    for (const auto& [word, text] : items) {
        // Must come before addItem(): the count is then the index that the new item is about to
        // get.
        mItemTexts.append({choice, choice->count(), text});
        // The word goes in as text and as data. changeLanguage() replaces the text alone; until it
        // has run with a known language, the list shows the bare words.
        choice->addItem(word, word);
    }
    return choice;
}

QComboBox* Q91_PrivateWidget7::addFunctionChoice(const Heading& heading, const char* attribute) {
    QList<Item> items;
    // The position becomes the word, since size() is read before the item is added: "Battery
    // Level" gets "0" and "No function" gets "13". Reordering the table would therefore change
    // what each entry sends.
    for (const Bilingual& text : buttonFunctions)
        items.append({QString::number(items.size()), text});
    return addWordChoice(heading, wide, items, [this, attribute](const QString& index) { announce(attribute, index); });
}

void Q91_PrivateWidget7::askForFactoryReset() {
    constexpr int cancelled = 2;
    constexpr int confirmed = 3;

    auto* question = new MessageBoxWidget4;
    // The box is new each time, so it needs the page's current font and language before it runs.
    question->setFont(pageFont());
    question->setLanguage(mLanguage);
    const auto answer = runMessageBox(question, this, {{"Cancel", cancelled}, {"Ok", confirmed}});
    // No answer at all counts as a cancel.
    if (!answer || answer->code != confirmed)
        return;
    // Only "Item2" sends "2"; any other value that comes with the Ok button sends "1".
    const bool clearsPresets = answer->value == u"Item2";
    announce("RestoreDefault", clearsPresets ? "2" : "1");
}

void Q91_PrivateWidget7::changeLanguage(const QString& language) {
    mLanguage = language;
    // An unknown language leaves the item texts as they are, though its name is still kept and
    // passed on.
    if (const auto known = languageNamed(language)) {
        for (const auto& [choice, index, text] : std::as_const(mItemTexts))
            choice->setItemText(index, text.in(*known));
    }
    SettingsList::changeLanguage(language);
}

// The page is taller than the area in which it scrolls.
int Q91_PrivateWidget7::visibleHeight() const {
    // Without a parent the page's own height has to do.
    return parentWidget() ? parentWidget()->height() : height();
}

void Q91_PrivateWidget7::setBluetooth(bool on) {
    mBluetooth->setChecked(on);
}

void Q91_PrivateWidget7::setBrightness(const QString& word) {
    select(mBrightness, word);
}

void Q91_PrivateWidget7::setOtgDirection(bool discharges) {
    select(mOtgPower, discharges ? "Discharge" : "Off");
}

void Q91_PrivateWidget7::setUsbCCharging(const QString& word) {
    select(mUsbCPower, word);
}

// The items' words are the function numbers as text, so 10 selects "IN1 48V On/Off".
void Q91_PrivateWidget7::setMainButtonSingleClick(int index) {
    select(mSingleClick, QString::number(index));
}

void Q91_PrivateWidget7::setMainButtonDoubleClick(int index) {
    select(mDoubleClick, QString::number(index));
}

void Q91_PrivateWidget7::setAutoPowerOff(bool value) {
    mAutoPower->setChecked(!value);
}

void Q91_PrivateWidget7::setDisplayMode(const QString& word) {
    // Stored before the selection, so that the callback of the mode row would find nothing changed
    // if it ran. It also keeps a mode that the drop-down lacks.
    mDisplayMode = word;
    select(mMode, word);
}
