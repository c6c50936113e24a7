// SectionPickerType: the kinds of tab bar; each kind keeps its own last tab in the settings store,
// under a key made from the kind's name (several bars of one kind share it).
#pragma once

#include <string_view>

enum class SectionPickerType {
    NONE = 0,
    HILL_CREATOR_COMPLEX_PARAMETERS = 1,
    HILL_CREATOR_HILL_PARAMETERS = 2,
    INVENTORY = 3,
    USER_INFO = 4,
    ASSET_STORE_VIEW = 5,
    START_VIEW = 6,
    TC_CONFIG_VIEW = 7,
    INSTRUCTION = 8,
    SHOP = 9,
    TC_RESULTS = 10,
    SETTINGS = 11,
    TOURNAMENTS_VIEW = 12,
};

std::string_view SectionPickerTypeName(SectionPickerType type);
