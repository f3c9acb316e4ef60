#pragma once

#include <QPushButton>

/// A button that is nothing but a picture, ":/Icon/<stem>Off.png" or ":/Icon/<stem>On.png". Its owner says which.
class PictureSwitch : public QPushButton {
    Q_OBJECT

public:
    PictureSwitch(const QString& objectName, const QString& stem, QWidget* parent);

    void setLit(bool lit);
    bool isLit() const { return mLit; }

    QString picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    QString mStem;
    bool mLit = false;
    QSize mProportions;
};
