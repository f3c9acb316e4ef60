#pragma once

#include "EffectSection.h"
#include "EffectTable.h"
#include "StoredControl.h"
#include "StoredValue.h"

#include <QHash>

#include <map>

class Dial;
class DialS1M5;

/// The type buttons and dials of an effect with an EffectTable, and their values in the owner's workspace group.
/// It sends nothing: what the device is told, and when, is the owner's business.
class TypedEffectSection : public EffectSection {
    Q_OBJECT

public:
    const EffectTable& table() const { return mTable; }

    /// One of the table's types or the bypass; none for anything else.
    Stored<QString> storedType() const;
    /// The last type other than the bypass; empty before the first load.
    QString lastType() const { return mLastType; }
    /// The type that the buttons show, which is what a type that the workspace does not hold keeps.
    QString shownType() const { return mShownType; }

    // A type without keys reads as 0 and stores nothing.
    float storedValue(const QString& attribute, const QString& type) const;
    int storedWhole(const QString& attribute, const QString& type) const;
    /// What the parameter's dial takes of a value, which is what the device is sent. A whole parameter takes the
    /// whole number below a fraction, within the dial's range, and keeps the dial's value for what is no number.
    float heldValue(const QString& attribute, const QVariant& value) const;
    /// The piece that keeps a parameter's value, in a key of each type: whether a type's value is known, and what
    /// its dial shows.
    const StoredControl& valueOf(const QString& attribute) const { return mValues.at(attribute); }
    /// The stored value as the device gets it.
    QString storedText(const QString& attribute, const QString& type) const;
    void store(const QString& attribute, const QString& type, const QVariant& value);

    /// Writes the values and the type of a new group.
    void writeDefaults();
    /// How a load begins: bypassed to the eye, and with the first type to return to.
    void reset();
    /// Shows a type again without storing it, and the last type with it where there was one: what a load keeps when
    /// the workspace holds none of the types.
    void showKept(const QString& type, const QString& last);
    /// Stores a type and shows it. The dials keep their values.
    void takeType(const QString& type);
    /// Whether taking this type fills its values with those of the last type.
    bool copiesInto(const QString& type) const;

    /// Disables the dials for the bypass. For any other type it enables them and, if asked to, loads them.
    void updateDials(const QString& type, bool load);
    void showValues(const QString& type);
    void showValue(const QString& attribute, float value);
    /// An unknown type has no picture.
    virtual void showPicture(const QString& type) = 0;

signals:
    /// The type has been taken already.
    void typePicked(const QString& type);
    /// The value has not been stored yet.
    void valueTurned(const QString& attribute, float value);

protected:
    TypedEffectSection(EffectTable table, Host host, StripBase& owner, QWidget* parent);

    DialS1M5* addLargeDial(const char* objectName, float minimum, float maximum);
    void placeLargeDial(DialS1M5* dial) const;
    void attachDial(const QString& attribute, Dial* dial);
    void attachTypeButton(PictureButtons* picture, const QString& type, const char* objectName);
    void attachBypassButton(QPushButton* button);

private:
    void pickType(const QString& type);
    void showType(const QString& type);
    float readKey(const QString& attribute, const QString& key) const;

    EffectTable mTable;
    StripBase& mOwner;
    QHash<QString, Dial*> mDials;
    std::map<QString, StoredControl> mValues;
    QPushButton* mBypass = nullptr;
    QString mLastType;
    QString mShownType = EffectTable::bypass;
};
