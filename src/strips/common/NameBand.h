#pragma once

#include "Theme.h"

#include <QLineEdit>
#include <QTimer>

#include <optional>

class QPushButton;
class StripBase;

/// The channel name at the top of a strip, with the button that hides the strip.
///
/// The name is cut to what fits the strip at its narrowest. The button appears when the pointer rests on the band
/// of an enabled, movable strip, and makes the strip emit (channel name, "Hide", "1").
class NameBand : public QLineEdit {
    Q_OBJECT

public:
    struct Look {
        QColor text = Theme::textOff;
        QColor background = Theme::nameBar;
        int fitPointSize = 5;
        int fitMargin = 6;
        bool closable = true;

        /// The close button's side for a band's height.
        int (*closeSide)(int height) = [](int height) { return height / 2; };
    };

    NameBand(StripBase& strip, QWidget* parent, const Look& look);

    /// Places the band and its close button, in the strip's coordinates.
    void place(const QRect& band, int cornerRadius);

    /// The font of a name that fits the band. A longer name is drawn smaller, so that none of it is out of view.
    void setTitleFont(const QFont& font);

    /// The point size of a strip's title on a band of this height.
    static int titlePointSize(const QFont& font, int height);

    /// A Look::closeSide: half the height too, but a pixel less where the product in floating point falls short.
    static int fiftyPerCent(int height) { return int(height / 100.0 * 50); }

signals:
    /// Editing has ended; an emptied name has become the channel name again.
    void nameEdited(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void addCloseButton();
    void cutToFit();
    void shrinkToFit();
    void finishEditing();
    bool mayClose() const;
    void offerCloseIfUnderCursor();
    void withdrawCloseUnlessHovered();
    void withdrawClose();

    StripBase& mStrip;
    Look mLook;
    QPushButton* mClose = nullptr;
    QTimer mTimer;
    std::optional<QFont> mTitleFont;
    int mCornerRadius = 0;
    int mCloseReach = 0; ///< from the close button's left edge to the band's right edge
};
