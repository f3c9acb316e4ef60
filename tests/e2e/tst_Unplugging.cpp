#include "ButtonBlock.h"
#include "ComboBoxS1M1.h"
#include "ComboBoxS1M1_ItemS1M1.h"
#include "Dial.h"
#include "FileDialogs.h"
#include "Gestures.h"
#include "HeldMouse.h"
#include "PageProgram.h"
#include "Sanitizers.h"
#include "TestMain.h"
#include "Unplugging.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <malloc.h>

using Action = std::function<void(PageProgram&)>;

namespace {

ComboBoxS1M1& workspaceList(PageProgram& program) {
    return *program.page().findChild<ComboBoxS1M1*>();
}

void trigger(const QWidget& owner, const QString& text) {
    for (QAction* action : owner.findChildren<QAction*>()) {
        if (action->text() == text)
            return action->trigger();
    }
    qFatal("No menu offers %s", qPrintable(text));
}

QAbstractButton* buttonWithText(const QWidget& owner, const QString& text) {
    for (QAbstractButton* button : owner.findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return button;
    }
    qFatal("No button reads %s", qPrintable(text));
}

/// Does something more, once whatever is being opened runs its event loop.
void inModal(const std::function<void(QWidget&)>& action) {
    QTimer::singleShot(0, [action] { action(*QApplication::activeModalWidget()); });
}

void askToDelete(PageProgram& program) {
    emit workspaceList(program).findChildren<ComboBoxS1M1_ItemS1M1*>().last()->deleteClicked(
        workspaceList(program).currentText());
}

void askToOverwrite(PageProgram& program) {
    const QString name = workspaceList(program).currentText();
    workspaceList(program).setSaveAsClicked();
    Gestures::enter(&workspaceList(program), name);
}

void askForImportFile(PageProgram& program) {
    inModal([](QWidget& box) { Children::click(box, "buttonFile"); });
    workspaceList(program).setImportClicked();
}

void askForFactoryReset(PageProgram& program) {
    Children::click(program.page(), "buttonSettings");
    buttonWithText(program.part("Settings"), "Reset")->click();
}

/// While it listens the gain is at 0 dB, which the workspace must not be left with.
void measureGain(PageProgram& program) {
    inModal([](QWidget& dialog) { Children::click(dialog, "buttonStart"); });
    for (ButtonBlock* block : Children::named(program.page(), "Input_IN1")->findChildren<ButtonBlock*>()) {
        if (block->button("AUTO"))
            QTest::mouseClick(block->button("AUTO"), Qt::LeftButton);
    }
}

void askForFilterFile(PageProgram& program) {
    program.showPopups();
    trigger(program.part("EQ_HP"), "Import Filters");
}

/// The notice that a file changes nothing, after the dialog has closed.
void importAnUnusableFilterFile(PageProgram& program) {
    static const QTemporaryDir folder;
    QFile file(folder.filePath("filters.txt"));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write("Preamp: -6,3 dB\nFilter 1: ON PK Fc 100 Hz Gain 6.7 dB Q 1") < 0)
        qFatal("Cannot write %s", qPrintable(file.fileName()));
    file.close();
    program.showPopups();
    FileDialogs::choose(file.fileName(), [&program] { trigger(program.part("EQ_HP"), "Import Filters"); });
}

/// What the heap holds in use, in bytes: unlike the resident memory, it does not move as pages go back to the system.
qint64 heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks) + qint64(heap.hblkhd);
}

void openSourceMenu(PageProgram& program) {
    QTest::mouseClick(Children::named(program.page(), "Output_HP")->findChild<QToolButton*>(), Qt::LeftButton);
}

} // namespace

