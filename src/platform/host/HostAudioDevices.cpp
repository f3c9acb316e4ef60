/*
 * Answers questions about USB sound cards from text that the kernel provides. Cards are found
 * among the USB devices by their manufacturer text, and the card's folder name then leads to its
 * files in proc/asound. Nothing is cached: each query searches again, and a card that has gone
 * gives empty text, which ends as an empty list or 0. The product text is the only key, so names()
 * supplies what the other queries expect.
 */
#include "HostAudioDevices.h"

#include <QDebug>
#include <QDir>
#include <QRegularExpression>

#include <set>

namespace {

struct SoundCard {
    QString product;
    QString folder; ///< Such as "card2".
};

QDir systemFolder(const QString& path) {
    // With the variable unset, "proc/asound/card2" becomes "/proc/asound/card2".
    return {qEnvironmentVariable("QCC_SYSTEM_ROOT") + '/' + path};
}

QString textOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads like an empty one. Trimming drops the line end that would
    // spoil the comparison of product names.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QStringList subfolders(const QDir& folder, const QString& pattern) {
    return folder.entryList({pattern}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

/// The card behind one of a USB device's interfaces, which are the folders with a colon in their name.
QString cardOf(const QDir& usbDevice) {
    for (const QString& usbInterface : subfolders(usbDevice, "*:*")) {
        // An interface without sound has no such folder, which gives an empty list and moves the
        // search on.
        const QStringList cards = subfolders(usbDevice.filePath(usbInterface + "/sound"), "card*");
        if (!cards.isEmpty())
            return cards.first();
    }
    return {};
}

QList<SoundCard> soundCards() {
    QList<SoundCard> cards;
    const QDir bus = systemFolder("sys/bus/usb/devices");
    for (const QString& entry : subfolders(bus, "*")) {
        const QDir device(bus.filePath(entry));
        // The bus folder also lists interfaces, such as "1-2:1.0"; they have no manufacturer file
        // and drop out here.
        if (!textOf(device.filePath("manufacturer")).contains("Quarlin", Qt::CaseInsensitive))
            continue;
        const SoundCard card{textOf(device.filePath("product")), cardOf(device)};
        if (!card.product.isEmpty() && !card.folder.isEmpty())
            cards.append(card);
    }
    return cards;
}

QString cardFile(const QString& product, const QString& path) {
    for (const SoundCard& card : soundCards()) {
        // If two cards share a product text, the first in folder order answers.
        if (card.product == product)
            return textOf(systemFolder("proc/asound/" + card.folder).filePath(path));
    }
    return {};
}

/// A line such as "rate: 48000 (48000/1)" of the stream that is running, playback before capture.
unsigned runningParameter(const QString& product, const QString& key) {
    // The multiline option lets ^ match at each line start, since the key is seldom on the first
    // line. A stream that is not open has no such line, so the result is 0.
    const QRegularExpression line('^' + key + R"(: (\d+))", QRegularExpression::MultilineOption);
    for (const char* path : {"pcm0p/sub0/hw_params", "pcm0c/sub0/hw_params"}) {
        if (const auto match = line.match(cardFile(product, path)); match.hasMatch())
            return match.captured(1).toUInt();
    }
    return 0;
}

/// Reads "44100, 48000, 96000" or, from a device with a free-running clock, "44100 - 192000 (continuous)".
std::set<unsigned> parseRates(const QString& text) {
    static const QRegularExpression number(R"(\d+)");
    std::set<unsigned> rates;
    for (auto matches = number.globalMatch(text); matches.hasNext();)
        rates.insert(matches.next().captured().toUInt());

    // "44100 - 192000 (continuous)" yields just its two ends at first; 48000, 88200, 96000 and
    // 176400 lie strictly between them and are added.
    if (text.contains("continuous") && !rates.empty()) {
        for (const unsigned usual : {44100U, 48000U, 88200U, 96000U, 176400U, 192000U}) {
            if (usual > *rates.begin() && usual < *rates.rbegin())
                rates.insert(usual);
        }
    }
    return rates;
}

} // namespace

QStringList HostAudioDevices::names() const {
    QStringList names;
    for (const SoundCard& card : soundCards())
        names.append(card.product);
    return names;
}

QList<unsigned> HostAudioDevices::sampleRates(const QString& name) const {
    // The dot stops at the line end, so each match is one line of rates. The set merges repeated
    // rates and sorts them in ascending order.
    static const QRegularExpression line("Rates: (.*)");
    std::set<unsigned> rates;
    for (auto matches = line.globalMatch(cardFile(name, "stream0")); matches.hasNext();)
        rates.merge(parseRates(matches.next().captured(1)));
    return {rates.begin(), rates.end()};
}

unsigned HostAudioDevices::sampleRate(const QString& name) const {
    return runningParameter(name, "rate");
}

bool HostAudioDevices::setSampleRate(const QString& name, unsigned rate) {
    qWarning() << "HostAudioDevices::setSampleRate //Linux has no device-wide sample rate:" << name << rate;
    return false;
}

QList<unsigned> HostAudioDevices::bufferSizes(const QString& name) const {
    // The size in use is the only one known, so the list holds one entry or, with no stream
    // running, none.
    const unsigned size = bufferSize(name);
    return size ? QList<unsigned>{size} : QList<unsigned>{};
}

unsigned HostAudioDevices::bufferSize(const QString& name) const {
    // ALSA counts a period in frames, not bytes.
    return runningParameter(name, "period_size");
}

bool HostAudioDevices::setBufferSize(const QString& name, unsigned size) {
    qWarning() << "HostAudioDevices::setBufferSize //Linux has no device-wide buffer size:" << name << size;
    return false;
}
