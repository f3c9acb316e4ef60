// What shows around a message box and the settings window on an X server of its own with a window manager, and
// what a new window shows before it has drawn anything: first without a compositor, then with one, then without
// again. Only a compositor blends a window's transparent pixels with what lies behind it; without one they show black.

#include "Blending.h"
#include "Daemon.h"
#include "FirstFrame.h"
#include "MessageBoxWidget1.h"
#include "RunMessageBox.h"
#include "Sandbox.h"
#include "TabWidgetS1M1.h"
#include "Theme.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

constexpr int patienceMs = Daemon::patienceMs;
constexpr QColor backdrop(255, 255, 255);

/// Darker than any part of the windows' own look: the black of a pixel that nothing was blended into.
constexpr int black = 12;

/// Lighter than the windows' bodies.
constexpr int painted = 64;

/// How far a check reaches into a body: past its rounded corners.
constexpr int cornerReach = 14;

/// What the window's part of the screen shows.
struct Surroundings {
    int darkestAround = 255; ///< in the window's margin, its corners and a little beyond it
    int besideBody = 255;    ///< just left of the middle of the body's left edge
    int insideBody = 255;    ///< just right of it
};

Surroundings lookAround(const QWidget& window, const QRect& body) {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QRect around = window.geometry().adjusted(-4, -4, 4, 4).intersected(screen.rect());
    const QRect inner = body.adjusted(cornerReach, cornerReach, -cornerReach, -cornerReach);
    Surroundings seen;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            if (inner.contains(x, y))
                continue;
            const QColor pixel = screen.pixelColor(x, y);
            seen.darkestAround = std::min(seen.darkestAround, std::max({pixel.red(), pixel.green(), pixel.blue()}));
        }
    }
    seen.besideBody = screen.pixelColor(body.left() - 2, body.center().y()).red();
    seen.insideBody = screen.pixelColor(body.left() + 3, body.center().y()).red();
    return seen;
}

/// The body of a framed window on the screen: its margin is as wide on every side as on the left.
QRect bodyOnScreen(const FramelessWindow& window) {
    const int margin = window.centralWidget()->x();
    return window.geometry().adjusted(margin, margin, -margin, -margin);
}

/// Waits until the screen shows the window, drawn as a desktop that blends, or one that does not, should have it.
/// Until it is drawn, the screen can show what lies under it.
bool looksRight(const FramelessWindow& window, bool blended) {
    Surroundings seen;
    const bool right = QTest::qWaitFor(
        [&] {
            seen = lookAround(window, bodyOnScreen(window));
            const bool shadowed = seen.besideBody < backdrop.red() && seen.besideBody > black;
            const bool drawn = seen.insideBody < painted;
            return drawn && seen.darkestAround > black && shadowed == blended;
        },
        patienceMs / 4);
    if (!right)
        qWarning("darkest around %d, beside the body %d, inside it %d", seen.darkestAround, seen.besideBody,
                 seen.insideBody);
    return right;
}

/// Shows the first window of a desktop whose window manager has only just started. Such a manager can miss the
/// window's first map request, and then leaves it unmapped for good; it sees the next one. So the window is shown
/// again for as long as it is not exposed.
bool showFirstWindow(QWidget& window) {
    constexpr int showAgainMs = 2000;
    return QTest::qWaitFor(
        [&window] {
            window.show();
            if (QTest::qWaitForWindowExposed(&window, showAgainMs))
                return true;
            window.hide();
            return false;
        },
        patienceMs);
}

} // namespace

class DrawnOnX11Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        mBackdrop.setWindowFlags(Qt::FramelessWindowHint);
        mBackdrop.setPalette(QPalette(backdrop));
        mBackdrop.setAutoFillBackground(true);
        mBackdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
        QVERIFY(showFirstWindow(mBackdrop));

        // Shown in every state of the desktop, as the program's own settings window is.
        mSettings.setParent(&mBackdrop);
        mSettings.setResizable(false);
        mSettings.addTab(new QWidget, "System");
        mSettings.addTab(new QWidget, "About");
    }

    void nothingBlackAroundAMessageBox_data() { desktops(); }
    void nothingBlackAroundAMessageBox() {
        QFETCH(bool, compositor);
        QVERIFY(runCompositor(compositor));

        bool right = false;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<FramelessWindow*>(QApplication::activeModalWidget());
            right = box && QTest::qWaitForWindowExposed(box, patienceMs) && looksRight(*box, compositor);
            if (box)
                box->done(MessageBoxResult::closed);
        });
        auto* content = new MessageBoxWidget1;
        content->setLanguage("English");
        content->showItemText("W2");
        QVERIFY(runMessageBox(content, &mBackdrop, QHash<QString, int>{}));
        QVERIFY(right);
    }

    void nothingBlackAroundTheSettingsWindow_data() {
        QTest::addColumn<bool>("compositor");
        QTest::addColumn<double>("scale");
        for (const auto& [name, compositor] :
             {std::pair{"no compositor", false}, {"compositor", true}, {"stopped", false}}) {
            QTest::addRow("%s, 125 %%", name) << compositor << 1.25;
            QTest::addRow("%s, 200 %%", name) << compositor << 2.0;
        }
    }
    void nothingBlackAroundTheSettingsWindow() {
        QFETCH(bool, compositor);
        QFETCH(double, scale);
        QVERIFY(runCompositor(compositor));

        mSettings.setScaleFactor(scale);
        mSettings.showCentredOn(mBackdrop);
        QVERIFY(QTest::qWaitForWindowExposed(&mSettings, patienceMs));
        QVERIFY(looksRight(mSettings, compositor));
        mSettings.hide();
    }

    /// Between its mapping and its first paint, a window shows what the display fills it with: never black.
    void nothingBlackInAWindowsFirstFrame_data() { desktops(); }
    void nothingBlackInAWindowsFirstFrame() {
        QFETCH(bool, compositor);
        QVERIFY(runCompositor(compositor));

        TabWidgetS1M1 window(nullptr, "Settings");
        window.setParent(&mBackdrop);
        window.setResizable(false);
        window.addTab(new QWidget, "System");
        window.setScaleFactor(1.25);
        const auto* frame = new FirstFrame(&window);
        window.showCentredOn(mBackdrop);
        QVERIFY(QTest::qWaitFor([frame] { return frame->seen(); }, patienceMs));
        QCOMPARE_GT(frame->darkest(), black);
        // Without blending, the display fills it with its body's colour; with it, the window may be see-through.
        if (!compositor)
            QCOMPARE(frame->offGround(Theme::band), 0);
    }

private:
    static void desktops() {
        QTest::addColumn<bool>("compositor");
        QTest::newRow("no compositor") << false;
        QTest::newRow("compositor") << true;
        QTest::newRow("stopped") << false;
    }

    bool runCompositor(bool run) {
        if (run && !mCompositor)
            mCompositor.emplace("xcompmgr", QStringList(), false);
        else if (!run)
            mCompositor.reset();
        return QTest::qWaitFor([run] { return Blending::active() == run; }, patienceMs);
    }

    QWidget mBackdrop;
    TabWidgetS1M1 mSettings{nullptr, "Settings"};
    std::optional<Daemon> mCompositor;
};

int main(int argc, char* argv[]) {
    const OwnXServer server("1280x1024x24");
    const Sandbox sandbox(argc, argv);
    const Daemon windowManager("openbox", {"--sm-disable", "--startup", "echo ready"});

    DrawnOnX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DrawnOnX11.moc"
