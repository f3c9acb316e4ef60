#include "FramelessWindow.h"

#include "Blending.h"
#include "ScreenArea.h"
#include "SvgButton.h"
#include "Theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

constexpr Qt::WindowFlags toolWindowFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;

constexpr qreal roundness = 10;
constexpr QColor bodyOutline{70, 70, 70};
constexpr int shadowAlpha = 110;

constexpr int titleBarShare = 11; // one part of title bar to ten of content
constexpr int smallestTitleBar = 18;

constexpr double largestScale = 10;

/// How far into the body an edge can be grabbed.
constexpr int grip = 10;

} // namespace

FramelessWindow::FramelessWindow(QWidget* parent)
    : QDialog(parent, toolWindowFlags), mMinimizeButton(new SvgButton(this, ":/Icon/minimize.svg")),
      mCloseButton(new SvgButton(this, ":/Icon/close.svg")),
      mLook(new Blending::Follower(this, {.ground = Theme::band, .shape = [this] {
                                              return Blending::roundedShape(bodyRect(), bodyCornerRadius());
                                          }})) {
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    setAttribute(Qt::WA_Hover, mResizable);
    mLook->followWhileShown([this] { followDesktop(); });

    mMinimizeButton->setObjectName("titleBarMinimize");
    mCloseButton->setObjectName("titleBarClose");
    connect(mMinimizeButton, &QPushButton::clicked, this, [this] {
        showMinimized();
        emit buttonClicked(MinimizeButton);
    });
    connect(mCloseButton, &QPushButton::clicked, this, &FramelessWindow::closeClicked);
    layOut();
}

void FramelessWindow::setParent(QWidget* parent) {
    QDialog::setParent(parent, toolWindowFlags);
}

void FramelessWindow::setCentralWidget(QWidget* widget) {
    if (!widget || widget == mCentralWidget)
        return;
    if (mCentralWidget) {
        mCentralWidget->hide();
        mCentralWidget->deleteLater();
    }
    mCentralWidget = widget;
    widget->setParent(this);
    widget->lower();
    layOut();
    widget->show();
}

void FramelessWindow::setWindowButtons(WindowButtons buttons) {
    mButtons = buttons;
    layOut();
}

void FramelessWindow::setWindowMode(WindowMode mode) {
    mMode = mode;
    layOut();
    update();
}

void FramelessWindow::setShadowRadius(int radius) {
    mShadowRadius = std::max(radius, 0);
    layOut();
    mLook->reshape();
    update();
}

void FramelessWindow::setVisible(bool visible) {
    if (visible && isHidden())
        followDesktop();
    QDialog::setVisible(visible);
}

// The subclasses size their windows with the margin in force then, which may have changed while they were hidden, or
// changes while they are shown.
void FramelessWindow::followDesktop() {
    const bool wasBlended = mLook->blended();
    const int before = shadowMargin();
    if (mLook->follow() == wasBlended)
        return;
    const int growth = static_cast<int>(2 * (shadowMargin() - before) * mMarginScale);
    const auto grown = [growth](QSize size) { return (size + QSize(growth, growth)).expandedTo({0, 0}); };

    // Read before the limits change, which can resize the window.
    QRect place({}, grown(size()));
    place.moveCenter(geometry().center());
    const QSize smallest = minimumSize();
    const QSize largest = maximumSize();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!smallest.isNull())
        setMinimumSize(grown(smallest));
    if (largest != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        setMaximumSize(grown(largest));

    setGeometry(place);
    layOut();
    mLook->reshape();
    update();
}

qreal FramelessWindow::bodyCornerRadius() const {
    return roundness;
}

void FramelessWindow::setResizable(bool resizable) {
    mResizable = resizable;
    setAttribute(Qt::WA_Hover, resizable);
    showResizeCursor({});
}

void FramelessWindow::restoreWindow() {
    if (!std::exchange(mRestore, false))
        return;
    // An X11 window manager minimises tool windows along with their parent, and leaves that mark on one that is then
    // hidden. Shown again as it is, it would take the main window back down with it.
    if (isHidden())
        renewNativeWindow();
    show();
    raise();
}

