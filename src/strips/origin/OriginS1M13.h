#pragma once

#include "FaderStrip.h"
#include "Language.h"
#include "OriginBase.h"

/// An output or the recording level on the Mobile page.
class OriginS1M13 : public FaderStrip<OriginBase> {
    Q_OBJECT

public:
    explicit OriginS1M13(QWidget* parent = nullptr, const QString& name = {});

    /// Shows the channel's name in the language. The workspace keeps its own, which the next load shows in the
    /// language too when it is one of the channel's names.
    void AppSettingsChanged(const QString& objectName, const QString& attribute, const QString& value) override;

protected:
    void layOutControls(const StripGrid& grid) override;
    QString shownName(const QString& stored) const override;

private:
    /// The channel's name in both languages, if it has one in Chinese.
    const Bilingual* ownNames() const;
};
