#include "DeviceQ91.h"
#include "LevelMeter.h"
#include "LoopbackStrip.h"
#include "Q91Program.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QSlider>
#include <QToolButton>

// A preset's load and a restore of the factory settings have the interface take other values for everything that it
// plays, of which it reports only some. What it does not report, the page no longer knows: it shows no value, keeps
// none in the workspace and sends none, in this run or the next, until the user sets it.

namespace {

/// What the interface is told, as the page's menu or the settings page tells it.
struct Recall {
    QString object;
    QString attribute;
    QString value;
};

/// A control whose value the interface does not report, its group and key, and the ids that it sets.
struct Unreported {
    QString control;
    QString group;
    QString key;
    QString ids;
};

/// Turns the wheel over a dial, or over a fader's track.
QStringList turn(Q91Program& program, const QString& control, int notches) {
    QWidget& widget = program.part(control);
    auto* track = widget.findChild<QSlider*>();
    Gestures::notches(track ? track : &widget, notches);
    return program.settle();
}

} // namespace

/// A choice or a set of buttons whose value the interface does not report, the keys of its group and the ids.
struct Unsaid {
    QString group;
    QStringList keys;
    QString ids;
    /// A button of the same strip, whose click sends the strip's values again; empty for none.
    QString strip;
};

Q_DECLARE_METATYPE(Unsaid)
Q_DECLARE_METATYPE(Recall)
Q_DECLARE_METATYPE(QList<Unreported>)

class tst_RecalledSettings : public QObject {
    Q_OBJECT

private slots:
    void whatTheInterfaceDoesNotReportIsNoLongerKnown_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Recall>("recall");
        QTest::addColumn<QList<Unreported>>("unreported");

        const QList<Unreported> mixing{
            {"PageProf/Loopback_LB12/widgetLinkedVSlider", "Loopback_LB12", "GAIN", "5[12]06"},
            {"PageProf/Mixer_AUX/widgetLinkedVSlider", "Mixer_AUX", "MixA_GAIN", "310[34]|320[34]"}};
        QList<Unreported> live = mixing;
        for (Unreported& each : live)
            each.control.replace("PageProf", "PageLive");
        live.append({"Ducking/DialThreshold", "Ducking", "Threshold", "4301"});
        const QList<Unreported> easy{{"PageTyro/Loopback_LB12/widgetLinkedVSlider", "Loopback_LB12", "GAIN", "5[12]06"},
                                     {"PageTyro/Effect/DialReverb", "Effect", "DryWet", "4408"}};
        const QList<Unreported> mobile{{"Ducking/DialThreshold", "Ducking", "Threshold", "4301"}};

