#pragma once

#include "Language.h"

#include <array>

/// A fixed combination of the J35's analogue outputs. Each has an OutputConfigData of its own.
struct OutputConfiguration {
    /// The bits of a device state.
    enum Jack { Line = 1, Jack635 = 2, Jack35 = 4, AllJacks = Line | Jack635 | Jack35 };

    /// What its keys in the workspace begin with.
    const char* prefix;
    int jacks;
    /// Its entry in the type button's menu.
    const char* action;
    Bilingual text;
};

/// The first is no choice: its record is the working one, which the panel shows and sends.
inline constexpr std::array<OutputConfiguration, 8> outputConfigurations{{
    {"Temp_", 0, "", {}},
    {"All_", OutputConfiguration::AllJacks, "ActionAll", {"ALL", "全部"}},
    {"Line_", OutputConfiguration::Line, "ActionLine", {"Line Out", "线路"}},
    {"Headphone635_", OutputConfiguration::Jack635, "ActionHeadphone635", {"HPA 6.35", "耳放6.35"}},
    {"Headphone35_", OutputConfiguration::Jack35, "ActionHeadphone35", {"HPA 3.5", "耳放3.5"}},
    {"AllHeadphone_",
     OutputConfiguration::Jack635 | OutputConfiguration::Jack35,
     "ActionHeadphoneAll",
     {"HPA ALL", "耳放全部"}},
    {"LineHeadphone35_",
     OutputConfiguration::Line | OutputConfiguration::Jack35,
     "ActionLineHeadphone35",
     {"Line+HP3.5", "线路+耳放3.5"}},
    {"LineHeadphone635_",
     OutputConfiguration::Line | OutputConfiguration::Jack635,
     "ActionLineHeadphone635",
     {"Line+HP6.35", "线路+耳放6.35"}},
}};
