#pragma once

#include "Language.h"

#include <QWidget>

class DialS1M5;
class QLabel;

/// One dial of a ducking pop-up, with its title above and the ends of its range below.
class DuckingDial : public QWidget {
public:
    struct Design {
        const char* key; ///< in the workspace and in triples; the children are named after it
        const char* objectName;
        Bilingual title;
        const char* unit;
        float minimum;
        float maximum;
        float initial;
        float step;
        float wheelStep;
    };

    /// Widths are in per cent of the whole.
    struct Look {
        int dialSide;
        int leftLabelWidth;
        bool labelsAtEdges; ///< instead of centred
    };

    DuckingDial(const Design& design, const Look& look, QWidget* parent);

    const QString& key() const { return mKey; }
    DialS1M5* dial() const { return mDial; }
    QLabel* title() const { return mTitle; }
    QLabel* leftLabel() const { return mLeft; }
    QLabel* rightLabel() const { return mRight; }

    void setDialGeometry(const QRect& geometry);

private:
    QString mKey;
    Look mLook;
    DialS1M5* mDial;
    QLabel* mTitle;
    QLabel* mLeft;
    QLabel* mRight;
};
