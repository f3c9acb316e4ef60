#include "LevelMeter.h"

#include "MeterFace.h"
#include "MeterTick.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

qint64 now() {
    return MeterTick::instance().now();
}

} // namespace

LevelMeter::LevelMeter(MeterDesign design, QWidget* parent) : QWidget(parent), mDesign(std::move(design)) {
    for (const MeterDesign::Column& column : std::as_const(mDesign.columns)) {
        if (column.kind == MeterDesign::Column::Bar)
            mShown.append(mBars.emplace_back(mDesign.floor, mDesign.peak != MeterDesign::Peak::None).reading());
    }
}

LevelMeter::~LevelMeter() {
    MeterTick::instance().remove(this);
}

template <typename Value>
void LevelMeter::redesign(Value& field, const Value& value) {
    if (field == value)
        return;
    field = value;
    mFace.reset();
    update();
}

void LevelMeter::setFont(const QFont& font) {
    redesign(mDesign.font, font);
}

void LevelMeter::setColorBG(const QColor& color) {
    setAttribute(Qt::WA_OpaquePaintEvent, color.alpha() == 255);
    redesign(mDesign.background, color);
}

void LevelMeter::setScaleLineHidden(bool hidden) {
    redesign(mDesign.scaleLinesHidden, hidden);
}

void LevelMeter::setWidths(const MeterDesign::Widths& widths) {
    redesign(mDesign.widths, widths);
}

void LevelMeter::setHeights(const MeterDesign::Heights& heights) {
    redesign(mDesign.heights, heights);
}

void LevelMeter::setHiddenBar(int bar) {
    redesign(mDesign.hiddenBar, bar);
}

MeterBallistics LevelMeter::bar(int index) const {
    MeterBallistics present = mBars[index];
    present.advance(now());
    return present;
}

void LevelMeter::feed(int bar, int level, int gain) {
    mBars[bar].feed(level, gain, now());
    wake(bar);
}

void LevelMeter::feedMark(int bar, int level) {
    mBars[bar].feedMark(level, now());
    wake(bar);
}

void LevelMeter::clear(std::initializer_list<int> bars) {
    for (const int bar : bars) {
        mBars[bar].clear();
        wake(bar);
    }
}

void LevelMeter::slip(std::initializer_list<int> bars) {
    for (const int bar : bars) {
        mBars[bar].slip(now());
        wake(bar);
    }
}

void LevelMeter::wake(int bar) {
    if (mOnScreen && (mBars[bar].reading() != mShown[bar] || !mBars[bar].isAtRest()))
        MeterTick::instance().add(this);
}

bool LevelMeter::advance(qint64 now) {
    bool moving = false;
    QRect changed;
    for (int bar = 0; bar < mBars.size(); ++bar) {
        mBars[bar].advance(now);
        moving = moving || !mBars[bar].isAtRest();
        if (mFace)
            changed |= mFace->changedRect(bar, mShown[bar], mBars[bar].reading());
        mShown[bar] = mBars[bar].reading();
    }
    update(changed);
    return moving;
}

const MeterFace& LevelMeter::face() {
    if (!mFace || mFace->pixelRatio() != devicePixelRatioF())
        mFace = std::make_unique<MeterFace>(mDesign, size(), devicePixelRatioF());
    return *mFace;
}

void LevelMeter::paintEvent(QPaintEvent* event) {
    // A picture of the whole meter need not lag behind until the next tick.
    if (event->rect() == rect())
        advance(now());
    QPainter painter(this);
    face().paint(painter, event->rect(), mShown);
}

void LevelMeter::resizeEvent(QResizeEvent*) {
    mFace.reset();
}

void LevelMeter::showEvent(QShowEvent*) {
    // Set here because an ancestor's style sheet clears the attribute when it polishes the meter.
    setAttribute(Qt::WA_OpaquePaintEvent, mDesign.background.alpha() == 255);
    mOnScreen = true;
    if (advance(now()))
        MeterTick::instance().add(this);
}

void LevelMeter::hideEvent(QHideEvent*) {
    mOnScreen = false;
    MeterTick::instance().remove(this);
}

void LevelMeter::mouseDoubleClickEvent(QMouseEvent* event) {
    // A lamp is only a few pixels high.
    constexpr QMargins reach(1, 2, 1, 2);
    for (int bar = 0; bar < mBars.size() && event->button() == Qt::LeftButton; ++bar) {
        if (bar != mDesign.hiddenBar && (face().lampRect(bar) + reach).contains(event->position().toPoint())) {
            mBars[bar].clearClip();
            wake(bar);
            return;
        }
    }
    QWidget::mouseDoubleClickEvent(event);
}
