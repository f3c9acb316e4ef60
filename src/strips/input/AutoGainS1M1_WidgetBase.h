#pragma once

#include "CircleS1M1.h"

#include <QList>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

/// A page of the auto-gain dialog: a circle over some labels and buttons, which each page gives as a table.
class AutoGainS1M1_WidgetBase : public QWidget {
    Q_OBJECT

public:
    /// Shows the text as a number of seconds; 0 when it is no integer.
    void setCircleText(const QString& text);
    void setMainText(const QString& text) { setLabelText(0, text); }

signals:
    /// A button was clicked. Attribute and value are both its action.
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

protected:
    // Positions and sizes are fractions of the page.
    struct Label {
        double top;
        double height;
        int lines;
        double fontShare = 0.85; ///< Of the largest font whose lines fit.
    };

    struct Button {
        const char* action;
        bool proceeds = false;      ///< Green instead of grey.
        std::optional<double> left; ///< Centred without one.
        double top = 0.8;
        int minimumHeight = 20;
    };

    AutoGainS1M1_WidgetBase(CircleS1M1::Status status, const QList<Label>& labels, const QList<Button>& buttons,
                            QWidget* parent);

    void setLabelText(int index, const QString& text);
    void setButtonText(int index, const QString& text);

    void resizeEvent(QResizeEvent* event) override;

private:
    void addLabel(const Label& design);
    void addButton(const Button& design);
    void updateControlsGeometry();
    void place(QWidget* child, std::optional<double> left, double top, QSizeF share);

    CircleS1M1* mCircle;
    QList<std::pair<QLabel*, Label>> mLabels;
    QList<std::pair<QPushButton*, Button>> mButtons;
};
