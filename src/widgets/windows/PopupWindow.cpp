/*
 * Builds a pop-up's top bar and keeps the window's size, layout and background in step.
 * setScaleFactor() only sets the window's size; setSizeFactor() then derives every position from
 * the size the window really has, and hands the area under the bar to the subclass. That layout
 * runs on showing and on resizing while visible, so a hidden window puts it off. The background is
 * rendered when first painted and dropped when the window is resized or hidden.
 */
#include "PopupWindow.h"

#include "GlobalFont.h"
#include "Styling.h"
#include "SvgButton.h"
#include "SvgPixmap.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int shadowRadius = 5;
constexpr double topMarginShare = 0.009;   // of the body's width
constexpr double plainCornerShare = 0.05;  // of the body's height
constexpr double pictureCornerRadius = 12; // as drawn in the backgrounds, at scale 1

// Cuts off the fraction: 0.009 of 700 is 6.3 and gives 6.
int share(double fraction, int of) {
    return static_cast<int>(fraction * of);
}

} // namespace

PopupWindow::PopupWindow(const PopupDesign& design, const QString& name, QWidget* parent)
    : FramelessWindow(parent), WorkspaceObserver(name), AppSettingsObserver(name), mDesign(design),
      mFont(GlobalFont::font()) {
    setWindowMode(Bare);
    setShadowRadius(shadowRadius);
    setResizable(design.resizable);
    setCentralWidget(new QWidget);
    centralWidget()->setObjectName("mWidget");

    mTopBar = new QWidget(centralWidget());
    mTopBar->setObjectName("widgetTop");
    mTitle = mCaptions.add(new QLabel(mTopBar), design.title);
    mTitle->setObjectName("labelTitle");
    mTitle->setAlignment(Qt::AlignCenter);
    mTitle->setStyleSheet("background: transparent; color: rgb(222, 222, 222)");
    mSwitch = new SvgButton(mTopBar, ":/Icon/autoStartUnchecked.svg", ":/Icon/autoStart.svg");
    mSwitch->setObjectName("buttonSwitch");
    mClose = new SvgButton(mTopBar, ":/Icon/close.svg");
    mClose->setObjectName("buttonClose");
    connect(mClose, &QPushButton::clicked, this, &QWidget::close);

    // The window isn't visible yet, so this sets its size without a layout. It must stay that way,
    // as layOutContent() is pure virtual and has no body to run during construction.
    setScaleFactor(1);
}

PopupWindow& PopupWindow::setName(const QString& name) {
    setObjectName(name);
    setGroupName(name);
    setObserverName(name);
    return *this;
}

PopupWindow& PopupWindow::setFont(const QFont& font) {
    mFont = font;
    if (isVisible())
        setSizeFactor();
    return *this;
}

void PopupWindow::setLanguage(const QString& language) {
    if (const auto known = languageNamed(language))
        mCaptions.setLanguage(*known);
    else
        mCaptions.showNothing();
}

void PopupWindow::AppSettingsChanged(const QString&, const QString& attribute, const QString& value) {
    if (attribute == u"Language")
        setLanguage(value);
}

// A group that has its marker is left alone, so a key added to defaults() later doesn't reach it
// from here.
void PopupWindow::ensureDefaults() {
    if (hasMarker())
        return;
    setMarker();
    for (const auto& [key, fallback] : defaults())
        setValueIfAbsent(key, fallback);
}

void PopupWindow::setScaleFactor(double factor) {
    mScaleFactor = factor;
    const QSize size = scaledWithShadow(mDesign.size, factor);
    if (mDesign.resizable) {
        // The minimum goes first: when the factor shrinks, the old one would stop resize() from
        // going below it.
        setMinimumSize(size);
        resize(size);
    } else {
        setFixedSize(size);
    }
}

void PopupWindow::setSizeFactor(double) {
    // The body comes first, since the top bar takes its size from it and the content area starts
    // under the top bar.
    centralWidget()->setGeometry(bodyRect());
    layOutTopBar();
    layOutContent(centralWidget()->rect().adjusted(0, mTopBar->height(), 0, 0));
}

void PopupWindow::layOutTopBar() {
    const PopupTopBar& bar = mDesign.topBar;
    const int width = centralWidget()->width();
    const int height = share(bar.height, centralWidget()->height());
    const int margin = share(bar.sideMargin, width);
    const int top = share(topMarginShare, width);
    const int switchSide = share(bar.switchSide, height);
    const int closeSide = share(bar.closeSide, height);

    mTopBar->setGeometry(0, 0, width, height);
    mTitle->setGeometry(0, top, width, height - top);
    // Centred in the part of the bar below the top margin, like the title: with a height of 55, a
    // margin of 6 and a side of 22, the button starts at 19.
    mSwitch->setGeometry(margin, (top + height - switchSide) / 2, switchSide, switchSide);
    mClose->setGeometry(width - margin - closeSide, (top + height - closeSide) / 2, closeSide, closeSide);
    const int titleSize = GlobalFont::getSuitablePointSize(mFont, share(bar.titleText, height));
    Styling::setFont(mTitle, Styling::withPointSize(mFont, titleSize));
}

void PopupWindow::handleMoving(const QPointF& offset) {
    // The test uses dragOrigin(), mapped into the bar's own coordinates, and not the offset, so a
    // drag isn't cut short for having moved far.
    if (mDesign.draggableAnywhere || mTopBar->rect().contains(mTopBar->mapFrom(this, dragOrigin())))
        FramelessWindow::handleMoving(offset);
}

void PopupWindow::resizeEvent(QResizeEvent* event) {
    FramelessWindow::resizeEvent(event);
    // paintEvent() compares only the pixel ratio, so without this the picture would keep its old
    // size.
    mBackground = {};
    if (isVisible())
        setSizeFactor();
}

void PopupWindow::showEvent(QShowEvent* event) {
    FramelessWindow::showEvent(event);
    setSizeFactor();
}

// At the largest scale a background takes 5 MB, and most pop-ups are hidden most of the time.
void PopupWindow::hideEvent(QHideEvent* event) {
    FramelessWindow::hideEvent(event);
    mBackground = {};
}

qreal PopupWindow::bodyCornerRadius() const {
    const QRect body = bodyRect();
    if (mDesign.background.isEmpty())
        return plainCornerShare * body.height();
    // The corners grow with the picture: a body 1200 wide from a design of 800 gets a radius of
    // 18.
    return pictureCornerRadius * body.width() / mDesign.size.width();
}

void PopupWindow::paintEvent(QPaintEvent* event) {
    const QRect body = bodyRect();
    QPainter painter(this);
    paintShadow(painter, event->rect(), bodyCornerRadius());
    if (mDesign.background.isEmpty()) {
        paintBody(painter, bodyCornerRadius());
        return;
    }

    if (mBackground.isNull() || mBackground.devicePixelRatio() != devicePixelRatio())
        mBackground = renderSvg(mDesign.background, body.size(), devicePixelRatio());
    painter.drawPixmap(body.topLeft(), mBackground);
}