void FramelessWindow::centreOn(const QWidget& window) {
    QRect place = geometry();
    place.moveCenter(window.geometry().center());
    move(place.topLeft());
    keepOnScreen();
}

void FramelessWindow::keepOnScreen() {
    // Embedded in another widget, it is placed within that widget, not on the screen.
    if (isWindow())
        move(keptWithin(frameGeometry(), screen()->availableGeometry()));
}

void FramelessWindow::showCentredOn(const QWidget& window) {
    // An X11 window manager that frames a hidden window again can leave Qt believing it is in the screen's corner,
    // where its lists would then open and where its next resize would take it.
    if (isHidden())
        renewNativeWindow();
    centreOn(window);
    show();
    raise();
}

void FramelessWindow::renewNativeWindow() {
    const QPoint place = pos();
    destroy();
    setWindowState(Qt::WindowNoState);
    move(place);
}

void FramelessWindow::reject() {
    done(mCloseCode);
}

void FramelessWindow::closeClicked() {
    const QPointer<FramelessWindow> alive(this);
    done(mCloseCode);
    if (alive)
        emit buttonClicked(CloseButton);
}

int FramelessWindow::shadowMargin() const {
    return mLook->blended() ? mShadowRadius : 0;
}

QRect FramelessWindow::bodyRect() const {
    const int margin = shadowMargin();
    return rect().adjusted(margin, margin, -margin, -margin);
}

QSize FramelessWindow::scaledWithShadow(QSize body, double factor) {
    // The factor comes from the settings file, where anything may stand.
    mMarginScale = factor > 0 && factor <= largestScale ? factor : 1;
    const int margin = shadowMargin();
    return {static_cast<int>((body.width() + 2 * margin) * mMarginScale),
            static_cast<int>((body.height() + 2 * margin) * mMarginScale)};
}

void FramelessWindow::layOut() {
    const QRect body = bodyRect();
    const int barHeight = mMode == Framed ? std::max(body.height() / titleBarShare, smallestTitleBar) : 0;
    const int inset = barHeight / 4;
    const int side = barHeight - inset;

    QRect place(body.right() + 1 - inset - side, body.top() + inset, side, side);
    for (const auto& [button, type] : {std::pair{mCloseButton, CloseButton}, {mMinimizeButton, MinimizeButton}}) {
        const bool shown = mMode == Framed && mButtons.testFlag(type);
        button->setGeometry(place);
        button->setVisible(shown);
        if (shown)
            place.translate(-barHeight, 0);
    }
    if (mCentralWidget)
        mCentralWidget->setGeometry(body.adjusted(0, barHeight, 0, 0));
}

void FramelessWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layOut();
}

// While an X11 window manager frames a window, Qt can take it to be in the screen's corner without telling the widget.
// Its menus would open there, and it would jump there when it is next resized or shown.
void FramelessWindow::alignNativeWindow() {
    if (QWindow* native = windowHandle(); native && native->position() != geometry().topLeft())
        native->setGeometry(geometry());
}

void FramelessWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        // Where the program placed it, as on the middle of a main window that lies partly off the screen; elsewhere
        // the window manager places it.
        if (testAttribute(Qt::WA_Moved))
            keepOnScreen();
        alignNativeWindow();
        mAwaitsFirstPaint = true;
    }
    layOut();
}

// Bare, it leaves the central widget on a transparent ground, which only blending can show.
void FramelessWindow::paintEvent(QPaintEvent* event) {
    if (mMode == Bare && mLook->blended())
        return;
    QPainter painter(this);
    paintShadow(painter, event->rect(), roundness);
    paintBody(painter, roundness);
}

