// Moves and resizes windows with a real pointer on an X server of its own, without and with a window manager.

#include "Daemon.h"
#include "FramelessWindow.h"
#include "Sandbox.h"
#include "simulated/SimulatedPlatform.h"

#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

constexpr int patienceMs = Daemon::patienceMs;
constexpr QRect start(300, 200, 340, 260);

QString xdotool(const QString& command) {
    QProcess process;
    // The command is split at each space, so no argument may contain one. On failure or timeout
    // the result is what was printed so far, possibly nothing.
    process.start("xdotool", command.split(' '));
    process.waitForFinished(patienceMs);
    return process.readAllStandardOutput();
}

void movePointer(QPoint position) {
    xdotool(QStringLiteral("mousemove %1 %2").arg(position.x()).arg(position.y()));
}

/// Where the server has the window, whatever Qt believes.
QRect geometryOnServer(const QWidget& window) {
    // The output has one NAME=number per line, and \s+ spans the line ends. Without a match the
    // captures are empty and the rectangle is all zeros, which equals no expected place.
    static const QRegularExpression numbers(R"(X=(-?\d+)\s+Y=(-?\d+)\s+WIDTH=(\d+)\s+HEIGHT=(\d+))");
    const auto found = numbers.match(xdotool(QStringLiteral("getwindowgeometry --shell %1").arg(window.winId())));
    return {found.captured(1).toInt(), found.captured(2).toInt(), found.captured(3).toInt(), found.captured(4).toInt()};
}

/// A request that reaches the window manager while it starts can lie unread until the next one wakes it.
bool windowManagerAnswers() {
    xdotool("set_num_desktops 7");
    // Without a window manager this reads empty, hence 0, and the function is false.
    return xdotool("get_num_desktops").toInt() == 7;
}

/// A window with an empty content, which knows what has reached it of the pointer's doings.
class Window : public FramelessWindow {
public:
    Window() {
        setCentralWidget(new QWidget);
        setGeometry(start);
    }

    bool appear() {
        show();
        // The QWindow exists only after show(). It gets the pointer's events before they are
        // passed to child widgets, so the filter sees them wherever they land.
        windowHandle()->installEventFilter(this);
        return QTest::qWaitForWindowExposed(this, patienceMs) && settlesAt(start);
    }

    bool settlesAt(const QRect& place) const {
        // Qt and the server can disagree for a while, so both have to report the place.
        return QTest::qWaitFor([&] { return geometry() == place && geometryOnServer(*this) == place; }, patienceMs);
    }

    bool pointAt(QPoint global) {
        // Cleared, so that a position noted earlier can't end the wait too soon.
        mPointer = {};
        movePointer(global + QPoint(1, 0)); // entering the window is not yet a move
        movePointer(global);
        return QTest::qWaitFor([&] { return mPointer == global; }, patienceMs);
    }

    bool holdButton(bool down) {
        xdotool(down ? "mousedown 1" : "mouseup 1");
        // Waits until the event has reached the window, so the next step can't overtake it.
        return QTest::qWaitFor([&] { return mButtonDown == down; }, patienceMs);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove)
            mPointer = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
            mButtonDown = event->type() == QEvent::MouseButtonPress;
        // The base class decides whether the event goes further; noting it first records even
        // those it would consume.
        return FramelessWindow::eventFilter(watched, event);
    }

private:
    QPoint mPointer;
    bool mButtonDown = false;
};

} // namespace

class WindowsOnX11Test : public QObject {
    Q_OBJECT
private slots:
    void followsThePointer_data() {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<Qt::CursorShape>("cursor");
        QTest::addColumn<QRect>("expected");
        const QRect moved = start.translated(60, 40);
        // The points are relative to the window's top left, and the drag is (60, 40) in each row.
        const QPoint corner(315, 235);
        QTest::newRow("title bar") << "move resize" << QPoint(170, 34) << Qt::ArrowCursor << moved;
        QTest::newRow("content") << "move" << QPoint(170, 130) << Qt::ArrowCursor << moved;
        QTest::newRow("right edge") << "move resize" << QPoint(315, 130) << Qt::SizeHorCursor
                                    << QRect(300, 200, 400, 260);
        // The opposite corner stays put: the left edge moves from 300 to 360 and the width falls
        // from 340 to 280, top and height likewise by 40.
        QTest::newRow("top left") << "resize" << QPoint(24, 24) << Qt::SizeFDiagCursor << QRect(360, 240, 280, 220);
        QTest::newRow("bottom left") << "resize" << QPoint(24, 235) << Qt::SizeBDiagCursor << QRect(360, 200, 280, 300);
        QTest::newRow("corner only") << "resize corner" << corner << Qt::SizeFDiagCursor << QRect(300, 200, 400, 300);
        // With the corner flag the bottom edge doesn't resize. The flag also does nothing for a
        // window that can't be resized, as the next row shows.
        QTest::newRow("corner only, at an edge") << "resize corner" << QPoint(170, 235) << Qt::ArrowCursor << start;
        QTest::newRow("corner of a fixed window") << "corner" << corner << Qt::ArrowCursor << start;
    }

