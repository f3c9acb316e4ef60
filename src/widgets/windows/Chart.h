#pragma once

#include <QChartView>
#include <QHash>

class QAbstractAxis;
class QXYSeries;

/// A chart of named curves and image handles, set up for an equaliser's response or a compressor's transfer curve.
///
/// Laying a curve out costs far more than storing it, so a curve that cannot be seen only keeps its points.
class Chart : public QChartView {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr);

    /// 20 Hz to 22 kHz, logarithmic, against -20 to +20 dB. One of the two set-ups comes before any series.
    void setChartDefaultEqualizer();
    /// -48 to 0 dB on both axes, labelled inside the plot.
    void setChartDefaultCompressor();
    void removeAxisLabel();
    void setChartFont(const QFont& font);
    void setChartContentsMargins(int left, int top, int right, int bottom);

    void addLineSeries(const QString& name, const QColor& colour, double width, Qt::PenStyle style);
    /// For a densely sampled smooth curve. Its points lie closer than pixels, so straight lines between them look the
    /// same as a fitted spline, and take a tenth of the time.
    void addSplineSeries(const QString& name, const QColor& colour, double width, Qt::PenStyle style);
    void modifyLineSeriesData(const QString& name, const QList<QPointF>& points);
    void modifySplineSeriesData(const QString& name, const QList<QPointF>& points);
    void setSplineSeriesVisible(const QString& name, bool visible);

    QList<QPointF> seriesPoints(const QString& name) const { return mCurves.value(name).points; }
    bool isSeriesVisible(const QString& name) const;

    /// A picture at a point of the chart, with a guide line to each axis. The user can drag it unless it is locked.
    void addHandle(const QString& name, QPointF position, const QString& imagePath);
    void setHandlePosition(const QString& name, QPointF position);
    void setHandleVisible(const QString& name, bool visible);
    void setHandleAxisVisible(const QString& name, bool visible);
    void setHandleAxisLock(const QString& name, bool lock);

    QPointF handlePosition(const QString& name) const;
    bool isHandleVisible(const QString& name) const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& area) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Curve {
        QXYSeries* series = nullptr;
        QList<QPointF> points;
        /// The series still holds earlier points.
        bool stale = false;
    };

    struct Handle {
        Curve marker;
        Curve horizontalGuide;
        Curve verticalGuide;
    };

    void setAxes(QAbstractAxis* bottom, QAbstractAxis* left, const QRectF& range);
    template <typename Series>
    Curve attach(const QString& name, const QPen& pen);

    void setPoints(Curve& curve, const QList<QPointF>& points);
    void setShown(Curve& curve, bool shown);
    void catchUp(Curve& curve);
    double handleSize() const;

    QHash<QString, Curve> mCurves;
    QHash<QString, Handle> mHandles;
    QRectF mRange;
    bool mLogarithmic = false;
    QFont mFont;
    bool mHasAxisLabels = false;
    QString mDraggedHandle;
};
