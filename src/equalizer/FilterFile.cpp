#include "FilterFile.h"

#include <cmath>
#include <limits>

namespace {

/// In the order of FilterType.
const QList<QStringView> typeWords{u"PK", u"LP", u"HP", u"LSC", u"HSC"};

bool isKnown(FilterType type) {
    return type >= FilterType::PK && type <= FilterType::HSC;
}

/// The band editor keeps floats, in which a value must stay finite, and a frequency or a q above zero.
bool isUsable(const FilterBand& band) {
    const auto fits = [](double value) { return std::abs(value) <= std::numeric_limits<float>::max(); };
    const auto isPositive = [&fits](double value) { return fits(value) && float(value) > 0; };
    return isKnown(band.type) && isPositive(band.frequency) && fits(band.gain) && isPositive(band.q);
}

/// Takes a file line by line.
class Reader {
public:
    void read(QStringView line) { (this->*mReadLine)(line); }

    std::optional<FilterFile::Content> content() const {
        return mReadLine == &Reader::seekDialect ? std::nullopt : std::optional(mContent);
    }

private:
    void seekDialect(QStringView line) {
        if (line == u"EQFilterParameters") {
            mReadLine = &Reader::readCommaLine;
        } else if (line.contains(u"Preamp") && line.count(u' ') == 2) {
            mReadLine = &Reader::readPreampLine;
            takePreGain(line.split(u' ')[1]);
        }
    }

    /// Filter 2: ON LSC Fc 100 Hz Gain -3.5 dB Q 0.707
    void readPreampLine(QStringView line) {
        if (line.count(u' ') != 11)
            return;
        const QList<QStringView> fields = line.split(u' ');
        const qsizetype type = typeWords.indexOf(fields[3]);
        takeBand({.name = fields[1].toString().remove(u':'),
                  .enabled = fields[2] == u"ON",
                  .type = type < 0 ? mPreviousType : FilterType(type),
                  .frequency = fields[5].toDouble(),
                  .gain = fields[8].toDouble(),
                  .q = fields[11].toDouble()});
    }

    /// 2,1,3,100,-3.5,0.707 or PreGain,-4
    void readCommaLine(QStringView line) {
        const QList<QStringView> fields = line.split(u',');
        if (fields.size() == 2 && fields[0] == u"PreGain") {
            takePreGain(fields[1]);
        } else if (fields.size() == 6) {
            takeBand({.name = fields[0].toString(),
                      .enabled = fields[1].toInt() != 0,
                      .type = FilterType(fields[2].toInt()),
                      .frequency = fields[3].toDouble(),
                      .gain = fields[4].toDouble(),
                      .q = fields[5].toDouble()});
        }
    }

    void takePreGain(QStringView field) {
        if (const double gain = field.toDouble(); std::isfinite(gain))
            mContent.preGain = gain;
    }

    void takeBand(const FilterBand& band) {
        if (!isUsable(band))
            return;
        mContent.bands.insert(band.name, band);
        mPreviousType = band.type;
    }

    void (Reader::*mReadLine)(QStringView) = &Reader::seekDialect;
    FilterFile::Content mContent;
    FilterType mPreviousType = FilterType::PK;
};

} // namespace

std::optional<FilterFile::Content> FilterFile::parse(const QString& text) {
    Reader reader;
    for (const QStringView line : QStringView(text).tokenize(u'\n'))
        reader.read(line);
    return reader.content();
}

QString FilterFile::format(double preGain, const QList<FilterBand>& bands) {
    QString text = QStringLiteral("Preamp: %1 dB\n").arg(preGain);
    for (const FilterBand& band : bands) {
        const QString type = isKnown(band.type) ? typeWords[int(band.type)].toString() + ' ' : QString();
        text += QStringLiteral("Filter %1: %2 %3Fc %4 Hz Gain %5 dB Q %6\n")
                    .arg(band.name, band.enabled ? u"ON" : u"OFF", type, QString::number(band.frequency),
                         QString::number(band.gain), QString::number(band.q));
    }
    return text;
}
