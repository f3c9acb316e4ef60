#pragma once

#include "MenuButton.h"

/// The audio-source chooser of the output and loopback strips: it shows and reports the chosen entry's text. Where no
/// source is known, it shows the dash of a control that knows no value, in that grey.
class ToolButtonS1M1 : public MenuButton {
    Q_OBJECT
public:
    explicit ToolButtonS1M1(QWidget* parent = nullptr) : MenuButton(parent) {}

    QString text() const { return mButton.text(); }

protected:
    void styleButton() override;
    void styleMenu() override;
    void showChoice(const QString& text) override;

private:
    QFont fittedFont() const;
};
