/*
 * Describes the typed effects as data: which parameters each has, which types, and the values a
 * type starts with. The sections and strips build their workspace keys from these tables through
 * key(). The order of a type's initial values must follow the order of the parameters, because
 * nothing but the position connects the two.
 */
#include "EffectTable.h"

#include <algorithm>

// Joins the two key words, not the names: "DryWet" and "HALL" give "DryWetHall". An unknown
// attribute gives an empty key, just as an unknown type does.
QString EffectTable::key(const QString& attribute, const QString& type) const {
    const auto parameter = std::find_if(parameters.begin(), parameters.end(),
                                        [&](const Parameter& entry) { return entry.attribute == attribute; });
    const auto known = std::find_if(types.begin(), types.end(), [&](const Type& entry) { return entry.name == type; });
    return parameter == parameters.end() || known == types.end() ? QString() : parameter->keyWord + known->keyWord;
}

// An attribute that the table lacks counts as not whole.
bool EffectTable::isWhole(const QString& attribute) const {
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const Parameter& entry) { return entry.attribute == attribute && entry.whole; });
}

EffectTable EffectTable::noiseReduction() {
    return {.typeKey = "NoiseReductionType",
            .parameters = {{EffectParameter::level, "NoiseReduction"}},
            .types = {{"NC1", "NC1", {15}}, {"NC2", "NC2", {30}}, {bypass, "Bypass", {1}}},
            .bypassCopies = true};
}

EffectTable EffectTable::reverb() {
    using namespace EffectParameter;
    // For "HALL" the initial values read as room 4, dry/wet 30, decay 11 and width 0.7. The bypass
    // has values of its own here, since bypassCopies stays false.
    return {.typeKey = "ReverbType",
            .parameters = {{room, "Reverb"}, {dryWet, "DryWet"}, {decay, "Decay"}, {width, "Width", false}},
            .types = {{"STUDIO", "Studio", {4, 30, 11, 0.7}},
                      {"LIVE", "Live", {4, 30, 11, 0.7}},
                      {"HALL", "Hall", {4, 30, 11, 0.7}},
                      {bypass, "Bypass", {1, 30, 0, 0}}}};
}
