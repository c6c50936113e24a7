/*
 * Turns a cell's number into the word shown for it, using the number as a position in a list of
 * names. An item's own list comes first, then countries, then the lists shared by a property type,
 * then ON/OFF, and last the number itself behind "V: ". Reordering a list or inserting a name
 * would therefore relabel values already stored.
 */
#include "creator/controls/named_values.h"

#include "foundation/helpers/invariant_text.h"
#include "foundation/player/flags_loader.h"

#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace {

using Names = std::vector<std::string>;

const std::map<ItemType, Names>& ItemNames() {
    static const Names seasons{"FOLLOW SEASON", "WINTER", "SPRING", "SUMMER", "AUTUMN", "CUSTOM"};
    static const std::map<ItemType, Names> names{
        {ItemType::TRACK_TYPE, {"NORM.", "FAST", "SLOW"}},
        {ItemType::TRACK_LOOK, {"CLASSIC", "MODERN"}},
        {ItemType::SHAPE_BASE, {"FLAT", "FLUID", "ROUND"}},
        {ItemType::SHAPE_SIDE_LINE, {"FLAT", "CONVEX"}},
        {ItemType::SHAPE_SIDE_SHAPES,
         {"FLAT", "RECTANGLES", "TRIANGLES", "TRIANGLES\nUP", "TRIANGLES\nUP 2", "TRIANGLES\nUP 3", "TRIANGLES\nUP 4",
          "TRIANGLES\nUP 5", "TRIANGLES\nDOWN", "TRIANGLES\nDOWN 2", "TRIANGLES\nDOWN 3", "TRIANGLES\nDOWN 4",
          "TRIANGLES\nDOWN 5"}},
        {ItemType::STAIRS_TYPE, {"OPEN", "CLOSED"}},
        {ItemType::TERRAIN_ENABLED, {"2D BACKGROUND", "3D TERRAIN"}},
        {ItemType::TERRAIN_SURFACE_LINE_TYPE, {"FLAT", "STEEP"}},
        {ItemType::TERRAIN_COLOR_SET, seasons},
        {ItemType::FOREST_COLOR_SET, seasons},
        {ItemType::FOREST_PREFAB_TYPE, {"NONE", "TREE", "ROCK/STONE"}},
        {ItemType::LINES_DENSITY, {"<10", "10", "20", "50", "100", "MAX"}},
        {ItemType::FENCE_ALIGN, {"SLOPE EDGE", "LINEMOD"}},
        {ItemType::INRUN_PHYSICS_VERSION, {"V1 (STANDARD)", "V2 (HIGHER SPEEDS)"}},
    };
    return names;
}

const std::map<HCMP::DefaultProperties, Names>& PresetNames() {
    static const std::map<HCMP::DefaultProperties, Names> names{
        {HCMP::DefaultProperties::SIDE, {"L&R", "LEFT", "RIGHT"}},
        {HCMP::DefaultProperties::MATERIAL,
         {"SOLID", "TRANSPARENT 1", "TRANSPARENT 2", "TRANSPARENT 3", "TRANSPARENT 4", "TRANSPARENT 5"}},
    };
    return names;
}

// Truncation toward zero; what lies beyond an int (infinities, NaN) reads as the lowest one, which
// no list holds.
int IndexOf(float value) {
    // The comparison is negated so that NaN, which fails every comparison, is caught as well.
    // Converting a float outside the int range is undefined behaviour, so the check has to precede
    // the cast.
    if (!(std::fabs(value) < 2147483520.0f)) return std::numeric_limits<int>::min();
    // 1.9 reads as 1, and -0.5 reads as 0, the first name.
    return static_cast<int>(value);
}

std::string Pick(const Names& names, int index) {
    if (index < 0 || index >= static_cast<int>(names.size())) return "ERROR";
    return names[static_cast<size_t>(index)];
}

}  // namespace

// For LINES_DENSITY, 2 gives "20" and 6, past the end of its six names, gives "ERROR".
std::string NamedValues::Name(const PropertyKey& key, const HCMP::HCMProperty& property, float value) {
    const int index = IndexOf(value);
    if (const auto found = ItemNames().find(key.item); found != ItemNames().end()) return Pick(found->second, index);
    if (key.item == ItemType::LOCATION) {
        // Checked before the cast, so only numbers within the country range reach FlagsLoader.
        if (index < 0 || index >= DataModel::CountriesValues) return "ERROR";
        return FlagsLoader::GetShortcut(static_cast<DataModel::Countries>(index));
    }
    if (const auto found = PresetNames().find(property.my_property_type); found != PresetNames().end())
        return Pick(found->second, index);
    // The fraction is already cut off: 1.7 shows ON, while 2 shows OFF.
    if (property.my_property_type == HCMP::DefaultProperties::ENABLED) return index == 1 ? "ON" : "OFF";
    return "V: " + FloatToText(value);
}