class tst_Unplugging : public QObject {
    Q_OBJECT

private slots:
    void underADialog_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("dialog");
        QTest::addColumn<Action>("open");
        const auto row = [](const char* name, const char* page, const char* dialog, const Action& open) {
            QTest::newRow(name) << page << QByteArray(dialog) << open;
        };
        row("workspace list", "pro", "QComboBoxPrivateContainer",
            [](PageProgram& program) { workspaceList(program).showPopup(); });
        row("source menu", "pro", "QMenu", openSourceMenu);
        row("delete", "pro", "MessageBoxS3M1", askToDelete);
        row("overwrite", "pro", "MessageBoxS3M1", askToOverwrite);
        row("file dialog over import", "pro", "QFileDialog", askForImportFile);
        row("export", "pro", "QFileDialog", [](PageProgram& program) { workspaceList(program).setExportClicked(); });
        row("factory reset over settings", "pro", "MessageBoxS3M1", askForFactoryReset);
        row("auto gain", "pro", "AutoGainS1M1", measureGain);
        row("filter file over pop-ups", "pro", "QFileDialog", askForFilterFile);
        row("notice of a filter file", "pro", "MessageBoxS3M1", importAnUnusableFilterFile);
        row("J35 auto gain", "j35", "AutoGainS1M1", measureGain);
        row("J35 filter file over pop-ups", "j35", "QFileDialog", askForFilterFile);
    }

    void underADialog() {
        QFETCH(QString, page);
        QFETCH(QByteArray, dialog);
        QFETCH(Action, open);
        PageProgram& program = runningOn(page);
        Gestures::notches(Children::named(program.page(), "Input_IN1")->findChild<Dial*>(), 1);
        const Unplugging unplugging(program);

        QTimer watch;
        watch.callOnTimeout([&] {
            for (const QWidget* front : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
                if (front && front->inherits(dialog))
                    program.simulation->unplug();
            }
        });
        watch.start(1);
        open(program);
        unplugging.verifyOrderlyEnd();
        watch.stop();
        unplugging.verifyReturn();
    }

    void duringADrag_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::newRow("J35 fader") << "j35"
                                   << "Mixer_PB12"
                                   << "widgetLinkedVSlider"
                                   << "MixA_GAIN";
        QTest::newRow("dial") << "live"
                              << "Input_IN1"
                              << "widgetDial"
                              << "GAIN";
        QTest::newRow("fader") << "live"
                               << "Mixer_AUX"
                               << "widgetLinkedVSlider"
                               << "MixA_GAIN";
    }

    void duringADrag() {
        QFETCH(QString, page);
        QFETCH(QString, strip);
        QFETCH(QString, control);
        QFETCH(QString, key);
        PageProgram& program = runningOn(page);
        auto& dragged = program.part<ValueControl>(program.page().objectName() + '/' + strip + '/' + control);
        HeldMouse mouse(dragged);
        mouse.moveTo(15);
        const QString before = program.stored(strip, key);

        // The window has not noticed yet, and takes a step that the device never gets.
        std::optional<Unplugging> unplugging;
        connect(&dragged, &ValueControl::valueChanged, this, [&] { unplugging.emplace(program); });
        program.simulation->unplug();
        mouse.moveTo(30);
        QVERIFY(unplugging && program.stored(strip, key) != before);

        unplugging->verifyOrderlyEnd();
        QTest::mouseRelease(program.connector().windowHandle(), Qt::LeftButton);
        unplugging->verifyReturn();
    }

    void aFailedWriteIsAPulledCable() {
        PageProgram& program = runningOn("live");
        auto* dial = Children::named(program.page(), "Input_IN1")->findChild<Dial*>();
        program.simulation->setConduct(SimulatedInterface::Conduct::WritesFail);
        // The window has not heard of it yet, and keeps the change that the device never gets.
        Gestures::notches(dial, 1);
        const Unplugging unplugging(program);
        QTRY_VERIFY_WITH_TIMEOUT(program.connector().isVisible(), 1000);
        unplugging.verifyOrderlyEnd();

        // The next window fails in the same way, and the one after finds the device mended.
        program.await([&] { return program.connector().mainWindow(); });
        program.await([&] { return !program.connector().mainWindow(); });
        Unplugging::verifyConnectorAlone(program);
        program.simulation->setConduct(SimulatedInterface::Conduct::Normal);
        unplugging.verifyReturn();
        Gestures::notches(Children::named(program.page(), "Input_IN1")->findChild<Dial*>(), 1);
        QCOMPARE(program.settle().filter(QRegularExpression("^2104=")).size(), 1);
    }

    /// Whatever Qt makes once for all, a window leaves nothing of its own behind at its end: a console that is
    /// unplugged and plugged in again for days keeps the heap that it had. Each window of this page used to leave some
    /// 20 kB in the style sheets' cache, so that 40 reconnections left nearly 1 MB.
    void reconnectionsLeaveTheHeapAsItWas() {
        if (isSanitized())
            QSKIP("The sanitizers' heap is not the program's");
        PageProgram& program = runningOn("live");
        const auto reconnect = [&program](int times) {
            for (int i = 0; i < times; ++i) {
                program.simulation->unplug();
                program.await([&program] { return !program.connector().mainWindow(); });
                program.simulation->plugIn();
                program.awaitWindow();
                program.settle();
            }
        };
        // The first ones fill what is made once for all.
        reconnect(5);
        const qint64 before = heapInUse();
        reconnect(40);
        qInfo("The heap grew by %lld bytes", heapInUse() - before);
        QCOMPARE_LT(heapInUse() - before, 300'000);
    }

    void cleanupTestCase() { mProgram.reset(); }

private:
    /// Every case ends with a new window, with which the next one can begin.
    PageProgram& runningOn(const QString& page) {
        if (std::exchange(mPage, page) != page || !mProgram->isConnected()) {
            mProgram.emplace(page);
            mProgram->start();
        }
        return *mProgram;
    }

    QString mPage;
    std::optional<PageProgram> mProgram;
};

QCC_TEST_MAIN(tst_Unplugging)
#include "tst_Unplugging.moc"
