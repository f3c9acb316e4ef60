#pragma once

#include "FilterBand.h"
#include "FilterFile.h"
#include "Language.h"

#include <QObject>

#include <map>
#include <optional>

/// What an equaliser's chart shows and its files hold: the bands' responses on a logarithmic frequency grid, their
/// sum, and an imported target and source curve with the views derived from them. It processes no audio.
///
/// The filters are analog prototypes, so the sample rate that some operations take changes nothing.
class EqualizerTool : public QObject {
    Q_OBJECT
public:
    using FilterType = ::FilterType;
    using BandData = FilterBand;

    /// A real curve or filter file holds a few hundred kilobytes. One beyond this was chosen by mistake, and is not
    /// read: a whole gigabyte would block the window for seconds, and could take more memory than there is.
    static constexpr qint64 largestFile = 8 * 1024 * 1024;

    /// What the last import made of its file, so that the user can be told.
    struct ImportReport {
        enum class Outcome {
            Imported,
            Cancelled,
            Unopened,
            TooLarge,
            Invalid,
            UnreadablePreGain,
            NoPreampLine,
            NoUsableBand
        };
        Outcome outcome = Outcome::Imported;
        /// Of a filter file: the lines that had the shape of a band but could not be used, and the number of the first,
        /// from 1.
        int refusedLines = 0;
        int firstRefusedLine = 0;
        /// Of a filter file: the number of its pre-gain line, when that holds no number.
        int preGainLine = 0;
        /// Of a filter file: the numbers of the bands that it names and the equaliser lacks, ascending.
        QList<int> lackingBands;
    };

    /// The grid holds whole frequencies, each once, and therefore fewer than count.
    EqualizerTool(unsigned frequencyMin, unsigned frequencyMax, unsigned count, bool debug);

    /// The language of the file dialogs.
    void setLanguage(const QString& language) { mLanguage = languageNamed(language).value_or(Language::English); }

    const QList<unsigned>& frequencies() const { return mFrequencies; }
    /// In the order of their first appearance.
    QList<BandData> bands() const { return mBands; }
    double preGain() const { return mPreGain; }

    /// Two or more bands replace all; a single one joins the others.
    void modifyBandData(const QList<BandData>& bands, double sampleRate);
    void modifyBandData(const BandData& band, double sampleRate);
    void modifyBandData(const QString& name, bool enabled, FilterType type, double frequency, double gain, double q,
                        double sampleRate);
    void modifyPreGain(double preGain);

    static FilterCoefficients calculateFilterCoefficient(FilterType type, double frequency, double gain, double q,
                                                         double sampleRate);
    void calculateCurveBand(const QString& name);
    void calculateCurveCombined();
    void calculateCurveTarget();
    void calculateCurveSource();
    void calculateCurveFiltered();

    /// A named curve such as "Combined", else the curve of the band of that name, else null.
    const QList<QPointF>* getCurve(const QString& name) const;

    // Each of these asks for a file when the path is empty, and returns the path that it used. One that is cancelled
    // or fails returns an empty text and changes nothing.

    /// The name is "Source" or "Target".
    QString importCurve(const QString& name, const QString& path);
    /// The name is "Combined".
    QString exportCurve(const QString& name, const QString& path) const;
    /// Neither adds nor removes bands: one that the file leaves out is reset and switched off.
    QString importBandData(const QString& path);
    QString exportBandData(const QString& path) const;
    const ImportReport& lastImport() const { return mLastImport; }

private:
    QList<BandData>::iterator findBand(const QString& name);

    /// Fills a named curve with a level for each index of the grid.
    template <typename LevelAt>
    void setCurve(const QString& name, const LevelAt& levelAt);

    /// Notes why a filter file changes nothing, and returns the empty path.
    QString refuseFilters(FilterFile::Refusal refusal);

    /// The text of a file to import. Without one, the import has logged why, and changes nothing.
    std::optional<QString> readText(const QString& path, const char* operation, const char* kind);

    double mPreGain = 0;
    ImportReport mLastImport;
    Language mLanguage = Language::English;
    QList<unsigned> mFrequencies;
    QList<BandData> mBands;
    // Maps, since getCurve() hands out pointers that must outlive an insertion.
    std::map<QString, QList<QPointF>> mBandCurves;
    std::map<QString, QList<QPointF>> mCurves;
};
