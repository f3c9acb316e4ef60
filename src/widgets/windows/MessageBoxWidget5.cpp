/*
 * Sets out two version rows, a check box and two answers. The versions are blank until
 * modifyVersion() fills them.
 */
#include "MessageBoxWidget5.h"

#include "DialogCheckBox.h"

#include <QLabel>

MessageBoxWidget5::MessageBoxWidget5(QWidget* parent) : MessageBoxContent(parent) {
    addLabel(Role::Heading, {8, 0, 84, 15}, {"New firmware available", "发现新固件"});
    addLabel(Role::Body, {8, 23, 42, 12}, {"Current version", "当前版本"}, Qt::AlignLeft);
    addLabel(Role::Body, {8, 37, 42, 12}, {"Available version", "可用版本"}, Qt::AlignLeft);
    mCurrent = addLabel(Role::Body, {50, 23, 42, 12}, {}, Qt::AlignRight);
    mAvailable = addLabel(Role::Body, {50, 37, 42, 12}, {}, Qt::AlignRight);
    setColour(mCurrent, Theme::textOn);
    setColour(mAvailable, Theme::accent);

    auto* stopChecks = new DialogCheckBox(this, DialogCheckBox::Mark::Tick);
    mCaptions.add(stopChecks, {"Don't check for updates", "不再检查更新"});
    place(stopChecks, Role::Note, {8, 57, 84, 11});
    // Reports each toggle at once, without waiting for an answer button; a tick means
    // "AutoCheckOFF".
    connect(stopChecks, &QCheckBox::toggled, this,
            [this](bool checked) { answer(checked ? "AutoCheckOFF" : "AutoCheckON"); });

    addAnswers({cancelText, "Cancel"}, {{"Update", "更新"}, "Update", Theme::buttonOn});
}

// The versions share the Body role with their captions, so a long one shrinks all four texts.
void MessageBoxWidget5::modifyVersion(const QString& current, const QString& available) {
    showText(mCurrent, current);
    showText(mAvailable, available);
}
