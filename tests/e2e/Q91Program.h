#pragma once

#include "ButtonBlock.h"
#include "ComboGestures.h"
#include "ConsoleProgram.h"
#include "Gestures.h"
#include "MainWindow_Q91.h"
#include "ValueControl.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

/// The program on a simulated Q91, and the user's hand on its window. Widgets go by their paths, as in part().
class Q91Program : public ConsoleProgram {
public:
    /// The mode is named as in QCC_SIMULATE. With a state file, the interface outlasts a restart().
    explicit Q91Program(const QString& mode, const QVariantMap& settings = {}, const QString& stateFile = {})
        : ConsoleProgram(setupOf(mode, stateFile), settings) {}

    QAbstractButton& button(const QString& strip, const QString& name) {
        for (const ButtonBlock* block : part(strip).findChildren<ButtonBlock*>()) {
            if (block->button(name))
                return *block->button(name);
        }
        return part<QAbstractButton>(strip + '/' + name);
    }

    bool isLit(const QString& strip, const QString& name) {
        const QList<ButtonBlock*> blocks = part(strip).findChildren<ButtonBlock*>();
        return std::any_of(blocks.begin(), blocks.end(), [&name](const auto* block) { return block->isOn(name); });
    }

    bool isCovered(const QString& strip) { return !part(strip + "/widgetOverlay").isHidden(); }

    /// The value of a dial or a fader.
    float value(const QString& control) { return part<ValueControl>(control).value(); }

    // Each of these returns what was sent.

    QStringList click(const QString& strip, const QString& name) {
        QTest::mouseClick(&button(strip, name), Qt::LeftButton);
        return settle();
    }

    /// For a button that also opens a pop-up, and so waits to see whether a second click follows.
    QStringList clickPopupButton(const QString& strip, const QString& name, Qt::MouseButton mouseButton) {
        bool announced = false;
        const QObject listener;
        QObject::connect(&part<StripBase>(strip), &StripBase::attributeChanged, &listener, [&] { announced = true; });
        QTest::mouseClick(&button(strip, name), mouseButton);
        await([&] { return announced; });
        return settle();
    }

    QStringList turn(const QString& control, int notches) {
        Gestures::notches(&part(control), notches);
        return settle();
    }

    QStringList type(const QString& fader, const QString& gain) {
        Gestures::enter(part(fader).findChild<QLineEdit*>(), gain);
        return settle();
    }

    QStringList chooseSource(const QString& strip, const QString& source) {
        for (QAction* entry : part(strip).findChild<QToolButton*>()->menu()->findChildren<QAction*>()) {
            if (entry->text() == source)
                entry->trigger();
        }
        return settle();
    }

    /// Opens the settings window on a tab, counted from 0.
    QWidget& openSettings(int tab = 0) {
        Children::click(*part<QStackedWidget>("stackedWidget").currentWidget(), "buttonSettings");
        QWidget& settings = part("Settings");
        QTest::mouseClick(settings.findChild<QButtonGroup*>()->button(tab), Qt::LeftButton);
        return settings;
    }

    /// Chooses the entry with that text, in whichever drop-down of a settings page has it.
    QStringList chooseSetting(const QString& page, const QString& text) {
        for (QComboBox* box : part(page).findChildren<QComboBox*>()) {
            if (const int row = box->findText(text); row >= 0) {
                Gestures::choose(box, row);
                return settle();
            }
        }
        qFatal("No drop-down offers %s", qPrintable(text));
    }

    /// The mode is changed on the device itself.
    QStringList switchMode(SimulationSetup::Mode mode) {
        simulation->turnKnob(0x1101, mode);
        return settle();
    }

private:
    static SimulationSetup setupOf(const QString& mode, const QString& stateFile) {
        SimulationSetup setup = SimulationSetup::named(mode).value();
        setup.streamsMeters = false;
        setup.stateFile = stateFile;
        return setup;
    }
};

/// Those of the commands whose id matches a pattern such as "9[1-A]..".
inline QStringList withIds(const QStringList& commands, const QString& pattern) {
    return commands.filter(QRegularExpression("^(" + pattern + ")="));
}
