#include "TitledField.h"

#include "FontFitting.h"
#include "PlainLabel.h"
#include "Styling.h"

#include <QLabel>

TitledField::TitledField(QWidget* parent) : RowField(parent), mTitle(new QLabel(this)) {
    mTitle->setObjectName("labelTitle");
    setTextColor(mTitle, QColor(222, 222, 222));
}

TitledField& TitledField::setFieldTitle(const QString& title) {
    if (mTitle->text() != title) {
        mTitle->setText(title);
        relayout();
    }
    return *this;
}

TitledField& TitledField::setFieldHeadAreaStretchFactor(float factor) {
    rearrange(mHeadStretchFactor, factor);
    return *this;
}

void TitledField::translateTitle(const Bilingual& title, const QString& language) {
    if (const auto known = languageNamed(language))
        setFieldTitle(title.in(*known));
}

RowField::Head TitledField::layOutHead() {
    const int headHeight = int(float(height() / 100.0) * mHeadStretchFactor);
    Styling::setFont(mTitle, fontForHeight(fieldFont(), headHeight));
    const int left = headHeight / 2;
    const int titleWidth = mTitle->fontMetrics().horizontalAdvance(mTitle->text());
    mTitle->setGeometry(left, 0, titleWidth, headHeight);
    return {.height = headHeight, .right = left + titleWidth, .minimumFieldWidth = left + 2 * titleWidth};
}
