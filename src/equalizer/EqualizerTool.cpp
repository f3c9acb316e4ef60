/*
 * Computes the curves of an equaliser on one grid of whole-number frequencies that is fixed at
 * construction, and reads and writes them as files. Band edits refresh the changed band's
 * response, then the sum of all bands and the pre-gain, then the curves that add this sum to the
 * source. That order matters, because each stage reads the stored result of the one before.
 * Imports ask for a path if none is given, parse completely before they change a curve or a band,
 * and leave their result in mLastImport; an empty return text means that nothing was imported.
 */
#include "EqualizerTool.h"

#include "FileFolders.h"
#include "FilterFile.h"
#include "OwnFile.h"
#include "PlainFile.h"
#include "ResponseFile.h"

#include <QDebug>
#include <QFileDialog>
#include <QPointer>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace {

// What one file dialog needs. Import and export of the same content share a kind, and with it the
// folder in which the dialog starts.
struct FileQuestion {
    QFileDialog::AcceptMode mode;
    FileFolders::Kind kind;
    Bilingual title;
    const char* filter;
};

constexpr FileQuestion openResponse{QFileDialog::AcceptOpen,
                                    FileFolders::Kind::ResponseCurve,
                                    {"Select FR File", "选择频响文件"},
                                    "FR Files (*.csv *.txt *.mic)"};
constexpr FileQuestion saveResponse{
    QFileDialog::AcceptSave, FileFolders::Kind::ResponseCurve, {"Save FR File", "保存频响文件"}, "FR Files (*.csv)"};
constexpr FileQuestion openFilters{QFileDialog::AcceptOpen,
                                   FileFolders::Kind::FilterParameters,
                                   {"Import Filter Parameters", "导入滤波参数"},
                                   "txt Files (*.txt)"};
constexpr FileQuestion saveFilters{QFileDialog::AcceptSave,
                                   FileFolders::Kind::FilterParameters,
                                   {"Export Filter Parameters", "导出滤波参数"},
                                   "txt Files (*.txt)"};

/// Empty if the user cancels, or if the asker is gone by the time of the answer: unplugging the device deletes its
/// windows while the dialog is still open.
QString givenOrAsked(const QString& path, const FileQuestion& question, Language language, const QObject* asker) {
    // A given path shows no dialog and leaves the remembered folder alone.
    if (!path.isEmpty())
        return path;
    const QString title = question.title.in(language);
    const QString folder = FileFolders::startFor(question.kind);
    const QPointer<const QObject> survivor(asker);
    const QString answer = question.mode == QFileDialog::AcceptOpen
                               ? QFileDialog::getOpenFileName(nullptr, title, folder, question.filter)
                               : QFileDialog::getSaveFileName(nullptr, title, folder, question.filter);
    FileFolders::remember(question.kind, answer);
    return survivor ? answer : QString();
}

