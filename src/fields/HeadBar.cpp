/*
 * Creates the bar's controls once, hides those that the chosen variant lacks, and places the
 * others anew on each resize. Clicks and selector choices meet in the virtual report, which sends
 * them out as a signal. A new font or language asks for a layout pass, because captions are as
 * wide as their text; a new colour needs only a repaint. The buffer size controls are hidden at
 * construction, and layOut gives them no place.
 */
#include "HeadBar.h"

#include "BatteryS1M1.h"
#include "ComboBoxS1M2.h"
#include "FontFitting.h"
#include "LayoutPass.h"
#include "ScaledPicture.h"
#include "SegmentedBlinkStrategy.h"
#include "Styling.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr Bilingual sampleRateText{"Sample Rate", "采样率"};
constexpr Bilingual bufferSizeText{"Buffer Size", "缓冲区大小"};

constexpr int batterySegments = 5;
constexpr double batterySegmentGap = 0.08;
constexpr int batteryBlinkMilliseconds = 500;

constexpr int lineTop = 16;

// Fills a selector with the numbers as text. With 44100 and 48000 on offer, a current value of
// 48000 is selected, while 0 leaves nothing selected.
void offer(ComboBoxS1M2* selector, const QList<unsigned>& numbers, unsigned current) {
    QStringList items;
    for (const unsigned number : numbers)
        items.append(QString::number(number));
    selector->modifyItemList(items, QString::number(current));
    // Such as a rate that the system does not tell while nothing plays. The box would show the first item instead,
    // and let the user's choice pass unheard.
    if (!numbers.contains(current))
        selector->selectNone();
}

/// Paints the one picture that all bars share. A style sheet would decode and scale a copy for each.
class Logo : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        // The size is read at each paint, so a resized bar gets a picture that fits it, at the
        // screen's own pixel density.
        QPainter(this).drawPixmap(0, 0, scaledPicture(":/Icon/QULogo.png", size(), devicePixelRatio()));
    }
};

} // namespace

// mLeft is the left edge of the control placed last and starts at the bar's width. On a bar 1000
// wide and 100 high, a button 80 wide with a gap of 4 lands at 1000 - 40 - 80 = 880, and the next
// control counts on from there.
void HeadBar::Row::place(QWidget* control, int gap, int top, QSize size) {
    mLeft -= gap * mTenth + size.width();
    control->setGeometry({QPoint(mLeft, pixels(top)), size});
}

// The width is a multiple of the line height, so the proportions survive a resize: on a bar 100
// high, 4 gives 4 * 68 = 272.
void HeadBar::Row::placeSelector(QWidget* selector, int gap, int widthInHeights) {
    place(selector, gap, lineTop, {widthInHeights * lineHeight(), lineHeight()});
}

void HeadBar::Row::placeCaption(QLabel* caption, const QFont& font) {
    // The font must be set before the text is measured, or the width would be that of the old
    // font.
    Styling::setFont(caption, font);
    place(caption, 2, lineTop, {caption->fontMetrics().horizontalAdvance(caption->text()), lineHeight()});
}

HeadBar::HeadBar(Shows shows, QWidget* parent)
    : QWidget(parent), mShows(shows), mLogo(new Logo(this)),
      mSampleRateCaption(addCaption("labelSampleRate", "SampleRate")),
      mBufferSizeCaption(addCaption("labelBufferSize", "BufferSize")), mSampleRate(addSelector("SampleRate")),
      mBufferSize(addSelector("BufferSize")), mBattery(new BatteryS1M1(this)),
      mSettings(addButton("buttonSettings", ":/Icon/Settings.png")) {
    mLogo->setObjectName("labelLogo");
    // The lambda runs at the click and not during construction, so the virtual report reaches a
    // subclass's override.
    connect(mSettings, &QPushButton::clicked, this, [this] { reportClick("SystemSettings"); });

    mBufferSizeCaption->hide();
    mBufferSize->hide();
    if (shows != Shows::Everything)
        mBattery->hide();
    if (shows == Shows::LogoOnly) {
        mSampleRateCaption->hide();
        mSampleRate->hide();
        mSettings->hide();
    } else {
        mBattery->setDrawStrategy(std::make_unique<SegmentedBlinkStrategy>(nullptr, batterySegments, batterySegmentGap,
                                                                           batteryBlinkMilliseconds));
    }
}

