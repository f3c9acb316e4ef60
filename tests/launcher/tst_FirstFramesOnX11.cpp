// The connector's first frames and corners, and a combo list's, on an X server of its own: under a window manager and
// without one, and each time without a compositor, with one, and without again. Only a compositor blends a window's
// transparent pixels with what lies behind it; without one they show black, and a new window shows what the display
// fills it with until its first paint. A window that is open while the compositor stops or starts follows it at once.
// The test runs at Qt's own scale and again with QT_SCALE_FACTOR at 1.5, where the stepped corners fall differently.

#include "Blending.h"
#include "ComboBoxS1M3.h"
#include "ConsoleProgram.h"
#include "Daemon.h"
#include "FirstFrame.h"
#include "LoadingOverlay.h"
#include "Program.h"
#include "Sandbox.h"
#include "Theme.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>

#include <xcb/xcb.h>

namespace {

constexpr int patienceMs = Daemon::patienceMs;
constexpr int black = FirstFrame::black;

/// As the combo list's style sheet fills it.
constexpr QColor listGround{0x2E, 0x2E, 0x2E};

/// Waits until the screen shows the window drawn, its middle in its own dark look, and nothing black in or around
/// it: not at its corners, where what lies behind it shows, nor in a margin.
bool drawnWithoutBlack(const QWidget& window) {
    int darkest = 0;
    const bool drawn = QTest::qWaitFor(
        [&] {
            const QRect place = FirstFrame::placeOf(window);
            darkest = FirstFrame::darkestIn(place.adjusted(-3, -3, 3, 3));
            // Wider than a stroke of the text that may lie across the middle.
            const int middle = FirstFrame::darkestIn(QRect(place.center() - QPoint(8, 8), QSize(16, 16)));
            return middle < 128 && darkest > black;
        },
        patienceMs / 4);
    if (!drawn)
        qWarning("darkest in and around the window %d", darkest);
    return drawn;
}

/// How a window manager's frame is drawn in the moment that the window in it is unmapped, when the frame still shows
/// and the window no longer does: the frame's opacity for the compositor, none where it has none of its own.
class LastFrame : public QObject {
public:
    /// Once the window is on the screen.
    explicit LastFrame(QWidget& window) {
        // Called after what the window itself does before it is unmapped.
        connect(window.windowHandle(), &QWindow::visibleChanged, this, [this, &window](bool visible) {
            if (!visible && !mSeen)
                mOpacity = opacityOfFrame(window);
            mSeen = true;
        });
    }

    bool seen() const { return mSeen; }
    std::optional<quint32> opacity() const { return mOpacity; }

private:
    static std::optional<quint32> opacityOfFrame(const QWidget& window) {
        xcb_connection_t* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const auto free = [](void* reply) { std::free(reply); };
        xcb_window_t frame = static_cast<xcb_window_t>(window.winId());
        for (;;) {
            const std::unique_ptr<xcb_query_tree_reply_t, decltype(free)> tree(
                xcb_query_tree_reply(connection, xcb_query_tree(connection, frame), nullptr), free);
            if (tree->parent == tree->root)
                break;
            frame = tree->parent;
        }
        const QByteArray name = "_NET_WM_WINDOW_OPACITY";
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(free)> atom(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr),
            free);
        const std::unique_ptr<xcb_get_property_reply_t, decltype(free)> property(
            xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, frame, atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
            free);
        if (xcb_get_property_value_length(property.get()) != 4)
            return std::nullopt;
        return *static_cast<const quint32*>(xcb_get_property_value(property.get()));
    }

    bool mSeen = false;
    std::optional<quint32> mOpacity;
};

/// What of the first main window that the program shows its children leave uncovered, as they lie when it is shown:
/// after its last resize before it is mapped, and before its first paint. Whatever a later event would lay out could
/// come after that paint, which then shows the window's black ground there.
class UncoveredAtShow : public QObject {
public:
    UncoveredAtShow() { qApp->installEventFilter(this); }

    bool seen() const { return mSeen; }
    QRegion uncovered() const { return mUncovered; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QMainWindow*>(watched);
        if (!window || mSeen || event->type() != QEvent::Show || event->spontaneous())
            return false;
        mSeen = true;
        mUncovered = QRegion(window->rect());
        for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && child->isVisibleTo(window))
                mUncovered -= child->geometry();
        }
        return false;
    }

private:
    bool mSeen = false;
    QRegion mUncovered;
};

/// Stops a program for as long as this lives.
class Stopped {
public:
    explicit Stopped(const QProcess& program) : mPid(static_cast<pid_t>(program.processId())) { kill(mPid, SIGSTOP); }
    Stopped(const Stopped&) = delete;
    Stopped& operator=(const Stopped&) = delete;
    ~Stopped() { kill(mPid, SIGCONT); }

private:
    pid_t mPid;
};

} // namespace

