#include "ButtonBlock.h"
#include "IniText.h"
#include "MenuS1M1.h"
#include "PageProgram.h"
#include "TestMain.h"
#include "ValueControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QPointer>

#include <cmath>
#include <map>
#include <set>
#include <utility>

// Every key of every page's first workspace, damaged in turn with a value of every other kind than its own, against an
// interface that holds other values than the workspace's: in the group as it is new and, where that makes a difference,
// in the group engaged. The ids and the controls that a key drives are found by trying two good values of it in that
// state, so the test grows with the workspaces: nothing here names a key. The same keys are tried again where the
// interface changes them by itself, at a preset's load, and where a strip's SOLO and its field's count are written
// together, as a start reads them.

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

/// A value as the workspace reads it from its text in a file.
QVariant fromFile(const QString& text) {
    return IniText::read("[Group]\nKey=" + text.toUtf8() + '\n').value("Group").value("Key");
}

bool isFlag(const QVariant& value) {
    return value.typeId() == QMetaType::Bool || value.toString() == u"true" || value.toString() == u"false";
}

bool isNumber(const QVariant& value) {
    bool read = false;
    value.toString().toDouble(&read);
    return read && !isFlag(value);
}

/// The empty list, which a first workspace holds where a field shows no strip, reads as what Qt writes for it: no
/// value, which is no other kind's value in a first workspace.
bool isList(const QVariant& value) {
    return value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList || !value.isValid();
}

/// The texts of values that are none of the kind of a key's own: a word that is no value of any kind, for every key;
/// what Qt writes for an empty value, for every key but a list, of which it is the empty list; a list where one value
/// is wanted; a number where a word or a list is; and the key's own list or fields with one item damaged. A list's word
/// is the list of that one, which names none of the field's strips.
QStringList damagesOf(const QVariant& value) {
    if (isList(value))
        return {"abc", "5", value.toStringList().value(0, "abc") + ", @Invalid()"};
    QStringList damages{"abc", "@Invalid()"};
    const QString text = value.toString();
    if (text.contains('|')) {
        QStringList fields = text.split('|');
        fields.first() = "abc";
        damages += {"5", fields.join('|')};
    } else if (isFlag(value) || isNumber(value)) {
        damages += "1, 2";
    } else {
        damages += {"5", "abc, def"};
    }
    return damages;
}

/// Texts that a file may hold for a good value of the key's kind, each with the value that it is read as: for a list,
/// what Qt writes for the empty one and a single word; for a flag, either in another case and as a number; for a
/// number, with white space around it and with an exponent; for a word, in another case.
QList<std::pair<QString, QVariant>> formsOf(const QVariant& value) {
    const QString text = value.toString();
    if (isList(value)) {
        const QString first = value.toStringList().value(0, "IN");
        return {{"@Invalid()", QStringList{}}, {first, QStringList{first}}};
    }
    if (isFlag(value))
        return {{"True", true}, {"2", true}, {"FALSE", false}, {"-0", false}};
    if (isNumber(value))
        return {{' ' + text + ' ', value}, {QString::number(text.toDouble(), 'e', 6), value}};
    if (text.contains('|') || text.isEmpty())
        return {};
    const QString otherCase = text.toLower() == text ? text.toUpper() : text.toLower();
    return {{otherCase, text}};
}

using Values = std::map<quint16, qint32>;

/// Those of the values that differ from what `before` held, and those that it did not hold.
Values changedFrom(const Values& before, const Values& now) {
    Values changed;
    for (const auto& [id, value] : now) {
        if (!before.contains(id) || before.at(id) != value)
            changed[id] = value;
    }
    return changed;
}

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

