#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

/// The application font, and the searches that fit a font to the room it has.
///
/// A search tries the sizes 5 to 60 in turn and ends at the first that is too large. Its measurements are
/// remembered, so it is cheap enough for every resize and repaint. For the GUI thread only.
class GlobalFont {
public:
    static GlobalFont mInstance;

    /// The seven fonts in the resources, the application font first.
    static QStringList embeddedFiles();

    /// Adds the files to the font database; the first that loads becomes the application font.
    static bool load(const QStringList& files);

    static QFont font();

    /// 1.2 times the largest point size that fits, rounded up: 5 to 72.
    static int getSuitablePointSize(const QFont& font, int height);
    static int getSuitablePointSize(const QFont& font, const QString& text, int width);
    static int getSuitablePointSize(const QFont& font, const QString& text, const QRect& rect);

    /// The largest pixel size that fits: 5 to 60, or 4 when none does.
    static int getSuitablePixelSize(const QFont& font, int height);
    static int getSuitablePixelSize(const QFont& font, const QString& text, const QRect& rect);

    /// The width of the text at the largest point size whose line fits the height.
    static int getSuitableWidth(const QFont& font, const QString& text, int height);

    /// The text that is wider in the application font; the second when they are equal.
    static QString getLongerInPointSize(const QString& first, const QString& second);

    static bool isSuitable(const QFont& font, const QString& text, int width);
};
