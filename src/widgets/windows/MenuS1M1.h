#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QLabel;

/// The option panel: a title over a column of buttons, each of which may have a drop-down beside it.
class MenuS1M1 : public QWidget {
    Q_OBJECT
public:
    struct ButtonData {
        QString text;
        QString name;
        bool checkable = false;
    };

    /// One entry of a drop-down.
    struct ButtonAction {
        QString text;
        QString name;
        bool enabled = true;
    };

    enum DropDownSide { Left = 0, Right = 1 };

    explicit MenuS1M1(QWidget* parent = nullptr, const QString& title = {});

    void addButton(const ButtonData& data, const QList<ButtonAction>& actions = {});

    void setTitle(const QString& title);
    void setButtonText(const QString& name, const QString& text);
    void setButtonChecked(const QString& name, bool checked);
    void setButtonExlusive(bool exclusive);
    void setDropDownSide(int side) { mDropDownSide = side; }

    /// The heights of the title and of all buttons together, in per cent.
    void setStretchFactor(int title, int buttons);

    /// The buttons' text size as a share of the size that fills a button.
    void setButtonFontSizeRatio(double ratio);

signals:
    /// The value is the chosen entry's name; without a drop-down "true", or "false" for a button now unchecked.
    void attributeChanged(const QString& menu, const QString& button, const QString& value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QAbstractButton* buttonNamed(const QString& name) const;
    void openDropDown(QAbstractButton* button, const QList<ButtonAction>& actions);
    qreal separatorHeight() const;
    void layOut();
    void fitTexts();

    QLabel* mTitle;
    QButtonGroup* mGroup;
    int mTitlePercent = 25;
    int mButtonsPercent = 75;
    double mFontRatio = 0.6;
    int mDropDownSide = Left;
};