HeadBar& HeadBar::setFont(const QFont& font) {
    // Kept for the captions, whose font resizeEvent fits to the line height; the selectors and the
    // battery get the font directly.
    mFont = font;
    mSampleRate->setFont(font);
    mBufferSize->setFont(font);
    mBattery->setFont(font);
    requestLayoutPass(this);
    return *this;
}

HeadBar& HeadBar::setFieldColor(const QColor& color) {
    mFieldColor = color;
    update();
    return *this;
}

// Until this first runs, the captions show the text they were created with. Their widths change
// with the language, hence the new layout pass.
HeadBar& HeadBar::setLanguage(const QString& language) {
    mLanguage = language;
    mSampleRateCaption->setText(inLanguage(sampleRateText, language));
    mBufferSizeCaption->setText(inLanguage(bufferSizeText, language));
    requestLayoutPass(this);
    return *this;
}

HeadBar& HeadBar::setBatteryValue(int percent) {
    mBattery->setValue(percent);
    return *this;
}

HeadBar& HeadBar::setBatteryCharging(bool charging) {
    mBattery->setCharging(charging);
    return *this;
}

HeadBar& HeadBar::modifySampleRateList(const QList<unsigned>& rates, unsigned current) {
    offer(mSampleRate, rates, current);
    return *this;
}

HeadBar& HeadBar::modifyBufferSizeList(const QList<unsigned>& sizes, unsigned current) {
    offer(mBufferSize, sizes, current);
    return *this;
}

void HeadBar::report(const QString& name, const QString& key, const QString& value) {
    emit attributeChanged(name, key, value);
}

void HeadBar::layOut(Row& row, const QFont& captionFont) {
    // The logo stands outside the run from right to left and does not move the row's edge. On a
    // bar 100 high it starts at 40 and is 800 wide.
    mLogo->setGeometry(int(0.4 * height()), row.pixels(2), 8 * height(), height());
    row.place(mSettings, 4, 10, {row.pixels(80), row.pixels(80)});
    // Without the battery the row's edge stays at the settings button, so the sample rate closes
    // up. On a bar of 1000 by 100 its selector starts at 880 - 120 - 272 = 488, and with a full
    // battery at 338.
    if (mShows != Shows::AllButBattery) {
        const bool reduced = mShows == Shows::LogoOnly;
        const int batteryHeight = row.pixels(reduced ? 45 : 50);
        row.place(mBattery, 5, reduced ? 27 : 25, {2 * batteryHeight, batteryHeight});
    }
    row.placeSelector(mSampleRate, 12, 4);
    // The caption follows its selector in the code because each call places its control further to
    // the left.
    row.placeCaption(mSampleRateCaption, captionFont);
}

QLabel* HeadBar::addCaption(const char* objectName, const QString& text) {
    auto* caption = new QLabel(text, this);
    caption->setObjectName(objectName);
    // The padding lifts the text, which is taller than its label, enough to keep its descenders.
    caption->setStyleSheet("QLabel { background-color: transparent; color: rgb(166, 166, 166); padding-top: -2px; }");
    caption->setIndent(0);
    return caption;
}

QPushButton* HeadBar::addButton(const char* objectName, const QString& picture) {
    auto* button = new QPushButton(this);
    button->setObjectName(objectName);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: transparent; border: none; outline: none;"
                                         " image: url(%1); }"
                                         "QPushButton:hover { border: 2px solid transparent; border-radius: 2px; }")
                              .arg(picture));
    return button;
}

QString HeadBar::inLanguage(const Bilingual& text, const QString& language) {
    return text.in(languageNamed(language).value_or(Language::English));
}

void HeadBar::resizeEvent(QResizeEvent*) {
    // A fresh row for each pass starts again at the right edge; one that was kept would go on from
    // the last control.
    Row row(size());
    layOut(row, fontForHeight(mFont, row.lineHeight()));
}

void HeadBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawBG(&painter);
}

void HeadBar::drawBG(QPainter* painter) {
    painter->fillRect(rect(), mFieldColor);
}

ComboBoxS1M2* HeadBar::addSelector(const QString& name) {
    auto* selector = new ComboBoxS1M2(this);
    selector->setName(name);
    connect(selector, &ComboBoxS1M2::attributeChanged, this, &HeadBar::report);
    return selector;
}
