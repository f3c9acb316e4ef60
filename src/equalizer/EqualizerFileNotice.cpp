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
constexpr Bilingual unreadablePreGain{"Its pre-gain is no number.", "其前级增益不是数字。"};

constexpr Bilingual oneLineRefused{"1 line could not be used.", "有 1 行无法使用。"};
constexpr Bilingual linesRefused{"%1 lines could not be used.", "有 %1 行无法使用。"};
/// The bands, the field and the value that it was held to.
constexpr Bilingual heldValue{"%1: %2 held to %3", "%1：%2已限制为 %3"};
constexpr Bilingual oneBand{"Band %1", "频段 %1"};
constexpr Bilingual severalBands{"Bands %1", "频段 %1"};
constexpr Bilingual bandSeparator{", ", "、"};
constexpr Bilingual lineSeparator{"; ", "；"};

/// Room for this many lines between the heading and the answer; the last takes the rest.
constexpr int rows = 4;
constexpr qreal linesTop = 22;
constexpr qreal linesRoom = 51;
constexpr qreal rowHeight = 11;

QString reasonFor(EqualizerFileNotice::FileKind kind, Outcome outcome, Language language) {
    switch (outcome) {
    case Outcome::Unopened:
        return unopened.in(language);
    case Outcome::TooLarge:
        return tooLarge.in(language).arg(EqualizerTool::largestFile >> 20);
    case Outcome::UnreadablePreGain:
        return unreadablePreGain.in(language);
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

/// One line for each field and value held to, in the order of the band's columns.
QStringList heldLines(const QList<EqualizerFileNotice::HeldValue>& held, Language language) {
    QStringList lines;
    for (const Field field : {Field::Gain, Field::Frequency, Field::Q}) {
        std::map<float, QStringList> bandsByValue;
        for (const EqualizerFileNotice::HeldValue& value : held) {
            if (value.field == field)
                bandsByValue[value.held].append(QString::number(value.band));
        }
        for (const auto& [value, bands] : bandsByValue) {
            const QString named =
                (bands.size() == 1 ? oneBand : severalBands).in(language).arg(bands.join(bandSeparator.in(language)));
            lines.append(heldValue.in(language).arg(named, nameOf(field).in(language), valueText(field, value)));
        }
    }
    return lines;
}

} // namespace

EqualizerFileNotice::EqualizerFileNotice(FileKind kind, Outcome outcome, Language language, QWidget* parent)
    : MessageBoxContent(parent), mLines{reasonFor(kind, outcome, language), nothingChanged.in(language)} {
    addLabel(Role::Heading, {8, 4, 84, 16}, notImported);
    showLines(language);
}

EqualizerFileNotice::EqualizerFileNotice(int refusedLines, const QList<HeldValue>& held, Language language,
                                         QWidget* parent)
    : MessageBoxContent(parent) {
    addLabel(Role::Heading, {8, 4, 84, 16}, importedInPart);
    if (refusedLines == 1)
        mLines.append(oneLineRefused.in(language));
    else if (refusedLines > 1)
        mLines.append(linesRefused.in(language).arg(refusedLines));
    mLines += heldLines(held, language);
    showLines(language);
}

void EqualizerFileNotice::showLines(Language language) {
    if (mLines.size() > rows)
        mLines.replace(rows - 1, mLines.mid(rows - 1).join(lineSeparator.in(language)));
    mLines.resize(std::min<qsizetype>(mLines.size(), rows));

    const qreal top = linesTop + (linesRoom - rowHeight * qreal(mLines.size())) / 2;
    for (qsizetype line = 0; line < mLines.size(); ++line)
        showText(addLabel(Role::Body, {6, top + rowHeight * qreal(line), 88, rowHeight}), mLines[line]);
    addAnswer({okText, "Ok", Theme::buttonOn});
    setLanguage(languageName(language));
}
