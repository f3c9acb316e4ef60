#include "PageProgram.h"
#include "TestMain.h"

namespace {

/// Just beyond most ranges, beyond 32 bits, beyond a float, and no number at all.
const QStringList badValues{"101", "2147483647", "1e300", "-2147483648", "nan", "loud"};

/// The mixes do not affect each other, and nor do the bands of an equaliser, so their keys can go together.
QList<QStringList> keysByMeaning(const QVariantMap& group) {
    static const QRegularExpression mixOrBand("^Mix[A-E]_|@\\d+$");
    QMap<QString, QStringList> keys;
    for (const QString& key : group.keys())
        keys[QString(key).remove(mixOrBand)].append(key);
    return keys.values();
}

/// An equaliser band has five numbers in one key.
QVariantMap damaged(QVariantMap group, const QStringList& keys, const QString& bad) {
    for (const QString& key : keys)
        group[key] = QStringList(group[key].toString().count('|') + 1, bad).join('|');
    return group;
}

void loadWith(WorkspaceObserver& keeper, const QVariantMap& values) {
    for (const auto& [key, value] : values.asKeyValueRange())
        keeper.setValue(key, value);
    keeper.loadSettings();
}

} // namespace

class tst_DamagedKeys : public QObject {
    Q_OBJECT

private slots:
    void noKeyTakesAGainOutOfRange_data() {
        QTest::addColumn<QString>("page");
        for (const QString& page : PageProgram::pagesWithWorkspaces)
            QTest::newRow(qPrintable(page)) << page;
    }

    /// One key at a time, because a damaged mute or list of strips would hide a damaged gain.
    void noKeyTakesAGainOutOfRange() {
        QFETCH(QString, page);
        PageProgram program(page);
        program.startFully();
        WorkspaceContent fresh = program.store().content();
        fresh.remove("ConfigFileHeader");

        QStringList faults;
        for (const auto& [group, values] : std::as_const(fresh).asKeyValueRange()) {
            WorkspaceObserver* keeper = program.keeperOf(group);
            QVERIFY2(keeper, qPrintable(group));
            for (const QVariantMap& state : PageProgram::statesOf(values)) {
                for (const QStringList& keys : keysByMeaning(state)) {
                    for (const QString& bad : badValues)
                        loadWith(*keeper, damaged(state, keys, bad));
                }
            }
            loadWith(*keeper, values);
            if (const QString commands = program.outOfRange(program.settle()); !commands.isEmpty())
                faults.append(group + ": " + commands);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }
};

QCC_TEST_MAIN(tst_DamagedKeys)
#include "tst_DamagedKeys.moc"
