#pragma once

#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

/// The "+" box at the end of a field, which unfolds into the names of the hidden strips.
class ButtonBoxS1M1 : public QWidget {
    Q_OBJECT
public:
    explicit ButtonBoxS1M1(QWidget* parent = nullptr);

    /// All the names that can be offered, in their order. None is offered yet.
    ButtonBoxS1M1& modifyButtonList(const QStringList& names);
    /// Offers exactly these names.
    ButtonBoxS1M1& setVisibleList(const QStringList& names);
    /// Offers one more name.
    ButtonBoxS1M1& setButtonVisible(const QString& name);
    int offeredCount() const;

    /// A button's width in percent of the box's, and its height in percent of its own width.
    ButtonBoxS1M1& setButtonWeight(int width, int height);
    ButtonBoxS1M1& setFont(const QFont& font);

signals:
    /// The user wants a strip back: its name and two empty texts.
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Entry {
        QPushButton* button;
        bool offered = false;
    };

    void in_mButtonAddition_clicked();
    void in_mTimer_timeout();
    void in_mButtonListAll_clicked(const QPushButton* button);
    void setOpen(bool open);

    QPushButton mButtonAddition{"+", this};
    QTimer mTimer{this};
    QList<Entry> mEntries;
    QString mLongestName;
    QFont mFont;
    int mWidthWeight = 90;
    int mHeightWeight = 20;
};
