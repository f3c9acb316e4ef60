#pragma once

#include <QList>
#include <QString>
#include <QVariant>

/// An effect that comes in several types, each of which keeps its own values in the workspace. A value's key is its
/// parameter's word followed by its type's: "DryWetHall".
struct EffectTable {
    struct Parameter {
        QString attribute;
        QString keyWord;
        bool whole = true; ///< read and sent without its fraction
    };

    struct Type {
        QString name;
        QString keyWord;
        QVariantList initial; ///< for each parameter, its value in a new group
    };

    static inline const QString bypass = QStringLiteral("Bypass");

    /// The key and the attribute of the type.
    QString typeKey;
    QList<Parameter> parameters;
    /// Until another has been chosen, leaving the bypass leads to the first.
    QList<Type> types;
    /// Whether the bypass takes over the values of the type that it interrupts, instead of keeping its own.
    bool bypassCopies = false;

    /// Empty for a type that the table lacks.
    QString key(const QString& attribute, const QString& type) const;
    bool isWhole(const QString& attribute) const;

    static EffectTable noiseReduction();
    static EffectTable reverb();
};

/// The attributes of the typed effects' parameters.
namespace EffectParameter {

inline const QString level = QStringLiteral("NoiseReduction");
inline const QString room = QStringLiteral("Room");
inline const QString dryWet = QStringLiteral("DryWet");
inline const QString decay = QStringLiteral("Decay");
inline const QString width = QStringLiteral("Width");

} // namespace EffectParameter
