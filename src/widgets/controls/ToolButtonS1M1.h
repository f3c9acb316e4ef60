#pragma once

#include "MenuButton.h"

/// The audio-source chooser of the output and loopback strips: it shows and reports the chosen entry's text.
class ToolButtonS1M1 : public MenuButton {
    Q_OBJECT
public:
    explicit ToolButtonS1M1(QWidget* parent = nullptr) : MenuButton(parent) {}

    QString text() const { return mButton.text(); }

protected:
    void styleButton() override;
    void styleMenu() override;
    void showChoice(const QString& text) override { mButton.setText(text); }

private:
    QFont fittedFont() const;
};
