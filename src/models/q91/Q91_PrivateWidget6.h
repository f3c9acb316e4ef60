#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

/// A picture of the Q91 on whose indicator dots a random run lights up twenty times a second.
class Q91_PrivateWidget6 : public QWidget {
    Q_OBJECT
public:
    /// A dot by its centre.
    struct SvgCircle {
        double x;
        double y;
        double width;
        double height;
    };

    explicit Q91_PrivateWidget6(QWidget* parent = nullptr);

    /// The dots in the drawing's own units, in the order in which a run passes them.
    static QList<SvgCircle> parseSvgJson();

    /// The same dots in this widget's pixels.
    QList<SvgCircle> scaleElements(const QList<SvgCircle>& list) const;

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<SvgCircle> mCircles;
    QList<SvgCircle> mScaledCircles; ///< empty until the first resize
    QPixmap mPixmap;                 ///< the drawing without lit dots
    qsizetype mRunStart = 0;
    qsizetype mRunEnd = 0; ///< one past the run's last dot
};