        for (const char* preset : {"1", "2"}) {
            const QString load = QString("Load preset") + preset;
            QTest::addRow("Pro, %s", qPrintable(load)) << "pro" << Recall{"ConfigMenuProf", load, {}} << mixing;
            QTest::addRow("Live, %s", qPrintable(load)) << "live" << Recall{"ConfigMenuLive", load, {}} << live;
            QTest::addRow("Mobile, %s", qPrintable(load)) << "mobile" << Recall{"ConfigMenuMble", load, {}} << mobile;
            QTest::addRow("Easy, Load User%s", preset)
                << "easy" << Recall{"ConfigMenuTyro", "Load", QString("User") + preset} << easy;
        }
        QTest::newRow("Pro, factory settings") << "pro" << Recall{"SettingsDevice", "RestoreDefault", "1"} << mixing;
        QTest::newRow("Live, factory settings and presets")
            << "live" << Recall{"SettingsDevice", "RestoreDefault", "2"} << live;
        QTest::newRow("Easy, factory settings") << "easy" << Recall{"SettingsDevice", "RestoreDefault", "1"} << easy;
    }

    void whatTheInterfaceDoesNotReportIsNoLongerKnown() {
        QFETCH(QString, mode);
        QFETCH(Recall, recall);
        QFETCH(QList<Unreported>, unreported);
        Q91Program program(mode, mode == u"easy" ? QVariantMap{{"Q91/PageID", 4}} : QVariantMap{});
        program.start();
        for (const Unreported& each : unreported) {
            turn(program, each.control, -3);
            QVERIFY2(program.part<ValueControl>(each.control).isKnown(), qPrintable(each.control));
        }
        // The interface reports the microphone's gain, which it then has at its factory setting.
        program.report(0x2104, 40);
        QCOMPARE(program.stored("Input_IN1", "GAIN"), "40");

        auto& device = static_cast<DeviceQ91&>(program.window().device());
        device.in_Others_attributeChanged(recall.object, recall.attribute, recall.value);
        const QStringList afterRecall = program.settle();
        QCOMPARE(program.stored("Input_IN1", "GAIN"), "26");
        for (const Unreported& each : unreported) {
            const auto& control = program.part<ValueControl>(each.control);
            QVERIFY2(!control.isKnown(), qPrintable(each.control));
            // A key that is there, and holds no value.
            const WorkspaceStore& store = *WorkspaceSubject::mInstance.store();
            QVERIFY2(store.contains(each.group, each.key), qPrintable(each.key));
            QVERIFY2(!store.value(each.group, each.key).isValid(), qPrintable(each.key));
            QCOMPARE(withIds(afterRecall, each.ids), QStringList());
        }

        const QStringList restarted = program.restart();
        for (const Unreported& each : unreported) {
            QCOMPARE(withIds(restarted, each.ids), QStringList());
            QVERIFY2(!program.part<ValueControl>(each.control).isKnown(), qPrintable(each.control));
        }

        // The first move starts from where an unknown control is parked, and goes out: a stereo fader's with its pans
        // as they stand.
        for (const Unreported& each : unreported) {
            auto& control = program.part<ValueControl>(each.control);
            const QStringList moved = turn(program, each.control, -1);
            QVERIFY2(control.isKnown(), qPrintable(each.control));
            QVERIFY(control.value() < control.defaultValue());
            QVERIFY2(!withIds(moved, each.ids).isEmpty(), qPrintable(each.control));
        }
    }

    /// A button or a choice keeps its look, and what it carries goes out with no send of its owner, in this run or the
    /// next, until the user sets it.
    void whatTheInterfaceDoesNotReportOfAChoiceIsHeldBack_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Recall>("recall");
        QTest::addColumn<Unsaid>("unsaid");
        QStringList maps;
        for (const char* input : {"IN1", "IN2"}) {
            for (const char* source :
                 {"AUX", "BT", "OTGIN", "Playback1_2", "Playback3_4", "Playback5_6", "Playback7_8", "Playback9_10"})
                maps.append(QString(input) + source);
        }
        const Unsaid headphones{"Output_HP", {"AudioSource"}, "6402", "PageProf/Output_HP"};
        const Unsaid otg{"Output_OTGOUT", {"AudioSource"}, "6202", "PageProf/Output_OTGOUT"};
        const Unsaid ducking{"Ducking", maps, "430[56]", {}};
        QTest::newRow("Pro, headphone source") << "pro" << Recall{"ConfigMenuProf", "Load preset1", {}} << headphones;
        QTest::newRow("Pro, OTG source") << "pro" << Recall{"SettingsDevice", "RestoreDefault", "1"} << otg;
        QTest::newRow("Live, ducking maps") << "live" << Recall{"ConfigMenuLive", "Load preset2", {}} << ducking;
        // The interface tells its ducking switch to the ducking pop-up alone, and the effect types to no panel of the
        // Easy page, whose routing of the microphones follows from them.
        const Unsaid easyDucking{"ConfigMenuTyro", {"DuckingSwitch"}, "4307", {}};
        const Unsaid easyEffects{"Effect", {"NCType", "ReverbType"}, "44(07|0B)|3[1-6]0[129A]", {}};
        QTest::newRow("Easy, ducking switch") << "easy" << Recall{"ConfigMenuTyro", "Load", "User1"} << easyDucking;
        QTest::newRow("Easy, effect types") << "easy" << Recall{"SettingsDevice", "RestoreDefault", "1"} << easyEffects;
    }

    void whatTheInterfaceDoesNotReportOfAChoiceIsHeldBack() {
        QFETCH(QString, mode);
        QFETCH(Recall, recall);
        QFETCH(Unsaid, unsaid);
        Q91Program program(mode, mode == u"easy" ? QVariantMap{{"Q91/PageID", 4}} : QVariantMap{});
        program.start();
        auto& device = static_cast<DeviceQ91&>(program.window().device());
        device.in_Others_attributeChanged(recall.object, recall.attribute, recall.value);
        QCOMPARE(withIds(program.settle(), unsaid.ids), QStringList());
        const WorkspaceStore& store = *WorkspaceSubject::mInstance.store();
        for (const QString& key : unsaid.keys) {
            QVERIFY2(store.contains(unsaid.group, key), qPrintable(key));
            QVERIFY2(!store.value(unsaid.group, key).isValid(), qPrintable(key));
        }
        if (!unsaid.strip.isEmpty()) {
            QStringList sent = program.click(unsaid.strip, "MUTE");
            sent += program.click(unsaid.strip, "MUTE");
            QVERIFY(!withIds(sent, "6[24]0[34]").isEmpty());
            QCOMPARE(withIds(sent, unsaid.ids), QStringList());
        }
        QCOMPARE(withIds(program.restart(), unsaid.ids), QStringList());
    }

    void aLoopbackThatKnowsNoSourceSaysSoAndItsMetersMove_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<Recall>("recall");
        QTest::addColumn<QString>("ids");
        QTest::newRow("Pro, Load preset1")
            << "pro"
            << "PageProf/Loopback_LB12" << Recall{"ConfigMenuProf", "Load preset1", {}} << "5[1357]02";
        QTest::newRow("Live, factory settings")
            << "live"
            << "PageLive/Loopback_LB34" << Recall{"SettingsDevice", "RestoreDefault", "1"} << "5[1357]02";
        QTest::newRow("Pro, a damaged source") << "pro"
                                               << "PageProf/Loopback_LB56" << Recall{} << "5502";
    }

    /// Over the next start, a loopback whose source the interface changed without saying to what, or whose source the
    /// file holds damaged, says that it knows none and sends none. Its meters show the levels of the source that the
    /// interface starts from, Mix A, rather than none.
    void aLoopbackThatKnowsNoSourceSaysSoAndItsMetersMove() {
        QFETCH(QString, mode);
        QFETCH(QString, strip);
        QFETCH(Recall, recall);
        QFETCH(QString, ids);
        Q91Program program(mode);
        program.start();
        program.chooseSource(strip, "AUX");
        if (recall.object.isEmpty()) {
            static_cast<WorkspaceObserver&>(program.part<LoopbackStrip>(strip)).setValue(u"AudioSource", QVariant());
        } else {
            auto& device = static_cast<DeviceQ91&>(program.window().device());
            device.in_Others_attributeChanged(recall.object, recall.attribute, recall.value);
            program.settle();
        }
        const QToolButton& menu = *program.part(strip).findChild<QToolButton*>();
        if (!recall.object.isEmpty())
            QCOMPARE(menu.text(), ValueControl::unknownText);

        QCOMPARE(withIds(program.restart(), ids), QStringList());
        QCOMPARE(program.part(strip).findChild<QToolButton*>()->text(), ValueControl::unknownText);
        const auto meterTargets = [&](int level) {
            program.report(0x3115, level);
            program.report(0x3215, level);
            QList<int> targets;
            for (const LevelMeter* meter : program.part(strip).findChildren<LevelMeter*>()) {
                for (qsizetype bar = 0; bar < meter->design().columns.size(); ++bar) {
                    if (meter->design().columns[bar].kind == MeterDesign::Column::Bar)
                        targets.append(meter->bar(meter->design().columns[bar].bar).target());
                }
            }
            return targets;
        };
        QVERIFY(meterTargets(-400) != meterTargets(-100));
    }

    /// A mute that the interface plays in a mixer strip's terms, or in a strip's gain, and reports in neither: at the
    /// recall it keeps its look and holds no value, so that a start sends nothing of what it carries. The user's first
    /// move of the fader sends the gain or the terms with the mute as its button shows, and from then on the mute is
    /// known so.
    void aMuteThatTheGainCarriesGoesOutWithTheFirstMove_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Recall>("recall");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("ids");
        QTest::newRow("Pro, loopback") << "pro" << Recall{"ConfigMenuProf", "Load preset1", {}}
                                       << "PageProf/Loopback_LB12"
                                       << "MUTE"
                                       << "5[12]06";
        QTest::newRow("Live, mixer terms")
            << "live" << Recall{"ConfigMenuLive", "Load preset2", {}} << "PageLive/Mixer_AUX"
            << "MixA_MUTE"
            << "3103|3204";
        QTest::newRow("Easy, playback in the mixes")
            << "easy" << Recall{"SettingsDevice", "RestoreDefault", "1"} << "PageTyro/Mixer_PB12"
            << "MUTE"
            << "3[35]0B|3[46]0C";
    }

    void aMuteThatTheGainCarriesGoesOutWithTheFirstMove() {
        QFETCH(QString, mode);
        QFETCH(Recall, recall);
        QFETCH(QString, strip);
        QFETCH(QString, key);
        QFETCH(QString, ids);
        Q91Program program(mode, mode == u"easy" ? QVariantMap{{"Q91/PageID", 4}} : QVariantMap{});
        program.start();
        QVERIFY(!withIds(program.click(strip, "MUTE"), ids).isEmpty());
        const QString group = strip.section('/', -1);
        QCOMPARE(program.stored(group, key), "true");

        const auto recallNow = [&] {
            auto& device = static_cast<DeviceQ91&>(program.window().device());
            device.in_Others_attributeChanged(recall.object, recall.attribute, recall.value);
            return program.settle();
        };
        QCOMPARE(withIds(recallNow(), ids), QStringList());
        const WorkspaceStore& store = *WorkspaceSubject::mInstance.store();
        QVERIFY(store.contains(group, key));
        QVERIFY(!store.value(group, key).isValid());
        QVERIFY(program.isLit(strip, "MUTE"));
        QStringList moved = turn(program, strip + "/widgetLinkedVSlider", -1);
        const auto carryTheMute = [&](bool muted) {
            const QStringList carried = withIds(moved, ids);
            QVERIFY(!carried.isEmpty());
            for (const QString& term : carried)
                QVERIFY2(term.endsWith("=0") == muted, qPrintable(term));
            QCOMPARE(program.stored(group, key), muted ? "true" : "false");
        };
        carryTheMute(true);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!withIds(program.restart(), ids).isEmpty());

        // A start after the recall sends nothing of it either, and the first move then carries what the mute shows.
        recallNow();
        QCOMPARE(withIds(program.restart(), ids), QStringList());
        const bool shown = program.isLit(strip, "MUTE");
        moved = turn(program, strip + "/widgetLinkedVSlider", 1);
        carryTheMute(shown);
    }

    /// After a recall the Easy page knows neither effect type, nor so whether the microphones go through the effects:
    /// a type chosen goes out whatever was sent before the recall, and the routing only once both are known.
    void anEasyEffectTypeChosenAfterARecallGoesOut() {
        Q91Program program("easy", {{"Q91/PageID", 4}});
        program.start();
        auto& device = static_cast<DeviceQ91&>(program.window().device());
        device.in_Others_attributeChanged("ConfigMenuTyro", "Load", "User2");
        program.settle();
        const QString routing = "3[1-6]0[129A]";

        QTest::mouseClick(&program.part<QAbstractButton>("PageTyro/Effect/buttonNCOFF"), Qt::LeftButton);
        QStringList sent = program.settle();
        QCOMPARE(withIds(sent, "4407"), QStringList{"4407=0"});
        QCOMPARE(withIds(sent, routing), QStringList());

        QTest::mouseClick(&program.part<QAbstractButton>("PageTyro/Effect/buttonReverbOFF"), Qt::LeftButton);
        sent = program.settle();
        QCOMPARE(withIds(sent, "440B"), QStringList{"440B=1"});
        QVERIFY(!withIds(sent, routing).isEmpty());
    }

    /// The interface reports the compressor, its slope before its automatic gain: no gain is worked out from the slope
    /// meanwhile and sent over the preset's.
    void aRecalledCompressorIsNotGivenAWorkedOutGain() {
        Q91Program program("live");
        program.start();
        program.report(0x4607, 1);
        program.report(0x4602, -20);
        QCOMPARE(program.stored("Compressor", "GainAuto"), "true");
        auto& device = static_cast<DeviceQ91&>(program.window().device());
        device.in_Others_attributeChanged("ConfigMenuLive", "Load preset1", {});
        QCOMPARE(withIds(program.settle(), "4606"), QStringList());
        QCOMPARE(program.stored("Compressor", "GainAuto"), "false");
    }
};

QCC_TEST_MAIN(tst_RecalledSettings)
#include "tst_RecalledSettings.moc"
