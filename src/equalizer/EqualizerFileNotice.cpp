#include "EqualizerFileNotice.h"

#include <QLabel>

#include <algorithm>
#include <map>

namespace {

using Outcome = EqualizerTool::ImportReport::Outcome;
using Field = EqWidgetItemData::Field;

constexpr Bilingual notImported{"File not imported", "文件未导入"};
constexpr Bilingual importedInPart{"File imported in part", "文件仅部分导入"};
constexpr Bilingual nothingChanged{"Nothing was changed.", "未做任何更改。"};

constexpr Bilingual unopened{"It cannot be opened.", "无法打开该文件。"};
constexpr Bilingual tooLarge{"It is larger than %1 MB.", "文件大于 %1 MB。"};
constexpr Bilingual noCurve{"It holds no usable frequency response.", "文件中没有可用的频响曲线。"};
constexpr Bilingual noFilters{"It holds no filter parameters.", "文件中没有滤波参数。"};
constexpr Bilingual unreadablePreGain{"Its pre-gain on line %1 is no number.", "其第 %1 行的前级增益不是数字。"};
constexpr Bilingual noPreampLine{"It has no \"Preamp:\" line.", "文件中没有“Preamp:”行。"};
constexpr Bilingual noUsableBand{"It holds no band that this equaliser can use.", "文件中没有本均衡器可用的频段。"};

constexpr Bilingual oneLineRefused{"Line %1 could not be used.", "第 %1 行无法使用。"};
constexpr Bilingual linesRefused{"%1 lines could not be used, from line %2.", "有 %1 行无法使用，自第 %2 行起。"};
constexpr Bilingual oneLacking{"This equaliser has no band %1.", "本均衡器没有频段 %1。"};
constexpr Bilingual severalLacking{"This equaliser has no bands %1.", "本均衡器没有频段 %1。"};
constexpr Bilingual andMore{"%1 and %2 more", "%1 等另外 %2 个"};
/// The bands, the field and the value that it was held to.
constexpr Bilingual heldValue{"%1: %2 held to %3", "%1：%2已限制为 %3"};
constexpr Bilingual oneBand{"Band %1", "频段 %1"};
constexpr Bilingual severalBands{"Bands %1", "频段 %1"};
constexpr Bilingual bandSeparator{", ", "、"};

/// Lines between the heading and the answer: four fit the usual box, and it grows by a row for each further one, and
/// by half a row that keeps the lines off the answer.
constexpr qreal linesTop = 22;
constexpr qreal linesRoom = 51;
constexpr qreal rowHeight = 11;

/// Band numbers named in one line, in characters, so that it keeps to the box's width; the rest are counted. The
/// first run is always named.
constexpr qsizetype namesRoom = 14;

QString reasonFor(EqualizerFileNotice::FileKind kind, const EqualizerTool::ImportReport& report, Language language) {
    switch (report.outcome) {
    case Outcome::Unopened:
        return unopened.in(language);
    case Outcome::TooLarge:
        return tooLarge.in(language).arg(EqualizerTool::largestFile >> 20);
    case Outcome::UnreadablePreGain:
        return unreadablePreGain.in(language).arg(report.preGainLine);
    case Outcome::NoPreampLine:
        return noPreampLine.in(language);
    case Outcome::NoUsableBand:
        return noUsableBand.in(language);
    default:
        return (kind == EqualizerFileNotice::FileKind::Curve ? noCurve : noFilters).in(language);
    }
}

Bilingual nameOf(Field field) {
    switch (field) {
    case Field::Gain:
        return {"gain", "增益"};
    case Field::Frequency:
        return {"frequency", "频率"};
    default:
        return {"Q", "Q 值"};
    }
}

QString valueText(Field field, float value) {
    const QString number = QString::number(value);
    if (field == Field::Gain)
        return (value > 0 ? "+" : "") + number + " dB";
    return field == Field::Frequency ? number + " Hz" : number;
}

/// Ascending numbers, each once, as "1–3, 5": a published file of ten bands on four gives "5–10".
QString numbersText(const QList<int>& numbers, Language language) {
    const QString separator = bandSeparator.in(language);
    QString named;
    // Measured as in English, where a separator takes two characters and the Chinese one as much room.
    qsizetype length = 0;
    qsizetype unnamed = 0;
    for (qsizetype first = 0; first < numbers.size();) {
        qsizetype last = first;
        while (last + 1 < numbers.size() && qint64(numbers[last + 1]) == qint64(numbers[last]) + 1)
            ++last;
        const QString from = QString::number(numbers[first]);
        const QString to = QString::number(numbers[last]);
        const bool pair = last == first + 1;
        const QString run = last == first ? from : from + (pair ? separator : QStringLiteral("–")) + to;
        const qsizetype runLength = from.size() + (last == first ? 0 : (pair ? 2 : 1) + to.size());
        if (named.isEmpty()) {
            named = run;
            length = runLength;
        } else if (unnamed == 0 && length + 2 + runLength <= namesRoom) {
            named += separator + run;
            length += 2 + runLength;
        } else {
            unnamed += last - first + 1;
        }
        first = last + 1;
    }
    return unnamed == 0 ? named : andMore.in(language).arg(named).arg(unnamed);
}

QStringList lackingLines(const QList<int>& bands, Language language) {
    if (bands.isEmpty())
        return {};
    return {(bands.size() == 1 ? oneLacking : severalLacking).in(language).arg(numbersText(bands, language))};
}

/// Names the first line, so that the user can find what was not taken.
QStringList refusedLines(const EqualizerTool::ImportReport& report, Language language) {
    if (report.refusedLines <= 0)
        return {};
    if (report.refusedLines == 1)
        return {oneLineRefused.in(language).arg(report.firstRefusedLine)};
    return {linesRefused.in(language).arg(report.refusedLines).arg(report.firstRefusedLine)};
}

/// One line for each field and value held to, in the order of the first band that each names, and for a band, in
/// the order of its columns.
QStringList heldLines(const QList<EqualizerFileNotice::HeldValue>& held, Language language) {
    std::map<std::pair<Field, float>, QList<int>> bandsByValue;
    for (const EqualizerFileNotice::HeldValue& value : held)
        bandsByValue[{value.field, value.held}].append(value.band);
    std::map<std::pair<int, Field>, QString> lines;
    for (auto& [fieldAndValue, bands] : bandsByValue) {
        const auto [field, value] = fieldAndValue;
        std::sort(bands.begin(), bands.end());
        bands.erase(std::unique(bands.begin(), bands.end()), bands.end());
        const QString named =
            (bands.size() == 1 ? oneBand : severalBands).in(language).arg(numbersText(bands, language));
        lines[{bands.first(), field}] =
            heldValue.in(language).arg(named, nameOf(field).in(language), valueText(field, value));
    }
    QStringList ordered;
    for (const auto& [order, line] : lines)
        ordered.append(line);
    return ordered;
}

} // namespace

