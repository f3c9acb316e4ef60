#pragma once

#include <QList>
#include <QPointF>
#include <QWidget>

class Chart;

/// The transfer curve of a dynamics processor, with a handle at the present input level.
///
/// A Chart is dear to build and most of these are never seen, so it is made when this widget is first shown.
class TransferChart : public QWidget {
public:
    enum class Axes { Labelled, Bare };

    struct Curve {
        QList<QPointF> green;
        QList<QPointF> red;
        QList<QPointF> gray;
        QPointF handle;
        QString visibleHandle;
        QString hiddenHandle;
    };

    /// The handles are named after `handlePrefix`, the class of the window that computes the curve.
    TransferChart(const QString& handlePrefix, Axes axes, QWidget* parent);

    /// The name of the handle that marks a clipping output, or of the usual one.
    QString handleName(bool clipping) const;

    void setCurve(const Curve& curve);
    void setChartFont(const QFont& font);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createChart();
    void drawCurve();

    QString mHandlePrefix;
    Axes mAxes;
    Curve mCurve;
    QFont mFont;
    Chart* mChart = nullptr;
};
