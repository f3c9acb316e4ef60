#pragma once

#include "FieldBase.h"
#include "OriginBase.h"

/// A column of origin strips without a title. It starts with three compact strips of its own, which load from the
/// workspace for as long as the field lives.
class FieldOriginBase2 : public FieldOf<OriginBase, FieldBase> {
    Q_OBJECT

public:
    explicit FieldOriginBase2(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    template <typename CompactStrip>
    CompactStrip& addCompactStrip(const QString& name);
};