EqualizerFileNotice::EqualizerFileNotice(FileKind kind, const EqualizerTool::ImportReport& report, Language language,
                                         QWidget* parent)
    : MessageBoxContent(parent), mLines{reasonFor(kind, report, language)} {
    addLabel(Role::Heading, {8, 4, 84, 16}, notImported);
    if (report.outcome == Outcome::NoUsableBand)
        mLines << refusedLines(report, language) << lackingLines(report.lackingBands, language);
    mLines.append(nothingChanged.in(language));
    showLines(language);
}

EqualizerFileNotice::EqualizerFileNotice(const EqualizerTool::ImportReport& report, const QList<HeldValue>& held,
                                         Language language, QWidget* parent)
    : MessageBoxContent(parent) {
    addLabel(Role::Heading, {8, 4, 84, 16}, importedInPart);
    mLines << refusedLines(report, language) << lackingLines(report.lackingBands, language)
           << heldLines(held, language);
    showLines(language);
}

void EqualizerFileNotice::showLines(Language language) {
    const qreal needed = rowHeight * qreal(mLines.size());
    const qreal room = needed > linesRoom ? needed - linesRoom + rowHeight / 2 : 0;
    addRoom(room);
    const qreal top = linesTop + (linesRoom + room - needed) / 2;
    for (qsizetype line = 0; line < mLines.size(); ++line)
        showText(addLabel(Role::Body, {6, top + rowHeight * qreal(line), 88, rowHeight}), mLines[line]);
    addAnswer({okText, "Ok", Theme::buttonOn});
    setLanguage(languageName(language));
}
