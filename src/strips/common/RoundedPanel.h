#pragma once

#include <QColor>
#include <QWidget>

/// A flat area with rounded corners. It paints itself, which costs a fraction of what a style sheet does.
class RoundedPanel : public QWidget {
public:
    enum class Corners { All, Top };

    RoundedPanel(const QString& objectName, const QColor& color, Corners corners, QWidget* parent);

    void setRadius(int radius);

    /// Fills a widget from within its own paint event.
    static void paint(QWidget* widget, const QColor& color, Corners corners, int radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mColor;
    Corners mCorners;
    int mRadius = 0;
};
