/*
 * Turns a kind of tab bar into the fixed name that ends its store key.
 */
#include "ui/pickers/section_picker_type.h"

#include <array>

std::string_view SectionPickerTypeName(SectionPickerType type) {
    // Indexed by the enum's value, so the order must match: SHOP is 9 and its name is entry 9.
    // Renaming an entry changes the key, and the tab stored under the old one is no longer found.
    static constexpr std::array<std::string_view, 13> Names = {"NONE",
                                                               "HILL_CREATOR_COMPLEX_PARAMETERS",
                                                               "HILL_CREATOR_HILL_PARAMETERS",
                                                               "INVENTORY",
                                                               "USER_INFO",
                                                               "ASSET_STORE_VIEW",
                                                               "START_VIEW",
                                                               "TC_CONFIG_VIEW",
                                                               "INSTRUCTION",
                                                               "SHOP",
                                                               "TC_RESULTS",
                                                               "SETTINGS",
                                                               "TOURNAMENTS_VIEW"};
    const auto index = static_cast<size_t>(type);
    // A value outside the table, negative ones included as the cast makes them huge, gives NONE. A
    // new kind added without a name would therefore share NONE's stored tab.
    return index < Names.size() ? Names[index] : Names[0];
}
