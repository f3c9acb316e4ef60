#include "BareConsole.h"
#include "Benchmark.h"
#include "Children.h"
#include "Gestures.h"
#include "LiveConsole.h"
#include "MainWindow_Base.h"
#include "Q91LivePage.h"
#include "ValueControl.h"
#include "WorkspaceSubject.h"

#include <QSlider>
#include <QTest>
#include <QWindow>

#include <future>
#include <thread>

using namespace std::chrono_literals;

namespace {

/// A hand on the mouse. From another thread its events join the window system's queue, so like real ones they have
/// to wait for whatever the GUI thread is busy with.
class Mouse {
public:
    explicit Mouse(QWindow* window) : mWindow(window), mWindowOrigin(window->position()) {}

    void send(QEvent::Type type, QPoint position) const {
        const Qt::MouseButton cause = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        qt_handleMouseEvent(mWindow, position, mWindowOrigin + position, held, cause, type, Qt::NoModifier, 0);
    }

private:
    QWindow* mWindow;
    QPoint mWindowOrigin;
};

/// Drags a fader up and down. Returns the milliseconds from each move to the last report that it caused.
QList<double> drag(const Mouse& mouse, QPoint handle, const TimedPlatform& platform) {
    constexpr int moves = 2000;
    constexpr int movesPerStroke = 10;
    constexpr int pixelsPerMove = 8;
    // About the pace of a common mouse, and out of step with the meters.
    constexpr auto pause = 7300us;

    QList<double> times;
    mouse.send(QEvent::MouseButtonPress, handle);
    for (int move = 0; move < moves; ++move) {
        handle.ry() += move / movesPerStroke % 2 == 0 ? pixelsPerMove : -pixelsPerMove;
        const auto moved = TimedPlatform::Clock::now();
        mouse.send(QEvent::MouseMove, handle);
        do
            std::this_thread::sleep_for(pause);
        while (platform.lastMixerWrite() < moved && TimedPlatform::Clock::now() - moved < 5s);
        if (platform.lastMixerWrite() < moved)
            qFatal("Move %d of the fader sent nothing", move);
        times.append(std::chrono::duration<double, std::milli>(platform.lastMixerWrite() - moved).count());
    }
    mouse.send(QEvent::MouseButtonRelease, handle);
    return times;
}

const Benchmark fader("fader", [] {
    const LiveConsole console;
    auto* control = Children::named<ValueControl>(console.page().mixAux, "widgetLinkedVSlider");
    const QSlider* slider = control->findChild<QSlider*>();
    control->setValue((control->minimum() + control->maximum()) / 2);
    const QPoint handle = slider->mapTo(&console.window(), slider->rect().center());

    auto dragging = std::async(std::launch::async, drag, Mouse(console.window().windowHandle()), handle,
                               std::cref(console.platform()));
    Measure::await([&dragging] { return dragging.wait_for(0s) == std::future_status::ready; });
    const QList<double> times = dragging.get();
    Measure::report("fader.to_write_median", Measure::median(times), "ms");
    Measure::report("fader.to_write_p99", Measure::percentile(times, 99), "ms");
});

void openWorkspace(const QString& name) {
    if (!WorkspaceSubject::mInstance.modifyWorkspace(name, WorkspaceSubject::preferredPreprocessing()))
        qFatal("Cannot open the workspace %s", qPrintable(name));
}

void turnEveryControl(const QWidget& page, int notches) {
    for (ValueControl* control : page.findChildren<ValueControl*>()) {
        QWidget* slider = control->findChild<QSlider*>();
        Gestures::notches(slider ? slider : control, notches);
    }
}

const Benchmark workspace("workspace", [] {
    const LiveConsole console;
    const QStringList names{WorkspaceSubject::mInstance.openWorkspaceName(), "Other"};
    openWorkspace(names.last());
    turnEveryControl(console.page(), -3);

    const auto openNext = [&names](int step) { openWorkspace(names[step % 2]); };
    Measure::report("workspace.open", Measure::medianStepTime(40, openNext), "ms");
});

/// Tells at which width a window was last painted.
class PaintedWidth : public QObject {
public:
    explicit PaintedWidth(QWidget& window) { window.installEventFilter(this); }

    int value = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            value = static_cast<QWidget*>(watched)->width();
        return false;
    }
};

/// Drags a window's edge. Each new width comes from the X server, as it does under a window manager.
double resizeStepTime(QWidget& window, int pixelsPerStep) {
    constexpr int steps = 60;
    const PaintedWidth painted(window);
    return Measure::medianStepTime(steps, [&](int) {
        const int width = window.width() + pixelsPerStep;
        window.windowHandle()->resize(width, window.height());
        Measure::await([&] { return painted.value == width; });
    });
}

// A page fixes the window's height. Growing costs more than shrinking, because Qt then needs new memory to paint into.
const Benchmark resize("resize", [] {
    constexpr int pixelsPerStep = 7;

    auto console = std::make_unique<LiveConsole>();
    BareConsole floor(console->window().size(), console->visibleBarCount());
    const double wider = resizeStepTime(console->window(), pixelsPerStep);
    const double narrower = resizeStepTime(console->window(), -pixelsPerStep);
    console.reset();

    Measure::show(floor);
    Measure::reportAgainstFloor("resize.wider", wider, resizeStepTime(floor, pixelsPerStep), "ms");
    Measure::reportAgainstFloor("resize.narrower", narrower, resizeStepTime(floor, -pixelsPerStep), "ms");
});

} // namespace
