#pragma once

#include "ButtonBlock.h"
#include "ClickClassifier.h"
#include "PictureSets.h"

class PictureButtons;

/// A block of buttons whose look is a picture for each combination of states. The members of the family,
/// PushButtonGroupS1M1 and so on, each give one Table.
class ImageButtonGroup : public ButtonBlock {
    Q_OBJECT

public:
    /// The resource path of the picture on show, or in a group with one picture a button, of that button's.
    QString picture(const QString& button = {}) const;

    QSize sizeHint() const override { return mTable.designSize; }

protected:
    enum class Mode {
        Toggles,
        OneChosen, ///< The first button, to begin with.
    };

    /// The buttons' font is one point below what fits a text into one of them.
    struct FontRule {
        QString measuredButton; ///< Without one the buttons get no font.
        QString text;
    };

    struct Table {
        const PictureSet& pictures;
        QSize designSize;
        /// Strips take a group's proportions from its minimum size.
        QSize minimumSize{0, 0};
        Mode mode = Mode::Toggles;
        /// The buttons that report mouseClickEvent, and toggle only once a left click has turned out to be single.
        QStringList clickKinds;
        FontRule font;
    };

    ImageButtonGroup(const Table& table, QWidget* parent);

    void showStates() override;
    void layOut() override;

private:
    void fitFont();
    void reportClick(const ClickClassifier::Click& click);

    Table mTable;
    PictureButtons* mFrame;
    ClickClassifier mClicks;
};
