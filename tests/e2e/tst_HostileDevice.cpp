/*
 * Floods the running program with frames a faulty device might send and checks that its controls
 * stay in range and its page stays put. One test injects extreme values under shuffled ids and
 * then malformed reports, the other sends odd modes and refusals. Both inject through the
 * simulation and let the program settle before they look. A single seeded generator supplies both
 * the order and the values, so a seed repeats the same injections.
 */
#include "PageProgram.h"
#include "TestMain.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// Kept out of the flood because a frame under this id can change the page or end the connection.
constexpr quint16 modeId = 0x1101;

// Half of the draws take a listed edge, a quarter any 32-bit pattern, and a quarter a number from
// -1000 to 999, as the upper bound is exclusive.
qint32 extremeValue(QRandomGenerator& random) {
    using Limits = std::numeric_limits<qint32>;
    constexpr qint32 edges[] = {Limits::min(), Limits::min() + 1, -1'000'000,   -1, 0, 1,
                                1'000'000,     Limits::max() - 1, Limits::max()};
    switch (random.bounded(4)) {
    case 0:
        return qint32(random.generate());
    case 1:
        return random.bounded(-1000, 1000);
    default:
        return edges[random.bounded(int(std::size(edges)))];
    }
}

/// All ids but the mode, which has a test of its own, and the last, which the fixture needs.
QList<quint16> allIds() {
    // The parentheses make 65535 elements, 0 to 0xFFFE, where braces would make a list of one.
    // Without the mode, 65534 remain.
    QList<quint16> ids(0xFFFF);
    std::iota(ids.begin(), ids.end(), 0);
    ids.removeAll(modeId);
    return ids;
}

/// The corner of the id space in which either model has its parameters.
QList<quint16> likelyIds() {
    QList<quint16> ids = allIds();
    // What stays is 11 leading digits, 12 second digits and 38 low bytes, or 5016 ids less the
    // mode, so later rounds are far shorter than the first.
    ids.removeIf([](quint16 id) { return id >= 0xB000 || (id & 0x0F00) > 0x0B00 || (id & 0xFF) > 0x25; });
    return ids;
}

void injectAll(PageProgram& program, QList<quint16> ids, QRandomGenerator& random) {
    std::shuffle(ids.begin(), ids.end(), random);
    for (const quint16 id : std::as_const(ids))
        program.simulation->injectFrame(id, extremeValue(random));
}

// The id fills bytes 5 and 6 and the value bytes 7 to 10, both big-endian: 88 ends up as 00 00 00
// 58.
QByteArray reportOf(quint16 id, qint32 value) {
    QByteArray report = QByteArray::fromHex("22332001010000000000000000667700");
    qToBigEndian(id, report.data() + 5);
    qToBigEndian(value, report.data() + 7);
    return report;
}

/// A report cut short at every length, and at every length up to 64 with each of its markers wrong.
QByteArrayList brokenForms(const QByteArray& report) {
    constexpr int frameSize = 15;
    QByteArrayList forms;
    for (int length = 0; length < frameSize; ++length)
        forms.append(report.left(length));
    // These are the positions of the fixed bytes at both ends of the frame. Inverting all bits
    // guarantees a wrong byte. Lengths past the report are padded with 0x77, itself the value of
    // the last marker. With the 15 short forms this makes 15 + 4 * 64 = 271.
    for (const int marker : {0, 1, 13, 14}) {
        QByteArray broken = report;
        broken[marker] = char(~broken[marker]);
        for (int length = 1; length <= 64; ++length)
            forms.append(broken.leftJustified(length, '\x77', true));
    }
    return forms;
}

quint16 secondGainId(const PageProgram& program) {
    return program.isQ91() ? 0x2204 : 0x2205;
}

} // namespace

class tst_HostileDevice : public QObject {
    Q_OBJECT

private slots:
    void noFrameDoesHarm_data() {
        QTest::addColumn<QString>("page");
        for (const QString& page : PageProgram::pagesWithWorkspaces + QStringList{"j35 hifi"})
            QTest::newRow(qPrintable(page)) << page;
    }

    void noFrameDoesHarm() {
        QFETCH(QString, page);
        // Another seed, or more rounds, search further.
        QRandomGenerator random(qEnvironmentVariableIntValue("QCC_TEST_SEED"));
        // An unset variable reads as 0, which gives seed 0 and three rounds; the variable can
        // raise the number of rounds but not lower it.
        const int rounds = std::max(3, qEnvironmentVariableIntValue("QCC_TEST_ROUNDS"));
        PageProgram program(page);
        program.start();
        program.showPopups();
        const bool hasWorkspace = WorkspaceSubject::mInstance.store();

        for (int round = 0; round < rounds; ++round) {
            injectAll(program, round == 0 ? allIds() : likelyIds(), random);
            QCOMPARE(program.outOfRange(program.settle()), QString());
            // The reports have been stored, and come back with the next load.
            if (hasWorkspace)
                QCOMPARE(program.outOfRange(program.reopenWorkspace()), QString());
        }

        const QByteArrayList forms = brokenForms(reportOf(secondGainId(program), 88));
        QList<qint32> heard;
        // Declared after the list, so it is destroyed first and cuts the connection before the
        // list the lambda writes to is gone.
        const QObject listener;
        connect(&program.window().device(), &DeviceType1::newFrameReceived, &listener,
                [&](DeviceType1::FrameInfo frame) {
                    if (frame.id == secondGainId(program))
                        heard.append(frame.value);
                });
        // Each broken report carries 88 and is followed by a good frame with 31. An 88 in the list
        // means a broken form was accepted, and a missing 31 means that its leftovers spoiled the
        // next frame.
        for (const QByteArray& form : forms) {
            program.simulation->injectReport(form);
            program.simulation->injectFrame(secondGainId(program), 31);
        }
        program.settle();
        QCOMPARE(heard, QList<qint32>(forms.size(), 31));
        if (hasWorkspace)
            QCOMPARE(program.stored("Input_IN2", "GAIN"), "31");
    }

    void noModeDoesHarm_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("Q91") << "pro";
        QTest::newRow("J35") << "j35";
    }

    void noModeDoesHarm() {
        QFETCH(QString, page);
        PageProgram program(page);
        program.start();
        const int home = program.pageIndex();
        const qint32 homeMode = program.simulation->value(modeId);
        program.showPopups();

        using Limits = std::numeric_limits<qint32>;
        // The starting mode comes last, so the page must be back where it began. 0 is absent
        // because it is the refusal tried below.
        for (const qint32 mode : {1, Limits::max(), 3, -1, 2, Limits::min(), 4, -2, homeMode})
            program.simulation->injectFrame(modeId, mode);
        QCOMPARE(program.outOfRange(program.settle()), QString());
        QCOMPARE(program.pageIndex(), home);

        // A refusal ends the connection, and what follows it finds no window.
        const QPointer<QWidget> refused = &program.window();
        for (const qint32 mode : {0, 1, 0, 3})
            program.simulation->injectFrame(modeId, mode);
        // The old window must be gone first, or the wait for a window could be met by the one
        // being closed.
        program.await([&] { return refused.isNull(); });
        program.awaitWindow();
        QCOMPARE(program.pageIndex(), home);
    }
};

QCC_TEST_MAIN(tst_HostileDevice)
#include "tst_HostileDevice.moc"
