/*
 * Turns attribute changes into frames for the device, and the device's frames into a signal. Each
 * attribute slot only adds its section and calls send(), which finds the table rows for the
 * triple, encodes the text for each row, checks the range and passes the result to sendFrame().
 * Incoming reports go through receive(), which checks them and emits newFrameReceived(). That runs
 * in the reader thread and touches neither the table nor the set of logged faults, which belong to
 * the sending side.
 */
#include "DeviceType1.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>

namespace {

/// Where things lie in a frame. Numbers are big-endian.
enum Offset { Head = 0, Operation = 2, Field = 3, Id = 5, Value = 7, Tail = 13, FrameSize = 15 };

constexpr quint16 headMarker = 0x2233;
constexpr quint16 tailMarker = 0x6677;
constexpr quint8 commandOperation = 0x20;
constexpr quint16 commandField = 0x0101;

} // namespace

// The handler is bound to an object that is still being built, so the base must not call it before
// this constructor is done.
DeviceType1::DeviceType1(Identity identity, const CommandTable& commands, QObject* parent)
    : DeviceBase(std::move(identity), std::bind_front(&DeviceType1::receive, this), parent), mCommands(commands) {}

DeviceType1::~DeviceType1() {
    // The reader calls into this class, so it cannot wait for the base's destructor.
    stop();
}

// The report starts zeroed, so the two bytes between the value and the tail stay 0. An id of
// 0x1203 with the value -6 goes out as 00 22 33 20 01 01 12 03 FF FF FF FA 00 00 66 77. The field
// and operation in `frame` are not used.
void DeviceType1::sendFrame(DeviceType1::FrameInfo frame) {
    ReportSender::Report report{};
    quint8* const bytes = &report[1]; // Behind report id 0.
    qToBigEndian(headMarker, bytes + Head);
    bytes[Operation] = commandOperation;
    qToBigEndian(commandField, bytes + Field);
    qToBigEndian(frame.id, bytes + Id);
    qToBigEndian(frame.value, bytes + Value);
    qToBigEndian(tailMarker, bytes + Tail);
    sendReport(report);
}

void DeviceType1::receive(std::span<const quint8> report) {
    // The length is tested first, because the markers are read at fixed places up to byte 14. The
    // report is expected without an id byte, so the head is at index 0 here but at index 1 in
    // sendFrame().
    if (report.size() < FrameSize || qFromBigEndian<quint16>(&report[Head]) != headMarker ||
        qFromBigEndian<quint16>(&report[Tail]) != tailMarker)
        return;
    emit newFrameReceived({.id = qFromBigEndian<quint16>(&report[Id]),
                           .value = qFromBigEndian<qint32>(&report[Value]),
                           .field = qFromBigEndian<quint16>(&report[Field]),
                           .operation = report[Operation]});
}

// Every attribute passes here on its way to a frame, so whatever sends it, no frame leaves the range of its row.
void DeviceType1::send(CommandTable::Section section, const QString& object, const QString& attribute,
                       const QString& value) {
    for (const Command& command : mCommands.find(section, object, attribute)) {
        const Encoding::Range& range = command.encode.range;
        const std::optional<qint32> number = command.encode.read(value);
        if (number && range.contains(*number)) {
            // A good value re-arms the warning for this row alone.
            mFaulty.remove(&command);
            sendFrame({command.id, *number});
            continue;
        }
        // An empty number is never held, so the clamp does not read it. With a range of 0..10, the
        // text "12" sends 10 if the range is Held, and nothing if it is Refused.
        const bool held = number && range.beyond == Encoding::Range::Held;
        const qint32 nearest = held ? std::clamp(*number, range.lowest, range.highest) : 0;
        if (held)
            sendFrame({command.id, nearest});
        // A fault that repeats is logged once, until a good value comes between.
        if (!mFaulty.contains(&command)) {
            // The key is the row's address, so find() has to yield the same Command objects on
            // each call for a repeat to be recognised.
            mFaulty.insert(&command);
            if (held)
                qWarning() << "DeviceType1::send //out of range" << value << "for" << object << attribute << "held at"
                           << nearest;
            else
                qWarning() << "DeviceType1::send //unusable value" << value << "for" << object << attribute;
        }
    }
}

void DeviceType1::in_fieldSystem_attributeChanged(const QString& object, const QString& attribute,
                                                  const QString& value) {
    send(CommandTable::System, object, attribute, value);
}

void DeviceType1::in_fieldHead_attributeChanged(const QString& object, const QString& attribute, const QString& value) {
    send(CommandTable::Head, object, attribute, value);
}

void DeviceType1::in_fieldInput_attributeChanged(const QString& object, const QString& attribute,
                                                 const QString& value) {
    send(CommandTable::Input, object, attribute, value);
}

void DeviceType1::in_fieldMixer_attributeChanged(const QString& object, const QString& attribute,
                                                 const QString& value) {
    send(CommandTable::Mixer, object, attribute, value);
}

void DeviceType1::in_fieldEffect_attributeChanged(const QString& object, const QString& attribute,
                                                  const QString& value) {
    send(CommandTable::Effect, object, attribute, value);
}

void DeviceType1::in_fieldLoopback_attributeChanged(const QString& object, const QString& attribute,
                                                    const QString& value) {
    send(CommandTable::Loopback, object, attribute, value);
}

void DeviceType1::in_fieldOutput_attributeChanged(const QString& object, const QString& attribute,
                                                  const QString& value) {
    send(CommandTable::Output, object, attribute, value);
}

void DeviceType1::in_Equalizer_attributeChanged(const QString& object, const QString& attribute, const QString& value) {
    send(CommandTable::Equalizer, object, attribute, value);
}

void DeviceType1::in_Compressor_attributeChanged(const QString& object, const QString& attribute,
                                                 const QString& value) {
    send(CommandTable::Compressor, object, attribute, value);
}
