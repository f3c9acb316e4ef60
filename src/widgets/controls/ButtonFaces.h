#pragma once

#include "Theme.h"

#include <QHash>
#include <QString>

/// What a button of a given name says and how it lights up, the same on a picture and on a painted button.
namespace ButtonFaces {

constexpr QColor barOff{46, 46, 46};
constexpr QColor barOn{89, 190, 125};
constexpr QColor chosenText{255, 255, 255};

inline QString caption(const QString& button) {
    static const QHash<QString, QString> captions{{"ANTI", "∅"},       {"Mic1", "Mic 1"}, {"Mic35", "Mic-3.5"},
                                                  {"MicHP", "Mic-HP"}, {"IN1", "IN 1"},   {"IN2", "IN 2"},
                                                  {"IN12", "IN 1+2"}};
    return captions.value(button, button);
}

inline QColor onColour(const QString& button) {
    static const QHash<QString, QColor> colours{{"SOLO", Theme::solo},        {"MUTE", Theme::mute},
                                                {"MUTE FX", Theme::mute},     {"48V", Theme::phantomPower},
                                                {"ANTI", Theme::phaseInvert}, {"AUTO", Theme::autoGain},
                                                {"DUCKING", Theme::ducking}};
    return colours.value(button.toUpper(), Theme::buttonOn);
}

} // namespace ButtonFaces
