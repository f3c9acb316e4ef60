/*
 * Builds firmware payloads and recognises them again. The content follows entirely from model and
 * version, so a check reads the version from the first line, builds the same payload anew and
 * compares every byte.
 */
#include "SimulatedImage.h"

#include "SimulatedInterface.h"
#include "dfu/DfuProtocol.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr qsizetype CodeSize = 200'000;
constexpr quint16 DfuVersion = 0x0100;

} // namespace

QByteArray SimulatedImage::payload(const QString& model, const QString& version) {
    // The code repeats with a prime period, so a block that is lost, doubled or misplaced shows.
    QByteArray code(CodeSize, Qt::Uninitialized);
    // A block of 1024 bytes shifts the pattern by 1024 % 251 = 20, so neighbouring blocks differ.
    for (qsizetype i = 0; i < CodeSize; ++i)
        code[i] = char(i % 251);
    return QString("%1 %2\n").arg(model, version).toUtf8() + code;
}

std::optional<QString> SimulatedImage::versionIn(const QByteArray& payload, const QString& model) {
    // Everything after the first space is the version, so a model name must not contain one.
    const QString version = QString::fromUtf8(payload.left(payload.indexOf('\n'))).section(' ', 1);
    if (payload != SimulatedImage::payload(model, version))
        return std::nullopt;
    return version;
}

QByteArray SimulatedImage::withDfuSuffix(const QByteArray& payload, quint16 vendorId, quint16 productId) {
    QByteArray file = payload;
    QDataStream stream(&file, QIODevice::Append);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << Dfu::AnyId << productId << vendorId << DfuVersion;
    stream.writeRawData("UFD", 3);
    stream << quint8(Dfu::SuffixSize);
    // Has to come last, as the checksum covers the payload and all the suffix fields written
    // before it.
    stream << Dfu::checksum(reinterpret_cast<const uint8_t*>(file.constData()), file.size());
    return file;
}

QByteArray SimulatedImage::file(const QString& model, const QString& version) {
    return withDfuSuffix(payload(model, version), SimulatedInterface::vendorId, SimulatedInterface::productId);
}

QString SimulatedImage::fileName(const QString& model, const QString& version) {
    return QString("%1_FW_%2.bin").arg(model, version);
}
