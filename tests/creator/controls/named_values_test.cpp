/*
 * Pins the texts that NamedValues::Name gives for a key, a property and a float value. A table
 * covers the lists of names, the presets and the plain-value fallback, with values inside and
 * outside their ranges. Locations have their own test, because their names come from FlagsLoader
 * and not from literals. No fixture or engine is set up here.
 */
#include "creator/controls/named_values.h"
#include "foundation/player/flags_loader.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Kind = HCMP::PropertiesType;
using Preset = HCMP::DefaultProperties;

// The item's own list wins over the preset: TERRAIN_ENABLED with the ENABLED preset and 1 gives
// "3D TERRAIN", while FENCE_ENABLED with the same preset and value gives "ON". A fractional value
// is truncated to pick a name, not rounded, so 5.9 picks entry 5 and 2.7 picks entry 2. Values
// outside a list give "ERROR": the side shapes end at 12, so 13 fails, as do -1 and infinity for a
// side. The on/off preset differs, since 7 reads as "OFF". The "V: " fallback keeps the fraction,
// as in "V: 2.5".
TEST(NamedValues, NameTheValueByTheItemsListElseByThePreset) {
    struct Case {
        ItemParentType parent;
        ItemType item;
        HCMP::HCMProperty property;
        float value;
        const char* name;
    } cases[] = {
        {ItemParentType::INRUN, ItemType::TRACK_TYPE, HCMP::Get(Kind::INRUN_TRACK), 1, "FAST"},
        {ItemParentType::INRUN, ItemType::TRACK_LOOK, HCMP::Get(Kind::INRUN_TRACK_LOOK), 1, "MODERN"},
        {ItemParentType::INRUN, ItemType::SHAPE_BASE, HCMP::Get(Kind::INRUN_BASE_SHAPE), 2, "ROUND"},
        {ItemParentType::INRUN, ItemType::SHAPE_SIDE_LINE, HCMP::Get(Kind::INRUN_SIDE_SHAPE_LINE), 1, "CONVEX"},
        {ItemParentType::INRUN, ItemType::SHAPE_SIDE_SHAPES, HCMP::Get(Kind::INRUN_SIDE_SHAPE), 3, "TRIANGLES\nUP"},
        {ItemParentType::INRUN, ItemType::SHAPE_SIDE_SHAPES, HCMP::Get(Kind::INRUN_SIDE_SHAPE), 12,
         "TRIANGLES\nDOWN 5"},
        {ItemParentType::INRUN, ItemType::SHAPE_SIDE_SHAPES, HCMP::Get(Kind::INRUN_SIDE_SHAPE), 13, "ERROR"},
        {ItemParentType::INRUN, ItemType::STAIRS_TYPE, HCMP::Get(ItemType::STAIRS_TYPE), 1, "CLOSED"},
        {ItemParentType::COMPLEX, ItemType::TERRAIN_ENABLED, HCMP::Get(Preset::ENABLED), 1, "3D TERRAIN"},
        {ItemParentType::COMPLEX, ItemType::TERRAIN_SURFACE_LINE_TYPE, HCMP::Get(Kind::TERRAIN_SURFACE_LINE_TYPE), 1,
         "STEEP"},
        {ItemParentType::COMPLEX, ItemType::TERRAIN_COLOR_SET, HCMP::Get(Kind::TERRAIN_COLOR_SET), 0, "FOLLOW SEASON"},
        {ItemParentType::COMPLEX, ItemType::FOREST_COLOR_SET, HCMP::Get(Kind::FOREST_COLOR_SET), 5, "CUSTOM"},
        {ItemParentType::COMPLEX, ItemType::FOREST_PREFAB_TYPE, HCMP::Get(Kind::FOREST_PREFAB_TYPE), 2, "ROCK/STONE"},
        {ItemParentType::SLOPE, ItemType::LINES_DENSITY, HCMP::Get(Kind::SLOPE_LINES_DENSITY), 0, "<10"},
        {ItemParentType::SLOPE, ItemType::LINES_DENSITY, HCMP::Get(Kind::SLOPE_LINES_DENSITY), 5.9f, "MAX"},
        {ItemParentType::SLOPE, ItemType::FENCE_ALIGN, HCMP::Get(Kind::SLOPE_FENCE_ALIGN), 0, "SLOPE EDGE"},
        {ItemParentType::HILL, ItemType::INRUN_PHYSICS_VERSION, HCMP::Get(ItemType::INRUN_PHYSICS_VERSION), 1,
         "V2 (HIGHER SPEEDS)"},
        // The item's list holds whatever the parent.
        {ItemParentType::OTHER, ItemType::TRACK_TYPE, HCMP::Get(Preset::SIDE), 2, "SLOW"},
        {ItemParentType::INRUN, ItemType::FENCE_SIDE, HCMP::Get(Preset::SIDE), 0, "L&R"},
        {ItemParentType::SLOPE, ItemType::FENCE_SIDE, HCMP::Get(Preset::SIDE), 2.7f, "RIGHT"},
        {ItemParentType::INRUN, ItemType::FENCE_SIDE, HCMP::Get(Preset::SIDE), -1, "ERROR"},
        {ItemParentType::INRUN, ItemType::FENCE_MATERIAL, HCMP::Get(Preset::MATERIAL), 5, "TRANSPARENT 5"},
        {ItemParentType::INRUN, ItemType::FENCE_ENABLED, HCMP::Get(Preset::ENABLED), 1, "ON"},
        {ItemParentType::INRUN, ItemType::FENCE_ENABLED, HCMP::Get(Preset::ENABLED), 0, "OFF"},
        {ItemParentType::INRUN, ItemType::FENCE_ENABLED, HCMP::Get(Preset::ENABLED), 7, "OFF"},
        {ItemParentType::INRUN, ItemType::FENCE_SIDE, HCMP::Get(Preset::SIDE), std::numeric_limits<float>::infinity(),
         "ERROR"},
        // A special cell with no list of its own shows its value.
        {ItemParentType::HILL, ItemType::LIFT_MIN, HCMP::Get(Preset::DEFAULT), 2.5f, "V: 2.5"},
        {ItemParentType::SLOPE, ItemType::INDICATORS_TYPE, HCMP::Get(Kind::SLOPE_INDICATORS_TYPE), 3, "V: 3"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each failing row. The
    // item number printed with it can fit several rows, such as the three for SHAPE_SIDE_SHAPES;
    // the expected name tells them apart.
    for (const Case& c : cases)
        EXPECT_EQ(NamedValues::Name({c.parent, c.item, 0}, c.property, c.value), c.name) << static_cast<int>(c.item);
}

TEST(NamedValues, ALocationIsTheCountrysShortCode) {
    const PropertyKey location{ItemParentType::COMPLEX, ItemType::LOCATION, 0};
    const HCMP::HCMProperty property = HCMP::Get(Kind::LOCATION);
    // The raw 2 is matched with AUSTRIA by name, so renumbering the countries would break this
    // line.
    EXPECT_EQ(NamedValues::Name(location, property, 2), FlagsLoader::GetShortcut(DataModel::Countries::AUSTRIA));
    // Without this check, two empty codes would also count as equal above.
    EXPECT_FALSE(NamedValues::Name(location, property, 2).empty());
    // CountriesValues is itself out of range as a location and gets the same "ERROR" as an overrun
    // list.
    EXPECT_EQ(NamedValues::Name(location, property, DataModel::CountriesValues), "ERROR");
}

}  // namespace
