#pragma once

#include "CommandTable.h"
#include "DeviceBase.h"

#include <QSet>

/// A device that speaks in 15-byte frames (docs/protocol.md). Its slots take attribute triples in the GUI thread and
/// send what the model's command table says; a triple that is not in the table sends nothing.
class DeviceType1 : public DeviceBase {
    Q_OBJECT
public:
    struct FrameInfo {
        /// Reads 0xGCPP: group, channel, parameter.
        quint16 id = 0;
        qint32 value = 0;
        /// As received. They mean nothing to the program, and what it sends always has the same two.
        quint16 field = 0;
        quint8 operation = 0;

        constexpr int group() const { return id >> 12; }
        constexpr int channel() const { return (id >> 8) & 0xF; }
        constexpr int parameter() const { return id & 0xFF; }
    };

    ~DeviceType1() override;

    void sendFrame(DeviceType1::FrameInfo frame);
    const CommandTable& commands() const { return mCommands; }

public slots:
    void in_fieldSystem_attributeChanged(const QString& object, const QString& attribute, const QString& value);
    void in_fieldHead_attributeChanged(const QString& object, const QString& attribute, const QString& value);
    void in_fieldInput_attributeChanged(const QString& object, const QString& attribute, const QString& value);
    void in_fieldMixer_attributeChanged(const QString& object, const QString& attribute, const QString& value);
    void in_fieldEffect_attributeChanged(const QString& object, const QString& attribute, const QString& value);
    void in_fieldLoopback_attributeChanged(const QString& object, const QString& attribute, const QString& value);
    void in_fieldOutput_attributeChanged(const QString& object, const QString& attribute, const QString& value);
    void in_Equalizer_attributeChanged(const QString& object, const QString& attribute, const QString& value);
    void in_Compressor_attributeChanged(const QString& object, const QString& attribute, const QString& value);

signals:
    /// Emitted in the reader thread for every valid frame, in order of arrival.
    void newFrameReceived(DeviceType1::FrameInfo frame);

protected:
    /// The table outlives the object.
    DeviceType1(Identity identity, const CommandTable& commands, QObject* parent);

    void send(CommandTable::Section section, const QString& object, const QString& attribute, const QString& value);

private:
    void receive(std::span<const quint8> report);

    const CommandTable& mCommands;
    /// The commands whose latest value was unusable or out of range, and has been logged.
    QSet<const Command*> mFaulty;
};