class FirstFramesOnX11Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // What lies behind the windows, and shows through the corners that their shapes leave out. A window manager
        // would keep a window as large as the screen in front of the others.
        FirstFrame::fillScreen(QColor(0x4A, 0x6A, 0x8A));
        mBackdrop.setWindowFlags(Qt::FramelessWindowHint);
        mBackdrop.setPalette(QPalette(Qt::white));
        mBackdrop.setAutoFillBackground(true);
        mBackdrop.setGeometry(QGuiApplication::primaryScreen()->geometry().adjusted(0, 0, -100, -100));
        mBackdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mBackdrop, patienceMs));
    }

    /// Some starts showed the connector as a black box until its first paint reached the screen. Without blending, the
    /// display fills it with its body's colour from its mapping on; once drawn, it shows no black either.
    void theConnectorsFirstFramesAndCorners_data() { desktops(3); }
    void theConnectorsFirstFramesAndCorners() {
        QFETCH(bool, windowManager);
        QFETCH(bool, compositor);
        QVERIFY(runDesktop(windowManager, compositor));

        Program program({.pluggedIn = false});
        const auto* frame = new FirstFrame(&program.connector());
        program.launcher->start();
        QVERIFY(QTest::qWaitFor([frame] { return frame->seen(); }, patienceMs));
        QCOMPARE_GT(frame->darkest(), black);
        if (!compositor)
            QCOMPARE(frame->offGround(Theme::band), 0);
        QVERIFY(drawnWithoutBlack(program.connector()));
    }

    /// A combo list that its style sheet rounds: neither its first frame nor, once drawn, its corners show black.
    void aComboListsFirstFrameAndCorners_data() { desktops(1); }
    void aComboListsFirstFrameAndCorners() {
        QFETCH(bool, windowManager);
        QFETCH(bool, compositor);
        QVERIFY(runDesktop(windowManager, compositor));

        ComboBoxS1M3 box(&mBackdrop, Qt::AlignCenter);
        box.addItems({"75%", "100%", "125%", "150%", "175%", "200%"});
        box.setGeometry(200, 200, 160, 30);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mBackdrop, patienceMs));
        QWidget* list = box.view()->window();
        const auto* frame = new FirstFrame(list);
        box.showPopup();
        QVERIFY(QTest::qWaitFor([frame] { return frame->seen(); }, patienceMs));
        QCOMPARE_GT(frame->darkest(), black);
        if (!compositor)
            QCOMPARE(frame->offGround(listGround), 0);
        QVERIFY(drawnWithoutBlack(*list));
        box.hidePopup();
    }

    /// A window that is open when the compositor stops takes the look of a desktop that does not blend at once, and
    /// that of one that blends when it starts again: its shadow's margin goes and comes back.
    void aWindowFollowsACompositorThatStopsAndStarts_data() {
        QTest::addColumn<bool>("windowManager");
        QTest::newRow("window manager") << true;
        QTest::newRow("no window manager") << false;
    }
    void aWindowFollowsACompositorThatStopsAndStarts() {
        QFETCH(bool, windowManager);
        QVERIFY(runDesktop(windowManager, true));
        Program program({.pluggedIn = false});
        program.launcher->start();
        QWidget& connector = program.connector();
        QVERIFY(QTest::qWaitForWindowExposed(&connector, patienceMs));
        QVERIFY(drawnWithoutBlack(connector));
        const QSize withShadow = connector.size();

        QVERIFY(runDesktop(windowManager, false));
        QTRY_VERIFY_WITH_TIMEOUT(connector.width() < withShadow.width(), patienceMs);
        QVERIFY(drawnWithoutBlack(connector));

        QVERIFY(runDesktop(windowManager, true));
        QTRY_COMPARE_WITH_TIMEOUT(connector.size(), withShadow, patienceMs);
        QVERIFY(drawnWithoutBlack(connector));
    }

    /// A combo list that is open when the compositor stops is drawn on its ground and in its shape at once.
    void anOpenComboListFollowsACompositorThatStops() {
        QVERIFY(runDesktop(true, true));
        ComboBoxS1M3 box(&mBackdrop, Qt::AlignCenter);
        box.addItems({"English", "简体中文"});
        box.setGeometry(200, 200, 160, 30);
        box.show();
        box.showPopup();
        QWidget* list = box.view()->window();
        QVERIFY(QTest::qWaitForWindowExposed(list, patienceMs));
        QVERIFY(drawnWithoutBlack(*list));

        QVERIFY(runDesktop(true, false));
        QVERIFY(list->isVisible());
        QVERIFY(drawnWithoutBlack(*list));
        box.hidePopup();
    }

    /// The connector hides once the main window shows. Where a compositor blends, the window manager's frame outlives
    /// it for a moment, and showed black in its place, which the main window opening beneath could keep until it was
    /// drawn: in 2 to 3 of 5 starts of the program. The frame is now transparent before the connector goes.
    void theConnectorsFrameIsTransparentBeforeItGoes() {
        QVERIFY(runDesktop(true, true));
        Program program({.pluggedIn = false});
        program.launcher->start();
        QWidget& connector = program.connector();
        QVERIFY(QTest::qWaitForWindowExposed(&connector, patienceMs));
        QVERIFY(drawnWithoutBlack(connector));
        const LastFrame last(connector);
        program.simulation->plugIn();
        QVERIFY(QTest::qWaitFor([&last] { return last.seen(); }, patienceMs));
        QCOMPARE(last.opacity(), std::optional<quint32>(0));
        QVERIFY(program.isConnected());

        // Shown again, it is opaque again.
        program.simulation->unplug();
        QTRY_VERIFY_WITH_TIMEOUT(connector.isVisible(), patienceMs);
        QVERIFY(drawnWithoutBlack(connector));
    }

    /// Some starts showed the console's first frames with a black strip along its bottom edge, as high as the status
    /// bar's first height less the one that the window's height gives it: the bar took its height as the window was
    /// sized before it showed, and its layout placed it only at a later event, which the first paint could precede.
    /// When the window shows, its children cover all of it.
    void theConsolesFirstFrameCoversIt_data() { desktops(1); }
    void theConsolesFirstFrameCoversIt() {
        QFETCH(bool, windowManager);
        QFETCH(bool, compositor);
        QVERIFY(runDesktop(windowManager, compositor));

        const UncoveredAtShow shown;
        ConsoleProgram program({.mode = SimulationSetup::Pro}, {});
        program.start();
        QVERIFY(shown.seen());
        QCOMPARE(shown.uncovered().boundingRect(), QRect());
    }

    /// Without a compositor, a window manager's frame showed black where a window stood from the window's unmapping
    /// until the manager took the frame away too, even for as long as the manager is busy: the loading overlay left a
    /// black rounded box on the console in every start at a Qt scale of 2. The frame shows nothing of its own by the
    /// time the window goes, whenever the manager comes to it.
    void aHiddenWindowLeavesNoBlackWhereItStood_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("connector") << "connector";
        QTest::newRow("loading overlay") << "loading overlay";
    }
    void aHiddenWindowLeavesNoBlackWhereItStood() {
        QFETCH(QString, window);
        QVERIFY(runDesktop(true, false));
        Program program({.pluggedIn = false});
        LoadingOverlay overlay(&mBackdrop);
        QWidget* shown = &overlay;
        if (window == u"connector") {
            program.launcher->start();
            shown = &program.connector();
        } else {
            overlay.present();
        }
        QVERIFY(QTest::qWaitForWindowExposed(shown, patienceMs));
        QVERIFY(drawnWithoutBlack(*shown));
        const QRect place = FirstFrame::placeOf(*shown);

        const Stopped busy(*mWindowManager);
        shown->hide();
        // The display brings what it composites to the screen once it has nothing else to do: black, had it any, would
        // stay there for as long as the window manager is stopped.
        int darkest = 255;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 300) {
            darkest = std::min(darkest, FirstFrame::darkestIn(place));
            QThread::msleep(20);
        }
        QCOMPARE_GT(darkest, black);
    }

