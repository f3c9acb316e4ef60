#include "GlobalFont.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QResource>

#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr int smallestSize = 5;
constexpr int largestSize = 60;
constexpr int defaultPixelSize = 16;
constexpr double pointSizeBoost = 1.2;

/// Value editors bring ever new texts, so the memory starts afresh when it holds this many.
constexpr qsizetype mostRememberedTexts = 4096;

enum class Unit { Points, Pixels };

/// One measure of a font at every size of the search, taken when it is first needed.
using Measures = std::array<std::optional<int>, largestSize - smallestSize + 1>;

struct FontMeasures {
    Measures lineHeights;
    QHash<QString, Measures> textWidths;
};

struct Fonts {
    QFont applicationFont;
    QHash<QFont, FontMeasures> measures; ///< By the font at the smallest size.
};

/// Fonts must not outlive the application object, so they go with it.
Fonts& fonts() {
    static std::optional<Fonts> state;
    if (!state) {
        state = Fonts();
        qAddPostRoutine([] { state.reset(); });
    }
    return *state;
}

QFont resized(QFont font, Unit unit, int size) {
    if (unit == Unit::Points)
        font.setPointSize(size);
    else
        font.setPixelSize(size);
    return font;
}

/// Searches the sizes of one font in one unit.
class Ruler {
public:
    Ruler(const QFont& font, Unit unit)
        : mFont(resized(font, unit, smallestSize)), mUnit(unit), mMeasures(fonts().measures[mFont]) {}

    int sizeForHeight(int height) {
        return search(mMeasures.lineHeights, height, largestSize, [](const QFontMetrics& at) { return at.height(); });
    }

    int sizeForWidth(const QString& text, int width, int ceiling = largestSize) {
        if (mMeasures.textWidths.size() >= mostRememberedTexts)
            mMeasures.textWidths.clear();
        return search(mMeasures.textWidths[text], width, ceiling,
                      [&text](const QFontMetrics& at) { return at.horizontalAdvance(text); });
    }

    int sizeForRect(const QString& text, const QRect& rect) {
        return sizeForWidth(text, rect.width(), sizeForHeight(rect.height()));
    }

private:
    /// Hinting can make a text narrower at the next size up, which is why this does not bisect.
    template <typename Measure>
    int search(Measures& known, int room, int ceiling, Measure measure) const {
        for (int size = smallestSize; size <= ceiling; ++size) {
            std::optional<int>& extent = known[size - smallestSize];
            if (!extent)
                extent = measure(QFontMetrics(resized(mFont, mUnit, size)));
            if (*extent > room)
                return size - 1;
        }
        return ceiling;
    }

    QFont mFont;
    Unit mUnit;
    FontMeasures& mMeasures;
};

int boosted(int pointSize) {
    return static_cast<int>(std::ceil(pointSize * pointSizeBoost));
}

/// Given a file name, Qt copies the whole font into memory, and once more when it is first used. An embedded one can
/// stay where it is, and only the glyphs that are drawn are ever read.
int addFont(const QString& file) {
    if (const QResource embedded(file); file.startsWith(u':') && embedded.isValid())
        return QFontDatabase::addApplicationFontFromData(embedded.uncompressedData());
    return QFontDatabase::addApplicationFont(file);
}

} // namespace

GlobalFont GlobalFont::mInstance;

QStringList GlobalFont::embeddedFiles() {
    return {":/Font/SourceHanSansCN-Bold.ttf", ":/Font/NotoSans-Bold.ttf",  ":/Font/NotoSans-ExtraBold.ttf",
            ":/Font/NotoSans-ExtraLight.ttf",  ":/Font/NotoSans-Light.ttf", ":/Font/NotoSans-Medium.ttf",
            ":/Font/NotoSans-Regular.ttf"};
}

bool GlobalFont::load(const QStringList& files) {
    QStringList families;
    for (const QString& file : files) {
        const QStringList added = QFontDatabase::applicationFontFamilies(addFont(file));
        if (added.isEmpty())
            qWarning().noquote() << "GlobalFont::load // failed to load" << file;
        families += added;
    }
    if (families.isEmpty()) {
        qWarning("GlobalFont::load // failed to load font");
        return false;
    }
    QFont font(families.first());
    font.setWeight(QFont::Bold);
    font.setPixelSize(defaultPixelSize);
    fonts() = {.applicationFont = font};
    return true;
}

QFont GlobalFont::font() {
    return fonts().applicationFont;
}

int GlobalFont::getSuitablePointSize(const QFont& font, int height) {
    return boosted(Ruler(font, Unit::Points).sizeForHeight(height));
}

int GlobalFont::getSuitablePointSize(const QFont& font, const QString& text, int width) {
    return boosted(Ruler(font, Unit::Points).sizeForWidth(text, width));
}

int GlobalFont::getSuitablePointSize(const QFont& font, const QString& text, const QRect& rect) {
    return boosted(Ruler(font, Unit::Points).sizeForRect(text, rect));
}

int GlobalFont::getSuitablePixelSize(const QFont& font, int height) {
    return Ruler(font, Unit::Pixels).sizeForHeight(height);
}

int GlobalFont::getSuitablePixelSize(const QFont& font, const QString& text, const QRect& rect) {
    return Ruler(font, Unit::Pixels).sizeForRect(text, rect);
}

int GlobalFont::getSuitableWidth(const QFont& font, const QString& text, int height) {
    const int size = Ruler(font, Unit::Points).sizeForHeight(height);
    return QFontMetrics(resized(font, Unit::Points, size)).horizontalAdvance(text);
}

QString GlobalFont::getLongerInPointSize(const QString& first, const QString& second) {
    const QFontMetrics metrics(resized(font(), Unit::Points, smallestSize));
    return metrics.horizontalAdvance(second) < metrics.horizontalAdvance(first) ? first : second;
}

bool GlobalFont::isSuitable(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}
