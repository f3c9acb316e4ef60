#pragma once

#include "ButtonBoxS1M1.h"
#include "FieldBase.h"
#include "StripBase.h"

#include <QTest>

/// What a user does with a field.
namespace FieldUse {

inline ButtonBoxS1M1* plusBox(const FieldBase& field) {
    return field.findChild<ButtonBoxS1M1*>();
}

/// As the strip's close button does.
inline void closeStrip(StripBase& strip) {
    emit strip.attributeChanged(strip.getChannelName(), "Hide", "1");
}

/// Unfolds the "+" box and picks a name, which must be on offer.
inline void restore(const FieldBase& field, const QString& channelName) {
    QTest::mouseClick(plusBox(field)->findChild<QPushButton*>("buttonAddition"), Qt::LeftButton);
    auto* entry = plusBox(field)->findChild<QPushButton*>(channelName);
    QVERIFY(!entry->isHidden());
    QTest::mouseClick(entry, Qt::LeftButton);
}

} // namespace FieldUse
