#include "FilterFile.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

/// In the order of FilterType.
const QList<QStringView> typeWords{u"PK", u"LP", u"HP", u"LSC", u"HSC"};

bool isKnown(FilterType type) {
    return type >= FilterType::PK && type <= FilterType::HSC;
}

/// The band editor holds every finite number to the range of its dial, as it does for a workspace or the device: a
/// Q of 0, as files rounded to two decimals give a very wide band, arrives as the dial's least.
bool isUsable(const FilterBand& band) {
    return isKnown(band.type) && std::isfinite(band.frequency) && std::isfinite(band.gain) && std::isfinite(band.q);
}

/// Only a whole field that is a number in the C locale: "5,5", "0x7f" or "99abc" are none, where reading them as 0
/// would put a wrong band on the device.
std::optional<double> numberIn(QStringView field) {
    bool isNumber = false;
    const double number = field.toDouble(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::optional<FilterType> typeNumbered(QStringView field) {
    bool isNumber = false;
    const auto type = FilterType(field.toInt(&isNumber));
    return isNumber && isKnown(type) ? std::optional(type) : std::nullopt;
}

std::optional<FilterType> typeWorded(QStringView word) {
    const qsizetype type = typeWords.indexOf(word);
    return type < 0 ? std::nullopt : std::optional(FilterType(type));
}

/// A line of the file, whose fields are reached only through here. White space around a field is no part of it, in
/// both dialects: a blank or a tab after the last field, or one beside a comma, changes nothing. In the dialect
/// "Preamp" white space is the separator, and any run of it, blanks or tabs, stands between two fields.
class Line {
public:
    explicit Line(QStringView text) : mText(text.trimmed()) {}

    /// Never empty: a line without a word has one empty field.
    QList<QStringView> words() const {
        static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
        return mText.split(whiteSpace);
    }

    QList<QStringView> fields(QChar separator) const {
        QList<QStringView> fields = mText.split(separator);
        for (QStringView& field : fields)
            field = field.trimmed();
        return fields;
    }

    bool contains(QStringView word) const { return mText.contains(word); }

private:
    QStringView mText;
};

/// The fields of a band line, as the file gives them.
struct BandFields {
    QString name;
    bool enabled = false;
    std::optional<FilterType> type;
    QStringView frequency;
    QStringView gain;
    QStringView q;
};

/// The equaliser names its bands by their numbers, so a file's "01" is band "1". A name that is no number stays as it
/// is, and names no band.
std::optional<int> numberOf(const QString& name) {
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

/// Takes a file line by line.
class Reader {
public:
    explicit Reader(const QStringList& bandNames) : mBandNames(bandNames) {}

    void read(QStringView text) {
        ++mLine;
        (this->*mReadLine)(Line(text));
    }

    FilterFile::Content result() {
        std::sort(mContent.lackingBands.begin(), mContent.lackingBands.end());
        mContent.lackingBands.erase(std::unique(mContent.lackingBands.begin(), mContent.lackingBands.end()),
                                    mContent.lackingBands.end());
        if (mRefusal)
            mContent.refusal = mRefusal;
        else if (mReadLine == &Reader::seekDialect)
            mContent.refusal =
                mFilterLinesBefore > 0 ? FilterFile::Refusal::NoPreampLine : FilterFile::Refusal::NoDialect;
        else if (mTakenLines == 0)
            mContent.refusal =
                mContent.refusedLines > 0 ? FilterFile::Refusal::NoUsableBand : FilterFile::Refusal::NoBandLines;
        return mContent;
    }

private:
    /// Filter 2: ON LSC Fc 100 Hz Gain -3.5 dB Q 0.707, whose first field may come with a number.
    static bool isFilterLine(const QList<QStringView>& fields) { return fields[0].startsWith(u"Filter"); }

    void seekDialect(const Line& line) {
        const QList<QStringView> fields = line.words();
        if (fields.size() == 1 && fields[0] == u"EQFilterParameters") {
            beginDialect(&Reader::readCommaLine);
        } else if (fields[0].startsWith(u"Preamp:") || (fields.size() == 3 && line.contains(u"Preamp"))) {
            // The pre-gain line whatever follows: "Preamp: -6 3 dB" or "Preamp:-6 dB" holds no one number, and
            // refuses the file.
            beginDialect(&Reader::readPreampLine);
            takePreGain(fields.size() == 3 ? fields[1] : QStringView());
        } else if (isFilterLine(fields)) {
            if (mFilterLinesBefore++ == 0)
                mFirstFilterLine = mLine;
        }
    }

    /// The band lines before it were not used.
    void beginDialect(void (Reader::*readLine)(const Line&)) {
        mReadLine = readLine;
        if (mFilterLinesBefore > 0) {
            mContent.refusedLines = mFilterLinesBefore;
            mContent.firstRefusedLine = mFirstFilterLine;
        }
    }

    void readPreampLine(const Line& line) {
        const QList<QStringView> fields = line.words();
        if (fields.size() != 12) {
            if (isFilterLine(fields))
                refuseLine();
            return;
        }
        takeBand({.name = fields[1].toString().remove(u':'),
                  .enabled = fields[2] == u"ON",
                  .type = typeWorded(fields[3]),
                  .frequency = fields[5],
                  .gain = fields[8],
                  .q = fields[11]});
    }

    /// 2,1,3,100,-3.5,0.707 or PreGain,-4
    void readCommaLine(const Line& line) {
        const QList<QStringView> fields = line.fields(u',');
        if (fields[0] == u"PreGain") {
            // "PreGain,-6,3" holds a decimal comma, and so no one number.
            takePreGain(fields.size() == 2 ? fields[1] : QStringView());
        } else if (fields.size() == 6) {
            takeBand({.name = fields[0].toString(),
                      .enabled = fields[1].toInt() != 0,
                      .type = typeNumbered(fields[2]),
                      .frequency = fields[3],
                      .gain = fields[4],
                      .q = fields[5]});
        } else if (fields.size() > 1) {
            // A band with a decimal comma, "1,1,0,100,6,7,0.7", or one that misses a field.
            refuseLine();
        }
    }

    /// Without it the file's boosts would reach the device with none of the headroom that it asks for, so the file
    /// changes nothing, as one without a pre-gain changes nothing.
    void takePreGain(QStringView field) {
        if (const std::optional<double> gain = numberIn(field); gain && std::isfinite(*gain)) {
            mContent.preGain = gain;
        } else {
            mRefusal = FilterFile::Refusal::UnreadablePreGain;
            mContent.preGainLine = mLine;
            mReadLine = &Reader::skipLine;
        }
    }

    void skipLine(const Line&) {}

    void takeBand(BandFields fields) {
        const std::optional<int> number = numberOf(fields.name);
        if (number)
            fields.name = QString::number(*number);
        const bool held = mBandNames.contains(fields.name);
        const std::optional<double> frequency = numberIn(fields.frequency);
        // An unused slot, as many tools write one: "Filter 6: OFF PK Fc 0 Hz Gain 0.0 dB Q 0.00". One of a band that
        // the equaliser lacks loses nothing.
        if (!fields.enabled && frequency == 0.0) {
            if (held)
                takeLine(fields.name, std::nullopt);
            return;
        }
        if (!held) {
            if (number && *number >= 1 && *number <= FilterFile::highestNamedBand)
                mContent.lackingBands.append(*number);
            return refuseLine();
        }
        const std::optional<double> gain = numberIn(fields.gain);
        const std::optional<double> q = numberIn(fields.q);
        if (!fields.type || !frequency || !gain || !q)
            return refuseLine();
        const FilterBand band{fields.name, fields.enabled, *fields.type, *frequency, *gain, *q};
        if (!isUsable(band))
            return refuseLine();
        takeLine(band.name, band);
    }

    /// A later line of the same band replaces an earlier one; none resets the band.
    void takeLine(const QString& name, const std::optional<FilterBand>& band) {
        ++mTakenLines;
        if (band)
            mContent.bands.insert(name, *band);
        else
            mContent.bands.remove(name);
    }

    void refuseLine() {
        if (mContent.refusedLines++ == 0)
            mContent.firstRefusedLine = mLine;
    }

    void (Reader::*mReadLine)(const Line&) = &Reader::seekDialect;
    const QStringList& mBandNames;
    FilterFile::Content mContent;
    std::optional<FilterFile::Refusal> mRefusal;
    int mLine = 0;
    int mTakenLines = 0;
    int mFilterLinesBefore = 0;
    int mFirstFilterLine = 0;
};

} // namespace

FilterFile::Content FilterFile::parse(const QString& text, const QStringList& bandNames) {
    Reader reader(bandNames);
    for (const QStringView line : QStringView(text).tokenize(u'\n'))
        reader.read(line);
    return reader.result();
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
