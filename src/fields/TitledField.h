#pragma once

#include "Language.h"
#include "RowField.h"

class QLabel;

/// A row of strips under a title.
class TitledField : public RowField {
    Q_OBJECT

public:
    TitledField& setFieldTitle(const QString& title);

    /// The height of the head, in hundredths of the field's.
    TitledField& setFieldHeadAreaStretchFactor(float factor);

protected:
    explicit TitledField(QWidget* parent);

    /// Takes a value of the setting "Language"; one that names no language changes nothing.
    void translateTitle(const Bilingual& title, const QString& language);

    Head layOutHead() override;

private:
    QLabel* mTitle;
    float mHeadStretchFactor = 5.3F;
};