// The size is compared in UTF-8 bytes, not characters, and a short write counts as a failure.
bool writeText(const QString& path, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return OwnFile::write(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

// Logs the reason and returns the empty text, so that callers can refuse in a single return
// statement.
QString refuse(const char* operation, const char* reason) {
    qWarning("EqualizerTool::%s //%s", operation, reason);
    return {};
}

using Outcome = EqualizerTool::ImportReport::Outcome;

// The frequencies ascend strictly. frequencyMin must not be 0, as it is a divisor, and the last
// step ends just below frequencyMax.
QList<unsigned> logarithmicGrid(unsigned frequencyMin, unsigned frequencyMax, unsigned count) {
    // The whole-number division and the truncation fix the frequencies that exported files hold.
    const double step = std::log(frequencyMax / frequencyMin) / count;
    QList<unsigned> grid;
    for (unsigned i = 0; i < count; ++i) {
        const auto frequency = unsigned(std::exp(i * step) * frequencyMin);
        // Low down, the steps are finer than 1 Hz. From 20 to 22000 Hz in 676 steps, the first
        // five all truncate to 20 and the sixth gives 21, so the grid holds fewer points than
        // requested. Comparing with the last entry is enough because the values never fall.
        if (grid.isEmpty() || frequency != grid.last())
            grid.append(frequency);
    }
    return grid;
}

} // namespace

// Builds the whole curve before storing it, so levelAt may read any stored curve, even the one
// being replaced. It is called once for each index of the grid.
template <typename LevelAt>
void EqualizerTool::setCurve(const QString& name, const LevelAt& levelAt) {
    QList<QPointF> curve(mFrequencies.size());
    for (qsizetype i = 0; i < curve.size(); ++i)
        curve[i] = QPointF(mFrequencies.at(i), levelAt(i));
    mCurves[name] = curve;
}

EqualizerTool::EqualizerTool(unsigned frequencyMin, unsigned frequencyMax, unsigned count, bool debug)
    : mFrequencies(logarithmicGrid(frequencyMin, frequencyMax, count)) {
    const QList<QPointF> flat = responseOf({}, mFrequencies);
    // Every fixed curve gets its entry here. Later calculations therefore only overwrite entries,
    // which keeps the references they hold into mCurves valid, and exportCurve() can use at().
    for (const char* name : {"Target", "TargetRaw", "TargetCompensated", "Source", "SourceRaw", "SourceCompensated"})
        mCurves[name] = flat;
    // Until the first calculation these points all lie at the lowest frequency with 0 dB.
    const QList<QPointF> uncomputed(mFrequencies.size(), QPointF(frequencyMin, 0));
    for (const char* name :
         {"Combined", "FilteredRaw", "FilteredRawAlignment", "FilteredCompensated", "FilteredCompensatedAlignment"})
        mCurves[name] = uncomputed;
    if (debug)
        qWarning() << "EqualizerTool::EqualizerTool //SampleCount Request[" << count << "] Actual[" << flat.size()
                   << "]";
}

// A list of two or more replaces all bands, so one that it lacks disappears. A single band is
// merged by name into those present, and an empty list only recalculates the sums.
void EqualizerTool::modifyBandData(const QList<BandData>& bands, double /*sampleRate*/) {
    // The device reports one value at a time, and all bands come here for each. Only a changed one is computed.
    const QList<BandData> formerBands = mBands;
    const auto formerCurves = mBandCurves;
    if (bands.size() > 1) {
        mBands.clear();
        mBandCurves.clear();
    }
    for (const BandData& band : bands) {
        if (const auto known = findBand(band.name); known != mBands.end())
            *known = band;
        else
            mBands.append(band);
        // Relies on each entry of mBands having its curve in mBandCurves. If one gain among ten
        // bands changes, nine curves are carried over and one is computed.
        mBandCurves[band.name] =
            formerBands.contains(band) ? formerCurves.at(band.name) : responseOf(band, mFrequencies);
    }
    calculateCurveCombined();
    calculateCurveFiltered();
}

void EqualizerTool::modifyBandData(const BandData& band, double sampleRate) {
    modifyBandData(QList{band}, sampleRate);
}

void EqualizerTool::modifyBandData(const QString& name, bool enabled, FilterType type, double frequency, double gain,
                                   double q, double sampleRate) {
    modifyBandData(BandData{name, enabled, type, frequency, gain, q}, sampleRate);
}

// The band curves do not contain the pre-gain, so only the sums are recalculated.
void EqualizerTool::modifyPreGain(double preGain) {
    mPreGain = preGain;
    calculateCurveCombined();
    calculateCurveFiltered();
}

// Returns mBands.end() for an unknown name. The iterator holds only until mBands is next changed.
QList<FilterBand>::iterator EqualizerTool::findBand(const QString& name) {
    return std::find_if(mBands.begin(), mBands.end(), [&name](const BandData& band) { return band.name == name; });
}

FilterCoefficients EqualizerTool::calculateFilterCoefficient(FilterType type, double frequency, double gain, double q,
                                                             double /*sampleRate*/) {
    return FilterCoefficients::of(type, frequency, gain, q);
}

// Refreshes this one curve from the stored band and ignores an unknown name. The sums stay as they
// were.
void EqualizerTool::calculateCurveBand(const QString& name) {
    if (const auto band = findBand(name); band != mBands.end())
        mBandCurves[name] = responseOf(*band, mFrequencies);
}

// Bands of +3 and -5 dB at one frequency with a pre-gain of -2 dB give -4 dB there. Without bands
// the curve is flat at the pre-gain.
void EqualizerTool::calculateCurveCombined() {
    // Filters in series multiply their responses, which adds their levels in dB.
    setCurve("Combined", [this](qsizetype i) {
        double level = 0;
        for (const auto& [name, curve] : mBandCurves)
            level += curve.at(i).y();
        return level + mPreGain;
    });
}

void EqualizerTool::calculateCurveTarget() {
    mCurves["TargetRaw"] = mCurves["Target"];
    setCurve("TargetCompensated", [](qsizetype) { return 0.0; });
}

// Reads the target too, so a new target also requires this. Points are paired by index, which
// needs both curves to have one point per grid frequency.
void EqualizerTool::calculateCurveSource() {
    const QList<QPointF>& source = mCurves["Source"];
    const QList<QPointF>& target = mCurves["Target"];
    mCurves["SourceRaw"] = source;
    setCurve("SourceCompensated", [&](qsizetype i) { return source[i].y() - target[i].y(); });
}

// Needs an up-to-date Combined. The references stay correct throughout, since none of the four
// curves written here is an input.
void EqualizerTool::calculateCurveFiltered() {
    const QList<QPointF>& source = mCurves["Source"];
    const QList<QPointF>& target = mCurves["Target"];
    const QList<QPointF>& combined = mCurves["Combined"];
    const qsizetype middle = mFrequencies.size() / 2;
    const auto raw = [&](qsizetype i) { return source[i].y() + combined[i].y(); };
    // Shifts the curve so that it passes through 0 dB at the middle grid point: if raw is 5 dB
    // there, 8 dB elsewhere becomes 3 dB.
    const auto aligned = [&](qsizetype i) { return raw(i) - source[middle].y() - combined[middle].y(); };
    setCurve("FilteredRaw", raw);
    setCurve("FilteredRawAlignment", aligned);
    setCurve("FilteredCompensated", [&](qsizetype i) { return raw(i) - target[i].y(); });
    setCurve("FilteredCompensatedAlignment", [&](qsizetype i) { return aligned(i) - target[i].y(); });
}

// Returns null for an unknown name; a fixed curve takes precedence over a band of the same name.
// The pointer leads into the stored map, and one to a band's curve dangles once modifyBandData()
// replaces the bands.
const QList<QPointF>* EqualizerTool::getCurve(const QString& name) const {
    for (const auto* curves : {&mCurves, &mBandCurves}) {
        if (const auto found = curves->find(name); found != curves->end())
            return &found->second;
    }
    return nullptr;
}

// Sets the outcome itself on failure, so callers need only return.
std::optional<QString> EqualizerTool::readText(const QString& path, const char* operation, const char* kind) {
    // A FIFO would block the window until somebody writes to it, and a device need never end.
    QFile file;
    if (!PlainFile::open(file, path)) {
        mLastImport.outcome = Outcome::Unopened;
        qWarning("EqualizerTool::%s //failed to open %s", operation, kind);
        return std::nullopt;
    }
    // The file may grow while it is read.
    QByteArray bytes;
    // The one byte beyond the limit shows whether the file has outgrown it since its size was
    // checked, without reading the rest.
    if (file.size() <= largestFile)
        bytes = file.read(largestFile + 1);
    if (file.size() > largestFile || bytes.size() > largestFile) {
        mLastImport.outcome = Outcome::TooLarge;
        qWarning("EqualizerTool::%s //The current %s is larger than %lld MB", operation, kind, largestFile >> 20);
        return std::nullopt;
    }
    // Spreadsheets write byte-order marks. QTextStream would see to them, but takes quadratic time for a large file.
    QStringDecoder decode(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    // Windows line ends become plain line feeds for the parsers.
    return QString(decode(bytes)).remove(u'\r');
}

QString EqualizerTool::importCurve(const QString& name, const QString& path) {
    mLastImport = {};
    if (name != u"Source" && name != u"Target") {
        mLastImport.outcome = Outcome::Invalid;
        return refuse(__func__, "The current curve does not support import");
    }
    const QString file = givenOrAsked(path, openResponse, mLanguage, this);
    if (file.isEmpty()) {
        mLastImport.outcome = Outcome::Cancelled;
        return {};
    }
    const std::optional<QString> text = readText(file, __func__, "curve file");
    if (!text)
        return {};
    const std::optional<QList<QPointF>> curve = ResponseFile::parse(*text, mFrequencies);
    if (!curve) {
        mLastImport.outcome = Outcome::Invalid;
        return refuse(__func__, "The current curve is invalid");
    }

    // Reached only with a valid curve, so a refused file leaves the former one in place. All
    // dependent curves are recalculated whichever of the two was imported.
    mCurves[name] = *curve;
    calculateCurveTarget();
    calculateCurveSource();
    calculateCurveFiltered();
    return file;
}

// The exported levels include the pre-gain. The path is returned only if the file was written.
QString EqualizerTool::exportCurve(const QString& name, const QString& path) const {
    if (name != u"Combined")
        return refuse(__func__, "The current curve does not support export");
    const QString file = givenOrAsked(path, saveResponse, mLanguage, this);
    if (!file.isEmpty() && !writeText(file, ResponseFile::format(mCurves.at(name))))
        return refuse(__func__, "failed to open curve file");
    return file;
}

QString EqualizerTool::importBandData(const QString& path) {
    mLastImport = {};
    const QString file = givenOrAsked(path, openFilters, mLanguage, this);
    if (file.isEmpty()) {
        mLastImport.outcome = Outcome::Cancelled;
        return {};
    }
    const std::optional<QString> text = readText(file, __func__, "filter parameters file");
    if (!text)
        return {};
    QStringList names;
    for (const BandData& band : std::as_const(mBands))
        names.append(band.name);
    const FilterFile::Content content = FilterFile::parse(*text, names);
    // Copied before the refusal is examined, so that the report has these details for a refused
    // file as well.
    mLastImport.refusedLines = content.refusedLines;
    mLastImport.firstRefusedLine = content.firstRefusedLine;
    mLastImport.preGainLine = content.preGainLine;
    mLastImport.lackingBands = content.lackingBands;
    if (content.refusal)
        return refuseFilters(*content.refusal);
    if (content.refusedLines > 0)
        qWarning("EqualizerTool::importBandData //ignored %d unusable lines of the filter parameters file, "
                 "the first being line %d",
                 content.refusedLines, content.firstRefusedLine);

    // The set of bands and their names stay. A band that the file does not mention falls back to
    // the default values instead of keeping its former ones.
    for (BandData& band : mBands) {
        band = content.bands.value(band.name, {.name = band.name});
        mBandCurves[band.name] = responseOf(band, mFrequencies);
    }
    // Called even if the file brings no pre-gain, because it also recalculates the sums from the
    // new band curves.
    modifyPreGain(content.preGain.value_or(mPreGain));
    return file;
}

// Changes only the report. The operation is spelled out because __func__ would name this helper in
// the log.
QString EqualizerTool::refuseFilters(FilterFile::Refusal refusal) {
    using Refusal = FilterFile::Refusal;
    switch (refusal) {
    case Refusal::UnreadablePreGain:
        mLastImport.outcome = Outcome::UnreadablePreGain;
        return refuse("importBandData", "The pre-gain of the current filter parameters file is no number");
    case Refusal::NoPreampLine:
        mLastImport.outcome = Outcome::NoPreampLine;
        return refuse("importBandData", "The current filter parameters file has no Preamp line");
    case Refusal::NoUsableBand:
        mLastImport.outcome = Outcome::NoUsableBand;
        return refuse("importBandData", "The current filter parameters file has no usable band");
    default:
        mLastImport.outcome = Outcome::Invalid;
        return refuse("importBandData", "The current filter parameters file is invalid");
    }
}

// Writes the stored parameters, not the computed curves. Cancelling and a failed write both return
// an empty text, but only the latter is logged.
QString EqualizerTool::exportBandData(const QString& path) const {
    const QString file = givenOrAsked(path, saveFilters, mLanguage, this);
    if (!file.isEmpty() && !writeText(file, FilterFile::format(mPreGain, mBands)))
        return refuse(__func__, "failed to open filter parameters file");
    return file;
}