    void followsThePointer() {
        QFETCH(QString, flags);
        QFETCH(QPoint, from);
        QFETCH(QRect, expected);
        Window window;
        window.setMovable(flags.contains("move"));
        window.setResizable(flags.contains("resize"));
        window.setRightBottomDraggable(flags.contains("corner"));
        QVERIFY(window.appear());

        from += start.topLeft();
        QVERIFY(window.pointAt(from));
        QTEST(window.cursor().shape(), "cursor");
        QVERIFY(window.holdButton(true));
        // The detour the other way must leave no trace: the result depends on the distance from
        // the press to the release alone.
        QVERIFY(window.pointAt(from + QPoint(-25, -15)));
        QVERIFY(window.pointAt(from + QPoint(60, 40)));
        QVERIFY(window.holdButton(false));
        QVERIFY(window.settlesAt(expected));

        // A move after the release must no longer drag the window.
        QVERIFY(window.pointAt(expected.center()));
        QCOMPARE(window.geometry(), expected);
    }

    void closeButtonReturnsItsCode() {
        Window window;
        window.setCloseButtonReturnCode(7);
        QSignalSpy finished(&window, &QDialog::finished);
        QVERIFY(window.appear());
        const auto* button = window.findChild<QPushButton*>("titleBarClose");
        QVERIFY(window.pointAt(button->mapToGlobal(button->rect().center())));
        // xdotool() runs no event loop, so finished can't be emitted before the wait below begins.
        xdotool("click 1");
        QVERIFY(finished.wait(patienceMs));
        QCOMPARE(window.result(), 7);
    }

    void opensOverItsParentAgainAfterItWasClosed() {
        QWidget parent;
        parent.setGeometry(200, 100, 700, 500);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent, patienceMs));
        FramelessWindow window(&parent);
        window.setFixedSize(start.size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, patienceMs));
        // Closing only hides the window, so its QWindow is still there to be moved.
        window.close();

        // What a window manager leaves behind when its notices come in an unlucky order.
        window.windowHandle()->setPosition(0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, patienceMs));
        QTRY_VERIFY_WITH_TIMEOUT(geometryOnServer(parent).contains(geometryOnServer(window)), patienceMs);
    }

    void comesBackInPlaceWithItsMinimisedParent() {
        if (!windowManagerAnswers())
            QSKIP("It takes a window manager to minimise");
        QWidget parent;
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent, patienceMs));
        // Declared after its parent, so it is destroyed first and the parent never deletes an
        // object on the stack.
        Window window;
        window.setParent(&parent);
        QVERIFY(window.appear());

        xdotool(QStringLiteral("windowminimize %1").arg(parent.winId()));
        QTRY_VERIFY_WITH_TIMEOUT(parent.isMinimized() && window.isMinimized(), patienceMs);
        // Hidden while minimised, so restoreWindow() has to bring it back to its old place and
        // leave the parent open.
        window.hide();
        window.setRestoreFlag(true);
        xdotool(QStringLiteral("windowactivate %1").arg(parent.winId()));
        QTRY_VERIFY_WITH_TIMEOUT(!parent.isMinimized(), patienceMs);

        window.restoreWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window, patienceMs) && window.settlesAt(start));
        QVERIFY(!parent.isMinimized() && !window.isMinimized());
    }
};

int main(int argc, char* argv[]) {
    // Created first and so destroyed last, after the window manager and the sandbox.
    const OwnXServer server("1024x768x24");
    const Sandbox sandbox(argc, argv);
    // The rows grab the windows in their shadow's margin, which only a desktop that blends windows gives them.
    dynamic_cast<SimulatedPlatform&>(Platform::current()).setBlending(true);

    WindowsOnX11Test test;
    // The first run has no window manager, which skips the test that needs one; the second repeats
    // the tests with one. The sum is nonzero if either run has failures.
    const int failedAlone = QTest::qExec(&test, argc, argv);
    const Daemon windowManager("openbox", {"--sm-disable", "--startup", "echo ready"});
    if (!QTest::qWaitFor(windowManagerAnswers, patienceMs))
        qFatal("The window manager does not answer");
    return failedAlone + QTest::qExec(&test, argc, argv);
}

#include "tst_WindowsOnX11.moc"
