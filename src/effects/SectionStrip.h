#pragma once

#include "EffectBase.h"
#include "EffectSection.h"

/// An effect strip that is filled by one EffectSection.
class SectionStrip : public EffectBase {
    Q_OBJECT

public:
    void AppSettingsChanged(const QString&, const QString& attribute, const QString& value) override {
        mSection->followSetting(attribute, value);
    }

protected:
    SectionStrip(QWidget* parent, const QString& name) : EffectBase(parent, name) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumSize(100, 274);
    }

    /// For the constructor of the subclass, whose section is a child of the strip.
    void fillWith(EffectSection* section) { mSection = section; }

    void applyFont(const QFont& font) override { mSection->setBaseFont(font); }
    void resizeEvent(QResizeEvent*) override { mSection->resize(size()); }

private:
    EffectSection* mSection = nullptr;
};
