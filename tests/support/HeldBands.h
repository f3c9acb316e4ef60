#pragma once

#include "ConsoleProgram.h"
#include "EqualizerPanelS1M1.h"
#include "LastSent.h"

/// An equaliser of a model: its window, and the id of its first band's switch, which the band's type, gain,
/// frequency and Q follow. Band n is channel n.
struct EqualizerIds {
    const char* name;
    quint16 firstBand;
};

/// Where an equaliser's bands are held, each band as "type|gain|frequency|Q|switch". A reset band's empty type is
/// written as the peaking that it sends.
struct HeldBands {
    QStringList shown;
    QStringList stored;
    QStringList received;

    static HeldBands of(ConsoleProgram& program, const EqualizerIds& equalizer) {
        constexpr quint16 nextChannel = 0x100;
        const auto heard = [](const QString& band) { return band.startsWith('|') ? '0' + band : band; };
        HeldBands held;
        const QList<EqWidgetItemData> bands =
            program.part(equalizer.name).findChild<EqualizerPanelS1M1*>()->getEqualizerData();
        for (const EqWidgetItemData& band : bands) {
            held.shown.append(heard(band.storedText()));
            held.stored.append(heard(ConsoleProgram::stored(equalizer.name, "Eq@" + QString::number(band.index))));
            const auto value = [&](int parameter) {
                return program.simulation->value(
                    quint16(equalizer.firstBand + (band.index - 1) * nextChannel + parameter));
            };
            held.received.append(QStringList{QString::number(std::max(value(1) - 1, 0)), numberText(value(2) / 10.0),
                                             QString::number(value(3)), numberText(value(4) / 10000.0),
                                             flagText(value(0) != 0)}
                                     .join('|'));
        }
        return held;
    }

    /// Each place that holds other bands than an equaliser's window shows.
    static QStringList disagreements(ConsoleProgram& program, const QList<EqualizerIds>& equalizers) {
        QStringList found;
        for (const EqualizerIds& equalizer : equalizers) {
            const HeldBands held = of(program, equalizer);
            const QString shown = " but shows " + held.shown.join(' ');
            if (held.stored != held.shown)
                found.append(equalizer.name + (" stores " + held.stored.join(' ')) + shown);
            if (held.received != held.shown)
                found.append(equalizer.name + (" sent " + held.received.join(' ')) + shown);
        }
        return found;
    }
};
