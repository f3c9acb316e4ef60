#include "ButtonBlock.h"
#include "PageProgram.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QAction>

#include <map>
#include <set>
#include <utility>

// Every key of every page's first workspace, damaged in turn, against an interface that holds other values than the
// workspace's: in the group as it is new and, where that makes a difference, in the group engaged. The ids that a key
// drives are found by trying two good values of it in that state, so the test grows with the workspaces: nothing here
// names a key.

namespace {

/// What the Q91 is told to report its state with, as a start does after its load.
constexpr quint16 synchronise = 0x1126;

const QStringList pages{"pro", "live", "easy", "mobile"};

/// The pages that this run tries: the one that QCC_TEST_PAGE names, or all.
QStringList pagesTried() {
    const QString named = qEnvironmentVariable("QCC_TEST_PAGE");
    return named.isEmpty() ? pages : QStringList{named};
}

/// Which of a page's rows this run tries: with QCC_TEST_SHARE "k/n", every n-th row from the k-th, so that n runs try
/// them all between them; otherwise every row.
struct Share {
    qsizetype first = 0;
    qsizetype every = 1;

    static Share named() {
        const QStringList parts = qEnvironmentVariable("QCC_TEST_SHARE").split(u'/');
        bool isNumber = false;
        bool isCount = false;
        const qsizetype which = parts.first().toLongLong(&isNumber);
        const qsizetype count = parts.last().toLongLong(&isCount);
        if (parts.size() != 2 || !isNumber || !isCount || which < 1 || which > count)
            return {};
        return {which - 1, count};
    }

    bool holds(qsizetype row) const { return row % every == first; }
};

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

    /// The group as it is new, or engaged.
    QVariantMap stateOf(const QString& group, bool engaged) const {
        return PageProgram::statesOf(fresh.value(group)).value(engaged ? 1 : 0);
    }

    /// Loads the group, as opening the workspace does, and returns what the interface holds then.
    Values load(WorkspaceObserver& keeper, const QString& group, const QString& key, const QVariant& value) {
        program.store().setValue(group, key, value);
        keeper.loadSettings();
        settle();
        return held();
    }

    /// Lets the program settle, and notes the ids that it sent.
    void settle() {
        for (const auto& [id, value] : parsed(program.settle()))
            ids.insert(id);
    }

    /// What the interface holds of every id that the page has sent.
    Values held() const {
        Values values;
        for (const quint16 id : ids)
            values[id] = program.simulation->value(id);
        return values;
    }

    /// The group in the state, and the interface with it.
    void restore(WorkspaceObserver& keeper, const QString& group, const QVariantMap& state) {
        for (const auto& [key, value] : state.asKeyValueRange())
            program.store().setValue(group, key, value);
        keeper.loadSettings();
        settle();
    }

    /// The ids that the key drives in the state that the group is in, with what the interface holds for each under
    /// another good value than the state's; empty when no good value changes anything. A value that the key does not
    /// take may still change something, to what a value of no meaning gives, and so do the others of its like: the
    /// value chosen is one that gives what no other gives.
    Values driven(WorkspaceObserver& keeper, const QString& group, const QString& key, const QVariantMap& state) {
        const QVariant value = state.value(key);
        const Values before = held();
        QList<Values> changes;
        for (const QVariant& other : othersThan(value, wordsNear(fresh, dynamic_cast<QWidget*>(&keeper)))) {
            const Values after = load(keeper, group, key, other);
            restore(keeper, group, state);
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

    /// What driven() finds, once for both damaged values of a key in a state.
    const Values& probesOf(WorkspaceObserver& keeper, const QString& group, const QString& key, bool engaged) {
        const QString path = group + '/' + key + (engaged ? " engaged" : "");
        if (!probes.contains(path))
            probes[path] = driven(keeper, group, key, stateOf(group, engaged));
        return probes[path];
    }

    QString page;
    PageProgram program;
    WorkspaceContent fresh;
    /// Every id that the page has sent.
    std::set<quint16> ids;
    std::map<QString, Values> probes;
};

/// The page in hand, made when first asked for and ended with the test case. A program that only lists the rows ends
/// without that, and leaves it to the system: it must not outlive the services that it uses.
PageUnderTest* current = nullptr;

PageUnderTest& pageUnderTest(const QString& page) {
    if (!current || current->page != page) {
        delete std::exchange(current, nullptr);
        current = new PageUnderTest(page);
    }
    return *current;
}

} // namespace

class tst_EveryKey : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { delete std::exchange(current, nullptr); }

