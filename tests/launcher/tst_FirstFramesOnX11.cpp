// The connector's first frames and the corners of a combo list, on an X server of its own with a window manager:
// without a compositor, with one, and without again. Only a compositor blends a window's transparent pixels with what
// lies behind it; without one they show black, and so does a window that nothing fills before its first paint. The
// test runs at Qt's own scale and again with QT_SCALE_FACTOR at 1.5, where the stepped corners fall differently.

#include "Blending.h"
#include "ComboBoxS1M3.h"
#include "Daemon.h"
#include "FirstFrame.h"
#include "Program.h"
#include "Sandbox.h"

#include <QAbstractItemView>
#include <QTest>

#include <optional>

namespace {

constexpr int patienceMs = Daemon::patienceMs;
constexpr int black = FirstFrame::black;

} // namespace

class FirstFramesOnX11Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // What lies behind the windows, and shows through the corners that their shapes leave out.
        mBackdrop.setWindowFlags(Qt::FramelessWindowHint);
        mBackdrop.setPalette(QPalette(Qt::white));
        mBackdrop.setAutoFillBackground(true);
        mBackdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
        mBackdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mBackdrop, patienceMs));
    }

    /// Some starts showed the connector as a black box until its first paint reached the screen.
    void nothingBlackInTheConnectorsFirstFrame_data() {
        QTest::addColumn<bool>("compositor");
        for (const auto& [name, compositor] :
             {std::pair{"no compositor", false}, {"compositor", true}, {"stopped", false}}) {
            for (int start = 1; start <= 3; ++start)
                QTest::addRow("%s, start %d", name, start) << compositor;
        }
    }
    void nothingBlackInTheConnectorsFirstFrame() {
        QFETCH(bool, compositor);
        QVERIFY(runCompositor(compositor));

        Program program({.pluggedIn = false});
        const auto* frame = new FirstFrame(&program.connector());
        program.launcher->start();
        QVERIFY(QTest::qWaitFor([frame] { return frame->seen(); }, patienceMs));
        QCOMPARE_GT(frame->darkest(), black);
    }

    /// A combo list that its style sheet rounds: neither its first frame nor, once drawn, its corners show black.
    void nothingBlackAtAComboListsCorners_data() {
        QTest::addColumn<bool>("compositor");
        QTest::newRow("no compositor") << false;
        QTest::newRow("compositor") << true;
        QTest::newRow("stopped") << false;
    }
    void nothingBlackAtAComboListsCorners() {
        QFETCH(bool, compositor);
        QVERIFY(runCompositor(compositor));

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

        // Drawn once the list's middle shows its own grey rather than what lay there before.
        int darkest = 0;
        const bool drawn = QTest::qWaitFor(
            [&] {
                const QRect place = list->geometry();
                darkest = FirstFrame::darkestIn(place.adjusted(-3, -3, 3, 3));
                const int middle = FirstFrame::darkestIn(QRect(place.center(), QSize(4, 4)));
                return middle < 128 && darkest > black;
            },
            patienceMs / 4);
        QVERIFY2(drawn, qPrintable(QString("darkest around the list %1").arg(darkest)));
        box.hidePopup();
    }

private:
    bool runCompositor(bool run) {
        if (run && !mCompositor)
            mCompositor.emplace("xcompmgr", QStringList(), false);
        else if (!run)
            mCompositor.reset();
        return QTest::qWaitFor([run] { return Blending::active() == run; }, patienceMs);
    }

    QWidget mBackdrop;
    std::optional<Daemon> mCompositor;
};

int main(int argc, char* argv[]) {
    const OwnXServer server("1280x1024x24");
    const Sandbox sandbox(argc, argv);
    const Daemon windowManager("openbox", {"--sm-disable", "--startup", "echo ready"});

    FirstFramesOnX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FirstFramesOnX11.moc"