/// The changed values, each with what the interface held before.
QString listed(const Values& changed, const Values& before) {
    QStringList texts;
    for (const auto& [id, value] : changed)
        texts.append(Simulation::text(id, value) + " for " + QString::number(before.contains(id) ? before.at(id) : 0));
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

/// A button of the strip, as a user clicks it: the first visible one whose name begins so.
std::optional<std::pair<ButtonBlock*, QString>> buttonOf(QWidget* keeper, QStringView kind) {
    for (ButtonBlock* block : keeper->findChildren<ButtonBlock*>()) {
        for (const QString& name : block->buttonNames()) {
            if (name.startsWith(kind) && block->button(name)->isVisible())
                return std::pair{block, name};
        }
    }
    return std::nullopt;
}

std::optional<std::pair<ButtonBlock*, QString>> muteOf(QWidget* keeper) {
    return buttonOf(keeper, u"MUTE");
}

/// The ids that the interface tells the program of while `action` runs.
std::set<quint16> reportedDuring(DeviceType1& device, const std::function<void()>& action) {
    std::set<quint16> ids;
    const QObject listener;
    QObject::connect(&device, &DeviceType1::newFrameReceived, &listener,
                     [&ids](DeviceType1::FrameInfo frame) { ids.insert(frame.id); });
    action();
    return ids;
}

/// The first preset, as a user saves or loads it in the page's menu: "Save preset1", or "User1" under "Save".
struct Presets {
    QPointer<MenuS1M1> menu;
    bool namedInTheValue = false;

    static Presets of(QWidget& window) {
        for (MenuS1M1* menu : window.findChildren<MenuS1M1*>()) {
            if (menu->findChild<QAbstractButton*>("Load preset1"))
                return {menu, false};
            if (menu->findChild<QAbstractButton*>("Load"))
                return {menu, true};
        }
        return {};
    }

    bool exist() const { return !menu.isNull(); }

    void choose(const QString& what) const {
        if (namedInTheValue)
            emit menu->attributeChanged(menu->objectName(), what, "User1");
        else
            emit menu->attributeChanged(menu->objectName(), what + " preset1", "true");
    }
};

/// The controls whose values a key sets, with what they show under the key's own value and under the other one that
/// the probes were taken with.
struct Driven {
    struct Control {
        QPointer<ValueControl> control;
        float own;
        float other;
        /// Whether it shows what the interface tells of its ids.
        bool followsReports = false;
    };

    /// The good value that gives them.
    QVariant value;
    Values ids;
    /// What the interface holds of the same ids under the state's own value.
    Values own;
    QList<Control> controls;
    /// Whether the state's own value is a list.
    bool listsStrips = false;

    /// What the interface holds of the ids once a damaged value of the key is loaded over the probes: its own, which a
    /// key that holds no value leaves it. A list of visible strips that is none shows the strips of a new workspace,
    /// which the first workspace lists, and sends their terms and the silence of the others.
    const Values& keptUnderDamage() const { return listsStrips ? own : ids; }

    bool anyIn(const std::set<quint16>& reported) const {
        return std::any_of(ids.begin(), ids.end(), [&](const auto& entry) { return reported.contains(entry.first); });
    }
};

/// What each control of the keeper shows: a value, or none.
std::map<ValueControl*, std::optional<float>> shownBy(QWidget* keeper) {
    std::map<ValueControl*, std::optional<float>> shown;
    for (ValueControl* control : keeper->findChildren<ValueControl*>())
        shown[control] = control->isKnown() ? std::optional(control->value()) : std::nullopt;
    return shown;
}

QString nameOf(const ValueControl& control) {
    const QWidget* parent = control.parentWidget();
    return (parent ? parent->objectName() + '/' : QString()) + control.objectName();
}

bool showsNear(const ValueControl& control, float value) {
    return control.isKnown() && std::abs(control.value() - value) <= 1e-3F * std::max(1.F, std::abs(value));
}

/// The controls that show a value where the interface has told none of theirs since the key was damaged, or that show
/// none, or another, where it has told one: `expected` is what they show where they stand for the value told.
QString misShown(const Driven& driven, bool toldAny, float Driven::Control::*expected) {
    QStringList found;
    for (const Driven::Control& entry : driven.controls) {
        const ValueControl* control = entry.control;
        if (!control)
            continue;
        const bool told = toldAny && entry.followsReports;
        const float shown = control->value();
        const float wanted = entry.*expected;
        const bool right = told ? showsNear(*control, wanted) : !control->isKnown();
        if (!right)
            found.append(nameOf(*control) + (control->isKnown() ? " shows " + QString::number(shown) : " shows none") +
                         (told ? " where the interface told " + QString::number(wanted) : " where nothing was told"));
    }
    return found.join(", ");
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
        loadKeeper(keeper);
        settle();
        return held();
    }

    /// Loads a strip, or a field and then its strips, which a start loads after it and which read what it holds.
    static void loadKeeper(WorkspaceObserver& keeper) {
        keeper.loadSettings();
        for (QWidget* child : dynamic_cast<QWidget*>(&keeper)->findChildren<QWidget*>()) {
            if (auto* held = dynamic_cast<WorkspaceObserver*>(child))
                held->loadSettings();
        }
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
        loadKeeper(keeper);
        settle();
    }

    /// The ids that the key drives in the state that the group is in, with what the interface holds for each under
    /// another good value than the state's, and the controls that show that value; empty when no good value changes
    /// anything. A value that the key does not take may still change something, to what a value of no meaning gives,
    /// and so do the others of its like: the value chosen is one that gives what no other gives. Only a number has
    /// controls of its own: a flag or a choice moves those of the others.
    Driven driven(WorkspaceObserver& keeper, const QString& group, const QString& key, const QVariantMap& state) {
        const QVariant value = state.value(key);
        auto* widget = dynamic_cast<QWidget*>(&keeper);
        // What the state's own value gives, and not what a report or an earlier row left: a bypassed reverb's dials,
        // for one, show another type's values after a load and the interface's after a report.
        restore(keeper, group, state);
        const Values before = held();
        const auto own = shownBy(widget);
        QList<Driven> changes;
        for (const QVariant& other : othersThan(value, wordsNear(fresh, widget))) {
            Driven change{
                .value = other, .ids = changedFrom(before, load(keeper, group, key, other)), .own = {}, .controls = {}};
            if (isNumber(value)) {
                for (const auto& [control, shown] : shownBy(widget)) {
                    const std::optional<float> ownShown = own.contains(control) ? own.at(control) : std::nullopt;
                    if (shown && ownShown && *shown != *ownShown)
                        change.controls.append({control, *ownShown, *shown});
                }
            }
            restore(keeper, group, state);
            if (!change.ids.empty())
                changes.append(change);
        }
        const auto count = [&changes](const Values& ids) {
            return std::count_if(changes.begin(), changes.end(),
                                 [&ids](const Driven& other) { return other.ids == ids; });
        };
        Driven chosen = changes.value(0);
        for (const Driven& change : std::as_const(changes)) {
            if (count(change.ids) == 1) {
                chosen = change;
                break;
            }
        }
        for (const auto& [id, probe] : chosen.ids)
            chosen.own[id] = program.simulation->value(id);
        chosen.listsStrips = isList(value);
        if (!chosen.controls.isEmpty()) {
            // Which of the controls show what the interface tells, where it tells the values that the probes are.
            for (const auto& [id, value] : chosen.ids)
                program.report(id, value);
            for (Driven::Control& entry : chosen.controls)
                entry.followsReports = entry.control && showsNear(*entry.control, entry.other);
            restore(keeper, group, state);
        }
        return chosen;
    }

    /// What driven() finds, once for every damaged value of a key in a state.
    const Driven& probesOf(WorkspaceObserver& keeper, const QString& group, const QString& key, bool engaged) {
        const QString path = group + '/' + key + (engaged ? " engaged" : "");
        if (!probes.contains(path))
            probes[path] = driven(keeper, group, key, stateOf(group, engaged));
        return probes[path];
    }

    /// Gives the interface the probes, as if another good value had been sent.
    void sendProbes(const Driven& driven) {
        for (const auto& [id, probe] : driven.ids)
            program.window().device().sendFrame({id, probe});
        settle();
    }

    /// Opens the workspace with this content as a start does, with every group loaded and the interface's report
    /// after it, and returns the ids that the interface reported.
    std::set<quint16> startWith(const WorkspaceContent& content) {
        if (!program.store().replace(content))
            qFatal("The workspace cannot be written");
        return reportedDuring(program.window().device(), [this] {
            program.reopenWorkspace();
            program.window().device().sendFrame({synchronise, 1});
            settle();
        });
    }

    QString page;
    PageProgram program;
    WorkspaceContent fresh;
    /// Every id that the page has sent.
    std::set<quint16> ids;
    std::map<QString, Driven> probes;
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

/// The rows of one test in the share of this run: for each page tried and each group of its first workspace, those
/// that `add` gives. It returns the rows' tags and keeps their values in the columns.
template <typename AddRows>
void addShared(const AddRows& add) {
    const Share share = Share::named();
    qsizetype row = 0;
    for (const QString& page : pagesTried()) {
        QVERIFY2(pages.contains(page), qPrintable("no page " + page));
        PageUnderTest& tested = pageUnderTest(page);
        for (const auto& [group, values] : tested.fresh.asKeyValueRange()) {
            add(tested, group, values, [&](const QString& tag) -> QTestData* {
                if (!share.holds(row++))
                    return nullptr;
                return &QTest::newRow(qPrintable(page + ' ' + tag));
            });
        }
    }
}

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
        addShared([](PageUnderTest& tested, const QString& group, const QVariantMap& values, const auto& newRow) {
            const QList<QVariantMap> states = PageProgram::statesOf(values);
            for (const bool engaged : {false, true}) {
                if (engaged && states.size() == 1)
                    continue;
                for (const auto& [key, value] : values.asKeyValueRange()) {
                    for (const QString& damaged : damagesOf(value)) {
                        const QString tag = (engaged ? "engaged " : "") + group + '/' + key + '=' + damaged;
                        if (QTestData* row = newRow(tag))
                            *row << tested.page << group << key << engaged << damaged;
                    }
                }
            }
        });
    }

    /// The interface holds for each id what another good value of the key would have given it, and the controls stand
    /// where the state's own value put them. A load of the damaged key, and then the report that follows it at a
    /// start, must leave the interface as it was, or for a list of visible strips as the state's own list has it, and
    /// the key's controls showing no value, or what the interface reported; so must the mute of the strip turned on and
    /// off again, but for the silence that the mute itself is, and a load of what the workspace holds by then, as the
    /// next start reads it. A key that drives nothing in the state is skipped. Every row leaves the page as the first
    /// workspace has it.
    void aDamagedKeyLeavesTheInterfaceItsOwn() {
        if (!QTest::currentDataTag())
            QSKIP("This share holds no row of it");
        QFETCH(QString, page);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(bool, engaged);
        QFETCH(QString, damaged);
        PageUnderTest& tested = pageUnderTest(page);
        PageProgram& program = tested.program;
        WorkspaceObserver* keeper = program.keeperOf(group);
        QVERIFY2(keeper, qPrintable(group));
        auto* widget = dynamic_cast<QWidget*>(keeper);

        if (engaged)
            tested.restore(*keeper, group, tested.stateOf(group, true));
        const Driven probes = tested.probesOf(*keeper, group, key, engaged);
        if (probes.ids.empty()) {
            if (engaged)
                tested.restore(*keeper, group, tested.fresh.value(group));
            QSKIP("No good value of the key changes what the interface holds in this state");
        }

        tested.sendProbes(probes);
        const Values& kept = probes.keptUnderDamage();
        Values wanted = tested.held();
        for (const auto& [id, value] : kept)
            wanted[id] = value;
        program.store().setValue(group, key, fromFile(damaged));
        PageUnderTest::loadKeeper(*keeper);
        tested.settle();
        // Looked at before the report too, which brings in what a value that the load sent may have been worked out
        // from, and so can set that value right again.
        const Values afterLoad = changedFrom(wanted, tested.held());
        const std::set<quint16> reported = reportedDuring(program.window().device(), [&] {
            program.window().device().sendFrame({synchronise, 1});
            tested.settle();
        });
        const Values atStart = changedFrom(wanted, tested.held());
        const bool told = probes.anyIn(reported);
        const QString shownAtStart = misShown(probes, told, &Driven::Control::other);

        Values afterMute;
        const auto mute = muteOf(widget);
        if (mute && !key.contains(u"MUTE")) {
            mute->first->setClicked(mute->second, true);
            for (const auto& [id, value] : parsed(program.settle())) {
                if (kept.contains(id) && value != kept.at(id) && value != 0)
                    afterMute[id] = value;
            }
            mute->first->setClicked(mute->second, false);
            for (const auto& [id, value] : parsed(program.settle())) {
                if (kept.contains(id) && value != kept.at(id))
                    afterMute[id] = value;
            }
        }
        // What the workspace holds by now is what the next start reads, and its load sends nothing of the key either.
        Values atNextStart;
        PageUnderTest::loadKeeper(*keeper);
        for (const auto& [id, value] : parsed(program.settle())) {
            if (kept.contains(id) && value != kept.at(id))
                atNextStart[id] = value;
        }
        // Where the interface told the key's value, the workspace may hold it by now.
        const QString shownAtNextStart = told ? QString() : misShown(probes, false, &Driven::Control::other);
        tested.restore(*keeper, group, tested.fresh.value(group));

        const QString held = " where the interface held " + listed(kept);
        QVERIFY2(afterLoad.empty(), qPrintable("after the load " + listed(afterLoad, wanted)));
        QVERIFY2(atStart.empty(), qPrintable("at the start " + listed(atStart, wanted)));
        QVERIFY2(shownAtStart.isEmpty(), qPrintable("at the start " + shownAtStart));
        QVERIFY2(afterMute.empty(), qPrintable("after the mute " + listed(afterMute) + held));
        QVERIFY2(atNextStart.empty(), qPrintable("at the next start " + listed(atNextStart) + held));
        QVERIFY2(shownAtNextStart.isEmpty(), qPrintable("at the next start " + shownAtNextStart));
    }

    void aGoodValueInAnyOfItsFormsIsReadAsItself_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QVariant>("value");
        addShared([](PageUnderTest& tested, const QString& group, const QVariantMap& values, const auto& newRow) {
            for (const auto& [key, value] : values.asKeyValueRange()) {
                for (const auto& [written, read] : formsOf(value)) {
                    if (QTestData* row = newRow(group + '/' + key + '=' + written))
                        *row << tested.page << group << key << written << read;
                }
            }
        });
    }

    /// Over an interface that holds what another good value gives, a load of the text gives the interface and the
    /// controls what a load of the value that it is read as gives: it is no damage, which would leave them as they
    /// were.
    void aGoodValueInAnyOfItsFormsIsReadAsItself() {
        if (!QTest::currentDataTag())
            QSKIP("This share holds no row of it");
        QFETCH(QString, page);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, written);
        QFETCH(QVariant, value);
        PageUnderTest& tested = pageUnderTest(page);
        WorkspaceObserver* keeper = tested.program.keeperOf(group);
        QVERIFY2(keeper, qPrintable(group));
        const Driven probes = tested.probesOf(*keeper, group, key, false);
        if (probes.ids.empty())
            QSKIP("No good value of the key changes what the interface holds");

        const auto loaded = [&](const QVariant& loadedValue) {
            tested.sendProbes(probes);
            const Values held = tested.load(*keeper, group, key, loadedValue);
            const auto shown = shownBy(dynamic_cast<QWidget*>(keeper));
            tested.restore(*keeper, group, tested.fresh.value(group));
            return std::pair{held, shown};
        };
        const auto [asRead, shownAsRead] = loaded(value);
        const auto [asWritten, shownAsWritten] = loaded(fromFile(written));

        QStringList misShown;
        for (const auto& [control, shown] : shownAsWritten) {
            if (shownAsRead.contains(control) && shownAsRead.at(control) != shown)
                misShown.append(nameOf(*control));
        }
        const Values changed = changedFrom(asRead, asWritten);
        QVERIFY2(changed.empty(), qPrintable("the load sent " + listed(changed, asRead)));
        QVERIFY2(misShown.isEmpty(), qPrintable(misShown.join(", ") + " show otherwise"));
    }

    void aPresetsLoadLeavesNothingOfWhatItReplaced_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        addShared([](PageUnderTest& tested, const QString& group, const QVariantMap& values, const auto& newRow) {
            if (!Presets::of(tested.program.window()).exist())
                return;
            for (const QString& key : values.keys()) {
                if (QTestData* row = newRow(group + '/' + key))
                    *row << tested.page << group << key;
            }
        });
    }

    /// The page's own value of the key is saved in the first preset, another good value is set, and the preset is
    /// loaded: the interface holds the old value again, and tells the program those of its values that it reports.
    /// Then the key's controls show what was told, or no value where nothing was; the mute of the strip turned on and
    /// off again sends nothing else than the interface holds, and nor does the next start.
    void aPresetsLoadLeavesNothingOfWhatItReplaced() {
        if (!QTest::currentDataTag())
            QSKIP("This share holds no row of it");
        QFETCH(QString, page);
        QFETCH(QString, group);
        QFETCH(QString, key);
        PageUnderTest& tested = pageUnderTest(page);
        PageProgram& program = tested.program;
        WorkspaceObserver* keeper = program.keeperOf(group);
        QVERIFY2(keeper, qPrintable(group));
        auto* widget = dynamic_cast<QWidget*>(keeper);
        const Presets presets = Presets::of(program.window());

        const Driven probes = tested.probesOf(*keeper, group, key, false);
        if (probes.ids.empty())
            QSKIP("No good value of the key changes what the interface holds");
        // Which strips a mix shows is the page's own choice, and no value of the interface: a preset cannot change it,
        // and a strip that the list hides is silent in that mix by that choice, whatever the preset gave it.
        if (probes.listsStrips)
            QSKIP("A list of visible strips is the page's own, which a preset does not hold");
        const Values own = tested.held();
        // The load makes every group of the page know less, not only this one: the row opens the workspace as it
        // found it again, as the next row expects it.
        const WorkspaceContent before = program.store().content();
        presets.choose("Save");
        tested.settle();
        tested.load(*keeper, group, key, probes.value);
        const std::set<quint16> reported = reportedDuring(program.window().device(), [&] {
            presets.choose("Load");
            tested.settle();
        });
        const Values loaded = tested.held();
        const bool told = probes.anyIn(reported);
        const QString shown = misShown(probes, told, &Driven::Control::own);

        Values afterMute;
        const auto mute = muteOf(widget);
        if (mute && !key.contains(u"MUTE")) {
            mute->first->setClicked(mute->second, true);
            for (const auto& [id, value] : parsed(program.settle())) {
                if (probes.ids.contains(id) && value != loaded.at(id) && value != 0)
                    afterMute[id] = value;
            }
            mute->first->setClicked(mute->second, false);
            for (const auto& [id, value] : parsed(program.settle())) {
                if (probes.ids.contains(id) && value != loaded.at(id))
                    afterMute[id] = value;
            }
        }
        Values atNextStart;
        PageUnderTest::loadKeeper(*keeper);
        for (const auto& [id, value] : parsed(program.settle())) {
            if (probes.ids.contains(id) && value != loaded.at(id))
                atNextStart[id] = value;
        }
        tested.startWith(before);

        Values ownOfProbes;
        Values notRecalled;
        for (const auto& [id, probe] : probes.ids) {
            ownOfProbes[id] = own.at(id);
            if (loaded.at(id) != own.at(id))
                notRecalled[id] = loaded.at(id);
        }
        const QString held = " where the preset gave the interface " + listed(ownOfProbes);
        QVERIFY2(notRecalled.empty(), qPrintable("the preset's load left " + listed(notRecalled) + held));
        QVERIFY2(shown.isEmpty(), qPrintable("after the preset's load " + shown));
        QVERIFY2(afterMute.empty(), qPrintable("after the mute " + listed(afterMute) + held));
        QVERIFY2(atNextStart.empty(), qPrintable("at the next start " + listed(atNextStart) + held));
    }

    void aSoloAndItsCountAgreeAtAStart_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("written");
        addShared([](PageUnderTest& tested, const QString& group, const QVariantMap& values, const auto& newRow) {
            const QStringList keys = values.keys();
            WorkspaceObserver* keeper = tested.program.keeperOf(group);
            if (!keeper || keys.filter("SOLO").isEmpty() || !buttonOf(dynamic_cast<QWidget*>(keeper), u"SOLO"))
                return;
            // The solo that ended after the count was written, and a SOLO that is no flag.
            for (const QString& written : QStringList{"false"} + damagesOf(true)) {
                if (QTestData* row = newRow(group + " SOLO=" + written))
                    *row << tested.page << group << written;
            }
        });
    }

    /// A user turns a strip's SOLO on, and the page writes the workspace with it and with its field's count. In that
    /// workspace the SOLO is then off or no flag, and a start of a page that stands as new opens it: the count is the
    /// number of SOLOs that read on, none, and so the interface keeps every value of the page as new.
    void aSoloAndItsCountAgreeAtAStart() {
        if (!QTest::currentDataTag())
            QSKIP("This share holds no row of it");
        QFETCH(QString, page);
        QFETCH(QString, group);
        QFETCH(QString, written);
        PageUnderTest& tested = pageUnderTest(page);
        PageProgram& program = tested.program;
        const WorkspaceContent asNew = program.store().content();
        const auto solo = buttonOf(dynamic_cast<QWidget*>(program.keeperOf(group)), u"SOLO");
        QVERIFY(solo);

        const Values before = tested.held();
        solo->first->setClicked(solo->second, true);
        tested.settle();
        WorkspaceContent soloed = program.store().content();
        solo->first->setClicked(solo->second, false);
        tested.settle();
        QStringList changed;
        for (const auto& [key, value] : soloed.value(group).asKeyValueRange()) {
            if (asNew.value(group).value(key) != value) {
                changed.append(key);
                soloed[group][key] = fromFile(written);
            }
        }
        QVERIFY2(!changed.isEmpty(), "the SOLO was written nowhere");
        tested.startWith(soloed);
        const Values atStart = changedFrom(before, tested.held());
        tested.startWith(asNew);

        QVERIFY2(atStart.empty(), qPrintable("with " + changed.join(", ") + " written " + written + " the start sent " +
                                             listed(atStart, before)));
    }
};

QCC_TEST_MAIN(tst_EveryKey)
#include "tst_EveryKey.moc"
