#pragma once

#include <QDialog>
#include <QPointer>

#include <optional>

class QPushButton;

namespace Blending {
class Follower;
}

/// A tool window without the system's frame: a rounded body with a shadow around it, a title bar and one central
/// widget. It is dragged by any spot that takes no clicks itself, and resized at its edges.
///
/// Where the desktop does not blend windows, it has no shadow and its shape leaves out the corners (see Blending).
/// That is settled each time it is shown: the body keeps its size and the window grows or shrinks around it.
class FramelessWindow : public QDialog {
    Q_OBJECT
public:
    enum WindowButtonType { MinimizeButton = 1, CloseButton = 2 };
    Q_ENUM(WindowButtonType)
    using WindowButtons = QFlags<WindowButtonType>;

    enum WindowMode {
        Framed = 0, ///< title bar, body and shadow
        Bare = 1,   ///< the central widget alone
    };

    explicit FramelessWindow(QWidget* parent = nullptr);

    /// Unlike QWidget's, leaves this a window of its own.
    void setParent(QWidget* parent);

    /// The previous central widget is deleted later. A null widget is ignored.
    void setCentralWidget(QWidget* widget);
    QWidget* centralWidget() const { return mCentralWidget; }

    void setWindowButtons(WindowButtons buttons);
    void setWindowMode(WindowMode mode);

    /// The shadow's reach, which is also the margin around the body where the desktop blends windows.
    void setShadowRadius(int radius);
    int getShadowRadius() const { return mShadowRadius; }

    void setMovable(bool movable) { mMovable = movable; }
    void setResizable(bool resizable);

    /// Leaves the bottom-right corner as the only place that resizes.
    void setRightBottomDraggable(bool cornerOnly) { mCornerOnly = cornerOnly; }

    /// What the close button, the Escape key and the system's close request pass to done().
    void setCloseButtonReturnCode(int code) { mCloseCode = code; }
    int getCloseButtonReturnCode() const { return mCloseCode; }

    /// Marks a window that was hidden along with its minimised main window, for restoreWindow() to show again.
    void setRestoreFlag(bool restore) { mRestore = restore; }
    void restoreWindow();

    /// Moves the window onto the middle of another, as far as its screen's free area allows.
    void centreOn(const QWidget& window);
    /// Moves the whole window into its screen's free area. A window that the program places is kept there each time
    /// it is shown.
    void keepOnScreen();
    /// Shows the window on the middle of another, in front.
    void showCentredOn(const QWidget& window);

    void reject() override;
    void setVisible(bool visible) override;

signals:
    void buttonClicked(FramelessWindow::WindowButtonType button);

protected:
    /// Called for every move of a drag, with the pointer's offset since the press.
    virtual void handleMoving(const QPointF& offset);

    /// Where in the window the current drag began.
    QPoint dragOrigin() const { return mDrag ? mDrag->localOrigin : QPoint(); }

    /// The window without its shadow.
    QRect bodyRect() const;

    /// The size of a window with this body at an interface scale; the shadow's margin is scaled along.
    QSize scaledWithShadow(QSize body, double factor);

    /// How round the body is drawn, for the window's shape where the desktop does not blend.
    virtual qreal bodyCornerRadius() const;

    /// Without blending there is no shadow, and this draws nothing: the window's ground lies under its body.
    void paintShadow(QPainter& painter, const QRect& dirty, qreal cornerRadius) const;
    void paintBody(QPainter& painter, qreal cornerRadius) const;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Drag {
        QPointF globalOrigin;
        QPoint localOrigin;
        QRect geometry;
        Qt::Edges edges; ///< none for a move
    };

    void layOut();
    int shadowMargin() const;
    void followDesktop();
    void renewNativeWindow();
    void closeClicked();
    void alignNativeWindow();
    Qt::Edges edgesAt(QPoint position) const;
    void showResizeCursor(Qt::Edges edges);
    void handleResizing(QPoint offset);

    QPushButton* mMinimizeButton;
    QPushButton* mCloseButton;
    QPointer<QWidget> mCentralWidget;
    WindowButtons mButtons = CloseButton;
    WindowMode mMode = Framed;
    std::optional<Drag> mDrag;
    int mShadowRadius = 20;
    double mMarginScale = 1; ///< by which scaledWithShadow() last grew the margin
    Blending::Follower* mLook;
    int mCloseCode = 0;
    bool mMovable = true;
    bool mResizable = true;
    bool mCornerOnly = false;
    bool mRestore = false;
    bool mAwaitsFirstPaint = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(FramelessWindow::WindowButtons)
