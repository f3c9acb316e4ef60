#include "ButtonBlock.h"
#include "PageProgram.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QAction>

#include <map>
#include <memory>
#include <set>

// Every key of every page's first workspace, damaged in turn, against an interface that holds other values than the
// workspace's. The ids that a key drives are found by trying two good values of it, so the test grows with the
// workspaces: nothing here names a key.

namespace {

/// What the Q91 is told to report its state with, as a start does after its load.
constexpr quint16 synchronise = 0x1126;

const QStringList pages{"pro", "live", "easy", "mobile"};

/// The pages that this run tries: the one that QCC_TEST_PAGE names, or all.
QStringList pagesTried() {
    const QString named = qEnvironmentVariable("QCC_TEST_PAGE");
    return named.isEmpty() ? pages : QStringList{named};
}

/// What a damaged value is written as: a text that is no value of any kind, and what Qt writes for an empty one.
QVariant damage(const QString& name) {
    return name == u"abc" ? QVariant(name) : QVariant();
}

using Values = std::map<quint16, qint32>;

Values parsed(const QStringList& commands) {
    Values values;
    for (const QString& command : commands)
        values[command.section('=', 0, 0).toUShort(nullptr, 16)] = command.section('=', 1).toInt();
    return values;
}

QString listed(const Values& values) {
    QStringList texts;
    for (const auto& [id, value] : values)
        texts.append(Simulation::text(id, value));
    return texts.join(", ");
}

/// Words that a value of a text key may be: those that the workspace holds anywhere, and those that its keeper's
/// buttons and menus offer.
QStringList wordsNear(const WorkspaceContent& content, QWidget* keeper) {
    QStringList words;
    for (const QAbstractButton* button : keeper->findChildren<QAbstractButton*>())
        words.append(button->text());
    for (const QAction* action : keeper->findChildren<QAction*>())
        words.append(action->text());
    for (const QVariantMap& group : content) {
        for (const QVariant& value : group) {
            if (value.typeId() == QMetaType::QString)
                words.append(value.toString());
        }
    }
    words.removeAll({});
    words.removeDuplicates();
    return words;
}

/// Other good values than the first workspace's, in the order in which they are tried.
QVariantList othersThan(const QVariant& value, const QStringList& words) {
    const QString text = value.toString();
    if (value.typeId() == QMetaType::Bool || text == u"true" || text == u"false")
        return {QVariant(!(value.toBool() || text == u"true"))};
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList) {
        const QStringList items = value.toStringList();
        return {QVariant(items.mid(1)), QVariant(items + QStringList{"AUX"})};
    }
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (isNumber)
        return {number - 6, number + 6, number - 0.5};
    if (text.contains('|')) {
        QVariantList others;
        const QStringList fields = text.split('|');
        for (qsizetype field = 0; field < fields.size(); ++field) {
            for (const int step : {1, -1}) {
                QStringList changed = fields;
                changed[field] = QString::number(fields[field].toDouble() + step);
                others.append(changed.join('|'));
            }
        }
        return others;
    }
    // A name drives nothing, and a choice is driven by the first few words already.
    constexpr int wordsTried = 6;
    QVariantList others;
    for (const QString& word : words) {
        if (word != text && others.size() < wordsTried)
            others.append(word);
    }
    return others;
}

/// The mute of the strip, as a user clicks it: the first visible one.
std::optional<std::pair<ButtonBlock*, QString>> muteOf(QWidget* keeper) {
    for (ButtonBlock* block : keeper->findChildren<ButtonBlock*>()) {
        for (const QString& name : block->buttonNames()) {
            if (name.startsWith(u"MUTE") && block->button(name)->isVisible())
                return std::pair{block, name};
        }
    }
    return std::nullopt;
}

/// One page's program, kept from row to row of that page.
struct PageUnderTest {
    explicit PageUnderTest(const QString& name) : page(name), program(name) {
        for (const auto& [id, value] : parsed(program.startFully()))
            ids.insert(id);
        fresh = program.store().content();
        fresh.remove("ConfigFileHeader");
    }

    /// Loads the group, as opening the workspace does, and returns what the interface holds then.
    Values load(WorkspaceObserver& keeper, const QString& group, const QString& key, const QVariant& value) {
        program.store().setValue(group, key, value);
        keeper.loadSettings();
        for (const auto& [id, value] : parsed(program.settle()))
            ids.insert(id);
        return held();
    }

    /// What the interface holds of every id that the page has sent.
    Values held() const {
        Values values;
        for (const quint16 id : ids)
            values[id] = program.simulation->value(id);
        return values;
    }

    /// The group as it was, and the interface with it.
    void restore(WorkspaceObserver& keeper, const QString& group) {
        for (const auto& [key, value] : fresh.value(group).asKeyValueRange())
            program.store().setValue(group, key, value);
        keeper.loadSettings();
        program.settle();
    }