    void aDamagedKeyLeavesTheInterfaceItsOwn_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("engaged");
        QTest::addColumn<QString>("damaged");
        const QStringList tried = pagesTried();
        const Share share = Share::named();
        qsizetype row = 0;
        for (const QString& page : tried) {
            QVERIFY2(pages.contains(page), qPrintable("no page " + page));
            const WorkspaceContent fresh = pageUnderTest(page).fresh;
            for (const auto& [group, values] : fresh.asKeyValueRange()) {
                const QList<QVariantMap> states = PageProgram::statesOf(values);
                for (const bool engaged : {false, true}) {
                    if (engaged && states.size() == 1)
                        continue;
                    for (const QString& key : values.keys()) {
                        for (const char* damaged : {"abc", "@Invalid()"}) {
                            if (!share.holds(row++))
                                continue;
                            QTest::addRow("%s %s%s/%s=%s", qPrintable(page), engaged ? "engaged " : "",
                                          qPrintable(group), qPrintable(key), damaged)
                                << page << group << key << engaged << damaged;
                        }
                    }
                }
            }
        }
    }

    /// The interface holds for each id what another good value of the key would have given it, and the controls stand
    /// where the state's own value put them. A load of the damaged key, and then the report that follows it at a
    /// start, must leave the interface as it was; so must the mute of the strip turned on and off again, but for the
    /// silence that the mute itself is, and a load of what the workspace holds by then, as the next start reads it.
    /// Every row leaves the page as the first workspace has it.
    void aDamagedKeyLeavesTheInterfaceItsOwn() {
        QFETCH(QString, page);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(bool, engaged);
        QFETCH(QString, damaged);
        PageUnderTest& tested = pageUnderTest(page);
        PageProgram& program = tested.program;
        WorkspaceObserver* keeper = program.keeperOf(group);
        QVERIFY2(keeper, qPrintable(group));

        if (engaged)
            tested.restore(*keeper, group, tested.stateOf(group, true));
        const Values probes = tested.probesOf(*keeper, group, key, engaged);
        if (probes.empty()) {
            if (engaged)
                tested.restore(*keeper, group, tested.fresh.value(group));
            return;
        }

        for (const auto& [id, probe] : probes)
            program.window().device().sendFrame({id, probe});
        const auto changed = [&] {
            Values values;
            for (const auto& [id, probe] : probes) {
                if (program.simulation->value(id) != probe)
                    values[id] = program.simulation->value(id);
            }
            return values;
        };
        program.store().setValue(group, key, damage(damaged));
        keeper->loadSettings();
        program.settle();
        // Looked at before the report too, which brings in what a value that the load sent may have been worked out
        // from, and so can set that value right again.
        const Values afterLoad = changed();
        program.window().device().sendFrame({synchronise, 1});
        program.settle();
        const Values atStart = changed();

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
        // What the workspace holds by now is what the next start reads, and its load sends nothing of the key either.
        Values atNextStart;
        keeper->loadSettings();
        for (const auto& [id, value] : parsed(program.settle())) {
            if (probes.contains(id) && value != probes.at(id))
                atNextStart[id] = value;
        }
        tested.restore(*keeper, group, tested.fresh.value(group));

        QVERIFY2(afterLoad.empty(),
                 qPrintable("after the load " + listed(afterLoad) + " where the interface held " + listed(probes)));
        QVERIFY2(atStart.empty(),
                 qPrintable("at the start " + listed(atStart) + " where the interface held " + listed(probes)));
        QVERIFY2(afterMute.empty(),
                 qPrintable("after the mute " + listed(afterMute) + " where the interface held " + listed(probes)));
        QVERIFY2(atNextStart.empty(), qPrintable("at the next start " + listed(atNextStart) +
                                                 " where the interface held " + listed(probes)));
    }
};

QCC_TEST_MAIN(tst_EveryKey)
#include "tst_EveryKey.moc"
