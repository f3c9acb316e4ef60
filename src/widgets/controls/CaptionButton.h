#pragma once

#include <QColor>
#include <QPushButton>

/// A push button that paints its own caption, lit or unlit, and shows the pointer's presence.
/// It is a rounded box, or in a text row a bare caption with a bar beside it.
class CaptionButton : public QPushButton {
    Q_OBJECT

public:
    /// A box that is filled with the colour while lit.
    CaptionButton(const QString& caption, const QColor& onColour, QWidget* parent);
    /// A line of a text row. Its bar is a second child of the parent, which places both.
    CaptionButton(const QString& caption, QWidget* parent);

    void setLit(bool lit);
    bool isLit() const { return mLit; }

    void setCornerRadius(int radius);
    int cornerRadius() const { return mCornerRadius; }

    /// Null for a box.
    QWidget* bar() const { return mBar; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    void paintBox(QPainter& painter) const;
    void paintCaption(QPainter& painter) const;
    QSizeF captionRoom() const;
    bool isHovered() const { return isEnabled() && underMouse(); }

    QColor mOnColour;
    QWidget* mBar = nullptr;
    int mCornerRadius = 3;
    bool mLit = false;
};