// Painted as rings: a graphics effect would render and blur the whole window for every change of a child.
void FramelessWindow::paintShadow(QPainter& painter, const QRect& dirty, qreal cornerRadius) const {
    const int corner = qRound(cornerRadius);
    if (bodyRect().adjusted(corner, corner, -corner, -corner).contains(dirty))
        return;
    // Without blending there is no margin, and the window's ground lies under the body's edge.
    if (!mLook->blended())
        return;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < mShadowRadius; ++ring) {
        const qreal reach = ring + 0.5;
        const qreal strength = 1 - reach / mShadowRadius;
        painter.setPen(QColor(0, 0, 0, qRound(shadowAlpha * strength * strength * strength)));
        painter.drawRoundedRect(QRectF(bodyRect()).adjusted(-reach, -reach, reach, reach), cornerRadius + reach,
                                cornerRadius + reach);
    }
}

void FramelessWindow::paintBody(QPainter& painter, qreal cornerRadius) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(bodyOutline);
    painter.setBrush(Theme::band);
    painter.drawRoundedRect(QRectF(bodyRect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
}

// A dialog answers Return by clicking its first button, which here could be an effect's on/off switch.
void FramelessWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QDialog::keyPressEvent(event);
}

bool FramelessWindow::event(QEvent* event) {
    if (event->type() == QEvent::HoverMove && !mDrag)
        showResizeCursor(edgesAt(static_cast<QHoverEvent*>(event)->position().toPoint()));
    else if (event->type() == QEvent::Hide)
        mDrag.reset();
    else if (event->type() == QEvent::Paint && std::exchange(mAwaitsFirstPaint, false))
        alignNativeWindow();
    return QDialog::event(event);
}

void FramelessWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint position = event->position().toPoint();
    mDrag = Drag{event->globalPosition(), position, geometry(), edgesAt(position)};
}

void FramelessWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!event->buttons().testFlag(Qt::LeftButton))
        mDrag.reset();
    if (!mDrag)
        return;

    const QPointF offset = event->globalPosition() - mDrag->globalOrigin;
    if (mDrag->edges)
        handleResizing(offset.toPoint());
    else if (mMovable)
        handleMoving(offset);
}

void FramelessWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        mDrag.reset();
}

void FramelessWindow::handleMoving(const QPointF& offset) {
    if (mDrag)
        move(mDrag->geometry.topLeft() + offset.toPoint());
}

void FramelessWindow::handleResizing(QPoint offset) {
    if (!mDrag)
        return;
    const Qt::Edges edges = mDrag->edges;
    const QRect before = mDrag->geometry;
    const auto growth = [edges](Qt::Edge near, Qt::Edge far, int distance) {
        return edges.testFlag(near) ? -distance : edges.testFlag(far) ? distance : 0;
    };

    const int twoGrips = 2 * (shadowMargin() + grip);
    const QSize wanted = before.size() + QSize(growth(Qt::LeftEdge, Qt::RightEdge, offset.x()),
                                               growth(Qt::TopEdge, Qt::BottomEdge, offset.y()));
    QRect after(before.topLeft(),
                wanted.expandedTo(minimumSize()).expandedTo({twoGrips, twoGrips}).boundedTo(maximumSize()));
    if (edges.testFlag(Qt::LeftEdge))
        after.moveRight(before.right());
    if (edges.testFlag(Qt::TopEdge))
        after.moveBottom(before.bottom());
    setGeometry(after);
}

Qt::Edges FramelessWindow::edgesAt(QPoint position) const {
    if (!mResizable)
        return {};

    const QRect inner = bodyRect().adjusted(grip, grip, -grip, -grip);
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, position.x() < inner.left());
    edges.setFlag(Qt::RightEdge, position.x() > inner.right());
    edges.setFlag(Qt::TopEdge, position.y() < inner.top());
    edges.setFlag(Qt::BottomEdge, position.y() > inner.bottom());
    return !mCornerOnly || edges == (Qt::RightEdge | Qt::BottomEdge) ? edges : Qt::Edges();
}

void FramelessWindow::showResizeCursor(Qt::Edges edges) {
    const bool sideways = edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge);
    const bool upOrDown = edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge);

    Qt::CursorShape shape = Qt::ArrowCursor;
    if (sideways && upOrDown)
        shape = edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    else if (sideways)
        shape = Qt::SizeHorCursor;
    else if (upOrDown)
        shape = Qt::SizeVerCursor;

    if (shape != cursor().shape())
        setCursor(shape);
}
