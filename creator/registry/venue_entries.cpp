/*
 * Builds the registry entries through which the open venue and its terrain are read and written.
 * Tables of rows tie an item and a property kind to a field, and ToEntries turns them into entries
 * with the help of a function that finds the owner. The prefab slots sit in optional lists, so
 * SlotEntry makes their accessors by hand. Owners are found again at each access, which lets an
 * entry outlive the venue it last touched. The hills count has its own writer, because lowering it
 * may have to wait for the player's answer.
 */
#include "creator/registry/entry_rows.h"
#include "creator/registry/entry_tables.h"
#include "engine/core/log.h"
#include "hill/venue/hill_opened.h"
#include "ui/dialogs/dialog_manager.h"

#include <string>

namespace {

using I = ItemType;
using K = HCMP::PropertiesType;
using P = HCMP::DefaultProperties;

// Null when no venue is open. The pointer leads into the venue itself, so use it at once and do
// not keep it across calls.
TerrainProperties* Terrain() {
    HillComplexData* venue = OpenVenue();
    return venue ? &venue->terrain : nullptr;
}

// Reads the saved count, not hills.size(). The two differ after a confirmed lowering until the
// venue loader has removed the hills.
UntypedValue GetHillsCount(HillComplexData& venue) { return venue.hills_count_saved; }

// Fewer hills than the venue has means the venue loader removes the last ones at its next
// initialisation, so the player confirms first; the count is stored on yes.
ChangeOutcome SetHillsCount(HillComplexData& venue, const UntypedValue& value) {
    // get_if matches the exact alternative, so a float 3.0 is refused rather than converted.
    const int* count = std::get_if<int>(&value);
    if (!count) return ChangeOutcome::REFUSED;
    const int hills = static_cast<int>(venue.hills.size());
    // No question is needed when no hill goes, or when the count is not below the one already
    // saved. With 5 hills and a saved count of 5, 3 asks first; once 3 is saved, 4 is stored
    // directly although 5 hills still stand.
    if (*count >= hills || *count >= venue.hills_count_saved) {
        venue.hills_count_saved = *count;
        return ChangeOutcome::CHANGED;
    }
    DialogManager* dialogs = DialogManager::Find();
    // Without a dialog the player cannot agree, so the count stays as it was instead of dropping
    // hills unasked.
    if (!dialogs) {
        Log::Warning("HILLS COUNT NOT LOWERED: NO DIALOG TO CONFIRM IT");
        return ChangeOutcome::REFUSED;
    }
    // The check above leaves only counts below the number of hills, so this is at least 1: 5 hills
    // and a count of 3 ask about the last 2 HILLS.
    const int removed = hills - *count;
    const std::string question =
        "REMOVE THE LAST " + std::to_string(removed) + (removed == 1 ? " HILL" : " HILLS") + " OF THIS VENUE?";
    // The answer comes after this call may have returned, so the lambda copies the count and looks
    // the venue up again. Capturing value or venue by reference could leave it dangling. If no
    // venue is open by then, a yes stores nothing.
    dialogs->ShowSimpleConfirmationDialog(question, true, {[wanted = *count] {
                                              if (HillComplexData* open = OpenVenue()) open->hills_count_saved = wanted;
                                          }});
    return ChangeOutcome::CONFIRMATION_ASKED;
}

// These fields lie inside nested structs, which a pointer to a member of HillComplexData cannot
// name, so the rows take functions that return the field's address.
int* BackgroundType(HillComplexData& v) { return &v.background.type; }
int* BackgroundPreset(HillComplexData& v) { return &v.background.color_preset; }
int* AdvancedSlope(HillComplexData& v) { return &v.special.use_advaced_slope; }

// The hills count is the one row with a Custom pair, so that its write passes through
// SetHillsCount. The other rows point at a plain field.
const FieldRow<HillComplexData> VenueRows[] = {
    {I::HILLS_COUNT, "ComplexHillsValue", Kind(K::HILLS_COUNT), Custom<HillComplexData>{GetHillsCount, SetHillsCount}},
    {I::LOCATION, "ComplexLocationValue", Kind(K::LOCATION), &HillComplexData::location},
    {I::BACKGROUND_TYPE, "ComplexBackgroundValue", Kind(K::BACKGROUND), BackgroundType},
    {I::BACKGROUND_COLOR_PRESET, "ComplexBackgroundPresetValue", Kind(K::BACKGROUND_PRESET), BackgroundPreset, false,
     SelectedList::NONE, ClickAction::BACKGROUND_COLORS_PRESET},
    {I::USE_ADVANCED_SLOPE, "UseAdvancedSlope", Preset(P::ENABLED), AdvancedSlope},
};

using T = TerrainProperties;
const FieldRow<T> TerrainRows[] = {
    {I::TERRAIN_ENABLED, "TERRAIN_ENABLED", Preset(P::ENABLED), &T::enabled},
    {I::TERRAIN_SEED, "TERRAIN_SEED", Preset(P::NO_LIMITS_INT_ABOVE_0), &T::seed},
    {I::TERRAIN_SIZE_MULTIPLIER, "TERRAIN_SIZE_MULTIPLIER", Kind(K::TERRAIN_SIZE_MULTIPLIER),
     &T::terrain_size_multiplier},
    {I::TERRAIN_RESOLUTION_STRECH_MULTIPLIER, "TERRAIN_RS_STRECH_MULTIPLIER",
     Kind(K::TERRAIN_RESOLUTION_STRECH_MULTIPLIER), &T::terrain_resolution_strech_multiplier},
    {I::TERRAIN_SURFACE_LINE_TYPE, "TERRAIN_SURFACE_LINE_TYPE", Kind(K::TERRAIN_SURFACE_LINE_TYPE),
     &T::surface_line_type},
    {I::TERRAIN_SURFACE_LINE_FADE_WIDTH, "TERRAIN_SURFACE_LINE_FADE_WIDTH", Preset(P::NO_LIMITS_INT_ABOVE_0),
     &T::surface_line_fade_width},
    {I::TERRAIN_SURFACE_LINE_FADE_WITH_OBJECTS, "TERRAIN_SURFACE_LINE_FADE_WITH_OBJECTS",
     Preset(P::NO_LIMITS_INT_ABOVE_0), &T::surface_line_fade_width_for_objects},
    {I::TERRAIN_LEVEL, "TERRAIN_LEVEL", Preset(P::NO_LIMITS_INT), &T::terrain_level},
    {I::TERRAIN_HEIGHT_MAX, "TERRAIN_HEIGHT_MAX", Preset(P::NO_LIMITS_INT), &T::terrain_height_max},
    {I::TERRAIN_COLOR_SET, "TERRAIN_COLOR_SET", Kind(K::TERRAIN_COLOR_SET), &T::terrain_color_set},
    {I::FOREST_COLOR_SET, "FOREST_COLOR_SET", Kind(K::FOREST_COLOR_SET), &T::forest_color_set},
    {I::FOREST_DENSITY, "FOREST_DENSITY", Kind(K::FOREST_DENSITY), &T::forest_density},
    {I::TERRAIN_FOREST_SEED, "TERRAIN_FOREST_SEED", Preset(P::NO_LIMITS_INT_ABOVE_0), &T::forestSeed},
};

// Held apart from TerrainRows because VenueEntries puts the prefab slot entries between the two
// tables.
const FieldRow<T> WaterRows[] = {
    {I::TERRAIN_WATER_ENABLED, "TERRAIN_WATER_ENABLED", Preset(P::ENABLED), &T::water_enabled},
    {I::TERRAIN_WATER_LEVEL, "TERRAIN_WATER_LEVEL", Preset(P::NO_LIMITS_INT), &T::water_level},
    {I::TERRAIN_WBOX_LEVEL, "TERRAIN_WBOX_LEVEL", Preset(P::NO_LIMITS_INT), &T::world_box_base_level},
};

// One slot of a slot list of the terrain: its reader returns the slot's element and its writer
// stores one of the list's own kind. A slot beyond the list reads no value and takes none.
template <typename Element>
RegistryEntry SlotEntry(ItemType item, int slot, std::optional<std::vector<Element>> T::*list) {
    RegistryEntry entry;
    entry.key = {ItemParentType::COMPLEX, item, slot};
    // Captures the slot number and the member pointer, never the terrain, so the same entry works
    // for whichever venue is open when it is called.
    entry.get = [slot, list]() -> UntypedValue {
        TerrainProperties* terrain = Terrain();
        // The order of the tests matters: terrain, then the optional list, then its length, each
        // guarding the next access. A list of 3 elements serves slots 0 to 2, and slot 3 reads as
        // no value.
        if (!terrain || !(terrain->*list) || slot >= static_cast<int>((terrain->*list)->size())) return {};
        return (*(terrain->*list))[slot];
    };
    entry.set = [slot, list](const UntypedValue& value) {
        TerrainProperties* terrain = Terrain();
        if (!terrain || !(terrain->*list) || slot >= static_cast<int>((terrain->*list)->size()))
            return ChangeOutcome::REFUSED;
        Element& element = (*(terrain->*list))[slot];
        // An empty value clears an object slot back to a default element, but a parameters slot
        // refuses it. Any other kind is refused as well, and the element keeps its content.
        if (const Element* given = std::get_if<Element>(&value))
            element = *given;
        else if (std::holds_alternative<std::monostate>(value) && std::is_same_v<Element, TerrainObjectSlot>)
            element = Element();
        else
            return ChangeOutcome::REFUSED;
        return ChangeOutcome::CHANGED;
    };
    return entry;
}

// Each slot's type entry before its parameters entry.
void AppendSlots(RegistryEntries& entries, int count, ItemType typeItem,
                 std::optional<std::vector<TerrainObjectSlot>> T::*types, ItemType paramsItem,
                 std::optional<std::vector<PrefabParameters>> T::*params) {
    // Entries are made up to count even if the venue's list is shorter or absent, since the
    // accessors check the length at each call. A count of 2 gives type 0, params 0, type 1, params
    // 1.
    for (int slot = 0; slot < count; ++slot) {
        entries.push_back(SlotEntry(typeItem, slot, types));
        entries.push_back(SlotEntry(paramsItem, slot, params));
    }
}

}  // namespace

RegistryEntries VenueEntries() {
    // OpenVenue is passed as a function, not called here, so the entries can be built before any
    // venue is open.
    RegistryEntries entries = ToEntries<HillComplexData>(VenueRows, ItemParentType::COMPLEX, OpenVenue);
    Append(entries, ToEntries<T>(TerrainRows, ItemParentType::COMPLEX, Terrain));
    AppendSlots(entries, TerrainPropertiesVariables::forestPrefabsCount, I::FOREST_PREFAB_TYPE, &T::forest_prefabs,
                I::FOREST_PREFAB_PARAMS, &T::forest_prefabs_params);
    AppendSlots(entries, TerrainPropertiesVariables::objectsPrefabsCount, I::OBJECT_PREFAB_TYPE, &T::objects_prefabs,
                I::OBJECT_PREFAB_PARAMS, &T::objects_prefabs_params);
    Append(entries, ToEntries<T>(WaterRows, ItemParentType::COMPLEX, Terrain));
    return entries;
}
