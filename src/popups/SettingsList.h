#pragma once

#include "SettingsPage.h"

#include <functional>

class ComboBoxS1M3;
class QComboBox;
class QPushButton;

/// A settings page whose every row is an icon, a caption and one control at the right edge. The handlers hear only
/// of what the user does, so the controls can be set without an echo.
class SettingsList : public SettingsPage {
    Q_OBJECT
protected:
    struct Heading {
        const char* icon; ///< the name of an SVG icon
        Bilingual caption;
        const char* firstCaption = nullptr; ///< shown until a language is set, where that differs
    };

    using SettingsPage::SettingsPage;

    QPushButton* addSwitch(const Heading& heading, const std::function<void(bool on)>& onClicked);

    /// An empty drop-down as wide as that share of its row. The handler gets the chosen item's data, also when the
    /// current item is chosen again.
    QComboBox* addChoice(const Heading& heading, double widthShare,
                         const std::function<void(const QString& value)>& onChosen);

    QPushButton* addButton(const Heading& heading, const Bilingual& text);

    /// Selects the item with this data, if there is one.
    static void select(QComboBox* choice, const QString& value);

    void layOutRows(const RowMetrics& metrics) override;

private:
    enum class Kind { Switch, Choice, Button };

    struct Row {
        QWidget* icon;
        QLabel* caption;
        QWidget* control;
        Kind kind;
        double width; ///< of the control: a share of the row's width for a choice, else of its height
    };

    void addControlRow(const Heading& heading, QWidget* control, Kind kind, double width);
    static void place(const Row& row, const RowMetrics& metrics);
    static QFont narrowedToFit(const QFont& font, const Row& row);

    QList<Row> mControlRows;
};