    /// The ids that the key drives, with what the interface holds for each under another good value than the
    /// workspace's; empty when no good value changes anything. A value that the key does not take may still change
    /// something, to what a value of no meaning gives, and so do the others of its like: the value chosen is one
    /// that gives what no other gives.
    Values driven(WorkspaceObserver& keeper, const QString& group, const QString& key) {
        // Every row leaves the page as the first workspace has it.
        const QVariant value = fresh.value(group).value(key);
        const Values before = held();
        QList<Values> changes;
        for (const QVariant& other : othersThan(value, wordsNear(fresh, dynamic_cast<QWidget*>(&keeper)))) {
            const Values after = load(keeper, group, key, other);
            restore(keeper, group);
            Values differing;
            for (const auto& [id, held] : after) {
                if (!before.contains(id) || before.at(id) != held)
                    differing[id] = held;
            }
            if (!differing.empty())
                changes.append(differing);
        }
        for (const Values& change : std::as_const(changes)) {
            if (changes.count(change) == 1)
                return change;
        }
        return changes.value(0);
    }

    /// What driven() finds, once for both damaged values of a key.
    const Values& probesOf(WorkspaceObserver& keeper, const QString& group, const QString& key) {
        const QString path = group + '/' + key;
        if (!probes.contains(path))
            probes[path] = driven(keeper, group, key);
        return probes[path];
    }

    QString page;
    PageProgram program;
    WorkspaceContent fresh;
    /// Every id that the page has sent.
    std::set<quint16> ids;
    std::map<QString, Values> probes;
};

std::unique_ptr<PageUnderTest> current;

PageUnderTest& pageUnderTest(const QString& page) {
    if (!current || current->page != page) {
        current.reset();
        current = std::make_unique<PageUnderTest>(page);
    }
    return *current;
}

} // namespace

class tst_EveryKey : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { current.reset(); }

    void aDamagedKeyLeavesTheInterfaceItsOwn_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("damaged");
        const QStringList tried = pagesTried();
        for (const QString& page : tried) {
            QVERIFY2(pages.contains(page), qPrintable("no page " + page));
            const WorkspaceContent fresh = pageUnderTest(page).fresh;
            for (const auto& [group, values] : fresh.asKeyValueRange()) {
                for (const QString& key : values.keys()) {
                    for (const char* damaged : {"abc", "@Invalid()"}) {
                        QTest::addRow("%s %s/%s=%s", qPrintable(page), qPrintable(group), qPrintable(key), damaged)
                            << page << group << key << damaged;
                    }
                }
            }
        }
    }

    /// The interface holds for each id what another good value of the key would have given it, and the controls stand
    /// where the workspace's own value put them. A load of the damaged key, and the report that follows it at a
    /// start, must leave the interface as it was; so must the mute of the strip turned on and off again, but for the
    /// silence that the mute itself is.
    void aDamagedKeyLeavesTheInterfaceItsOwn() {
        QFETCH(QString, page);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, damaged);
        PageUnderTest& tested = pageUnderTest(page);
        PageProgram& program = tested.program;
        WorkspaceObserver* keeper = program.keeperOf(group);
        QVERIFY2(keeper, qPrintable(group));

        const Values probes = tested.probesOf(*keeper, group, key);
        if (probes.empty())
            return;

        for (const auto& [id, probe] : probes)
            program.window().device().sendFrame({id, probe});
        program.store().setValue(group, key, damage(damaged));
        keeper->loadSettings();
        program.settle();
        program.window().device().sendFrame({synchronise, 1});
        program.settle();

        Values atStart;
        for (const auto& [id, probe] : probes) {
            if (program.simulation->value(id) != probe)
                atStart[id] = program.simulation->value(id);
        }

        Values afterMute;
        const auto mute = muteOf(dynamic_cast<QWidget*>(keeper));
        if (mute && !key.contains(u"MUTE")) {
            mute->first->setClicked(mute->second, true);
            for (const auto& [id, value] : parsed(program.settle())) {
                if (probes.contains(id) && value != probes.at(id) && value != 0)
                    afterMute[id] = value;
            }
            mute->first->setClicked(mute->second, false);
            for (const auto& [id, value] : parsed(program.settle())) {
                if (probes.contains(id) && value != probes.at(id))
                    afterMute[id] = value;
            }
        }
        tested.restore(*keeper, group);

        QVERIFY2(atStart.empty(),
                 qPrintable("at the start " + listed(atStart) + " where the interface held " + listed(probes)));
        QVERIFY2(afterMute.empty(),
                 qPrintable("after the mute " + listed(afterMute) + " where the interface held " + listed(probes)));
    }
};

QCC_TEST_MAIN(tst_EveryKey)
#include "tst_EveryKey.moc"
