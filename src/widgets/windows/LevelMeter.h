#pragma once

#include "MeterBallistics.h"
#include "MeterDesign.h"

#include <QWidget>

#include <memory>

class MeterFace;

/// The mechanism of every level meter: bars with clip lamps beside a dB scale, as a MeterDesign arranges them.
///
/// Levels are in tenths of a dB; 1 marks a clip and anything higher is ignored. Taking one only stores it. The shared
/// tick then repaints the pixels that changed, and a hidden meter does nothing more until it is shown.
class LevelMeter : public QWidget {
    Q_OBJECT
public:
    ~LevelMeter() override;

    void setFont(const QFont& font);
    /// An opaque colour, such as the strips' that it starts with, spares the widgets behind it a repaint.
    void setColorBG(const QColor& color);
    void setScaleLineHidden(bool hidden);

    /// The present state of a bar, by the numbers that each kind of meter gives its bars.
    MeterBallistics bar(int index = 0) const;
    const MeterDesign& design() const { return mDesign; }

protected:
    LevelMeter(MeterDesign design, QWidget* parent);

    void feed(int bar, int level, int gain = 0);
    void feedMark(int bar, int level);
    void clear(std::initializer_list<int> bars);
    void slip(std::initializer_list<int> bars);

    void setWidths(const MeterDesign::Widths& widths);
    void setHeights(const MeterDesign::Heights& heights);
    void setHiddenBar(int bar);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class MeterTick;

    /// Brings the bars up to a time and has what changed repainted. Returns whether one of them still moves.
    bool advance(qint64 now);
    void wake(int bar);
    const MeterFace& face();

    template <typename Value>
    void redesign(Value& field, const Value& value);

    MeterDesign mDesign;
    QList<MeterBallistics> mBars;
    /// What is painted; it follows the bars on each tick.
    QList<MeterBallistics::Reading> mShown;
    std::unique_ptr<MeterFace> mFace;
    /// Unlike isVisible(), false in a minimised window.
    bool mOnScreen = false;
};
