#pragma once

#include "AppSettingsObserver.h"
#include "Captions.h"
#include "FramelessWindow.h"
#include "WorkspaceObserver.h"

#include <QPixmap>
#include <QVariant>

#include <utility>

class QLabel;

/// The top bar of a pop-up. Its height is a share of the body's height, its side margin of the body's width, and the
/// rest are shares of the bar's height.
struct PopupTopBar {
    double height = 0.11;
    double sideMargin = 0.0161;
    double switchSide = 0.4;
    double closeSide = 0.35;
    double titleText = 0.45;
};

struct PopupDesign {
    QSize size;              ///< of the body at scale 1
    QString background = {}; ///< an SVG stretched over the body; without one the body is a plain rounded panel
    Bilingual title = {};
    PopupTopBar topBar = {};
    bool resizable = false;
    bool draggableAnywhere = false; ///< instead of by the top bar alone
};

/// The base of the effect windows: a background picture, a top bar with the effect's switch, a title and a close
/// button, and below it whatever the subclass puts there. Its state is one workspace group, named like the window.
class PopupWindow : public FramelessWindow, public WorkspaceObserver, public AppSettingsObserver {
    Q_OBJECT
public:
    using DefaultValues = QList<std::pair<QString, QVariant>>;

    /// Names the object, its workspace group and the sender in its triples.
    virtual PopupWindow& setName(const QString& name);

    /// The font from which the fitted ones are derived.
    virtual PopupWindow& setFont(const QFont& font);

    /// "English" or "Chinese"; there are no texts in any other.
    virtual void setLanguage(const QString& language);

    void setScaleFactor(double factor);

    /// Lays the window out for the size that it has. Runs by itself when it is shown, or resized while visible.
    void setSizeFactor(double factor = 1);

    /// Gives a group without the marker its marker and the defaults of the keys that it lacks. Sends nothing.
    /// The first step of loadSettings(), and what a window needs that joins a page whose workspace is already open:
    /// without the marker the next load would take its edits for a new group.
    void ensureDefaults();

    void AppSettingsChanged(const QString& objectName, const QString& attribute, const QString& value) override;

signals:
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

protected:
    PopupWindow(const PopupDesign& design, const QString& name, QWidget* parent);

    /// What a new group receives, in the order in which it is written.
    virtual DefaultValues defaults() const = 0;

    /// Places the subclass's widgets, which are children of centralWidget(), in the area under the top bar.
    virtual void layOutContent(const QRect& area) = 0;

    /// Checkable and not connected to anything. A window without a common switch hides it.
    QPushButton* switchButton() const { return mSwitch; }

    const QFont& baseFont() const { return mFont; }
    double scaleFactor() const { return mScaleFactor; }

    void announce(const QString& attribute, const QString& value) {
        emit attributeChanged(objectName(), attribute, value);
    }

    qreal bodyCornerRadius() const override;
    void handleMoving(const QPointF& offset) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    /// The texts that follow the language.
    Captions mCaptions;

private:
    void layOutTopBar();

    PopupDesign mDesign;
    QWidget* mTopBar;
    QPushButton* mSwitch;
    QLabel* mTitle;
    QPushButton* mClose;
    QPixmap mBackground;
    QFont mFont;
    double mScaleFactor = 1;
};