private:
    /// Under a window manager and without one: without a compositor, with one, and after it stopped.
    static void desktops(int startsEach) {
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<bool>("compositor");
        for (const auto& [managerName, manager] : {std::pair{"window manager", true}, {"no window manager", false}}) {
            for (const auto& [name, compositor] :
                 {std::pair{"no compositor", false}, {"compositor", true}, {"stopped", false}}) {
                for (int start = 1; start <= startsEach; ++start)
                    QTest::addRow("%s, %s, start %d", managerName, name, start) << manager << compositor;
            }
        }
    }

    bool runDesktop(bool windowManager, bool compositor) {
        if (windowManager && !mWindowManager)
            mWindowManager.emplace("openbox", QStringList{"--sm-disable", "--startup", "echo ready"});
        else if (!windowManager)
            mWindowManager.reset();
        if (compositor && !mCompositor)
            mCompositor.emplace("xcompmgr", QStringList(), false);
        else if (!compositor)
            mCompositor.reset();
        return QTest::qWaitFor([compositor] { return Blending::active() == compositor; }, patienceMs);
    }

    QWidget mBackdrop;
    std::optional<Daemon> mWindowManager;
    std::optional<Daemon> mCompositor;
};

int main(int argc, char* argv[]) {
    const OwnXServer server("1280x1024x24");
    const Sandbox sandbox(argc, argv);

    FirstFramesOnX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FirstFramesOnX11.moc"
