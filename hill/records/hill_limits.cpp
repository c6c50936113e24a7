#include "hill/records/hill_limits.h"

#include "hill/records/hill_complex_data.h"

#include <algorithm>
#include <cmath>

namespace {

void ClampInt(int& value, int lo, int hi) { value = std::clamp(value, lo, hi); }

// NaN becomes the lower limit: a value that is not a number has no place in a limit.
void ClampFloat(float& value, float lo, float hi) { value = std::isnan(value) ? lo : std::clamp(value, lo, hi); }

template <typename T>
void LimitLength(std::vector<T>& items, size_t length) {
    if (items.size() > length) items.resize(length);
}

bool SafeSlotText(const std::string& text) {
    if (text.size() > 256 || text.find("..") != std::string::npos) return false;
    if (!text.empty() && (text.front() == '/' || text.front() == '~')) return false;
    for (char c : text) {
        if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

// A slot names a catalogue entry by folder and name; anything else (another shape, or text that
// could walk out of the catalogue's folder) is the empty slot.
void SanitiseSlots(std::optional<std::vector<TerrainObjectSlot>>& slots, size_t length) {
    if (!slots) return;
    LimitLength(*slots, length);
    for (TerrainObjectSlot& slot : *slots) {
        if (slot.size() != 2 || !SafeSlotText(slot[0]) || !SafeSlotText(slot[1])) slot = TerrainProperties::EmptySlot();
    }
}

void ClampFence(FenceProperties& fence) {
    ClampInt(fence.side, 0, 2);
    ClampInt(fence.material, 0, 5);
    ClampFloat(fence.offset_start, -999, 999);
    ClampFloat(fence.offset_end, -999, 999);
    ClampFloat(fence.depth_start, 0.01f, 10);
    ClampFloat(fence.depth_end, 0.01f, 10);
}

void ClampTerrain(TerrainProperties& t) {
    ClampInt(t.terrain_size_multiplier, 1, HillLimits::MaxTerrainSizeMultiplier);
    ClampInt(t.terrain_resolution_strech_multiplier, 1, HillLimits::MaxTerrainStretchMultiplier);
    ClampInt(t.surface_line_fade_width, 0, 100000);
    ClampInt(t.surface_line_fade_width_for_objects, 0, 100000);
    ClampFloat(t.forest_density, 0, 99);
    SanitiseSlots(t.forest_prefabs, TerrainPropertiesVariables::forestPrefabsCount);
    SanitiseSlots(t.objects_prefabs, TerrainPropertiesVariables::objectsPrefabsCount);
    if (t.forest_prefabs_params) LimitLength(*t.forest_prefabs_params, TerrainPropertiesVariables::forestPrefabsCount);
    if (t.objects_prefabs_params)
        LimitLength(*t.objects_prefabs_params, TerrainPropertiesVariables::objectsPrefabsCount);
    // The modification map never needs more cells than the largest terrain map has.
    if (t.modifyingMap) {
        const size_t side = static_cast<size_t>(HillLimits::MaxTerrainSizeMultiplier * TerrainProperties::BaseSize);
        LimitLength(*t.modifyingMap, side);
        for (auto& row : *t.modifyingMap) {
            if (row) LimitLength(*row, side);
        }
    }
}

}  // namespace

void HillLimits::ClampToEditingLimits(HillData& hill) {
    HillConstruction& c = hill.construction;
    ClampInt(c.k_point, 0, 999);
    ClampInt(c.hill_size, 0, 999);

    InRunProperties& inrun = hill.inrun;
    LimitLength(inrun.side_shapes, ShapeSidesCount);
    LimitLength(inrun.fences, FencesCount);
    LimitLength(inrun.stairs, StairsCount);
    ClampInt(inrun.side_shape_index, 0, ShapeSidesCount - 1);
    ClampInt(inrun.fence_index, 0, FencesCount - 1);
    ClampInt(inrun.stairs_index, 0, StairsCount - 1);
    ClampFloat(inrun.depth, 0.1f, 7);
    ClampFloat(inrun.gate_depth, 0, 1);
    ClampFloat(inrun.startLength, 0, 999);
    ClampFloat(inrun.tableLength, 0, 999);
    // Kind numbers pick entries of the builders' tables.
    ClampInt(inrun.top_shape, 0, GlobalVariables::inrun_shapes);
    ClampInt(inrun.base_shape, 0, GlobalVariables::inrun_base_types);
    ClampInt(inrun.track_look, 0, GlobalVariables::inrun_tracks_looks_count);
    for (SideShapeProperties& shape : inrun.side_shapes) {
        ClampInt(shape.side, 0, 2);
        ClampInt(shape.side_shapes, 0, GlobalVariables::inrun_shapes_sides);
        ClampInt(shape.side_shape_line, 0, GlobalVariables::inrun_shapes_sides_lines);
        ClampInt(shape.material, 0, 5);
        ClampInt(shape.side_shapes_quantity, 1, MaxSideShapesQuantity);
        ClampFloat(shape.side_shapes_depth, 0.01f, 3);
        ClampFloat(shape.offset_start, -999, 999);
        ClampFloat(shape.offset_end, -999, 999);
        ClampFloat(shape.depth_start, 0.01f, 5);
        ClampFloat(shape.depth_end, 0.01f, 5);
    }
    for (FenceProperties& fence : inrun.fences) ClampFence(fence);
    for (StairsProperties& stairs : inrun.stairs) {
        ClampInt(stairs.side, 0, 2);
        ClampInt(stairs.type, 0, 1);
        ClampInt(stairs.material, 0, 5);
        ClampFloat(stairs.offset_start, -999, 999);
        ClampFloat(stairs.offset_end, -999, 999);
        ClampFloat(stairs.height_start, 0.01f, 2);
        ClampFloat(stairs.depth_start, 0.1f, 7);
    }

    for (ColumnProperties* columns : {&hill.column1, &hill.column2}) {
        ClampInt(columns->quantity, 0, MaxColumns);
        ClampFloat(columns->depth, 0.1f, 7);
        ClampFloat(columns->spacing, 0.01f, 19.9f);
    }

    SlopeProperties& slope = hill.slope;
    LimitLength(slope.fences, FencesCount);
    ClampInt(slope.fence_index, 0, FencesCount - 1);
    for (FenceProperties& fence : slope.fences) ClampFence(fence);
    ClampInt(slope.indicatorsStart, 0, 99);
    ClampInt(slope.indicatorsEnd, 0, 9999);
    ClampInt(slope.indicatorsSpacing, 1, 100);
    ClampInt(slope.linesDensity, 0, GlobalVariables::slope_lines_densities);
    ClampInt(slope.indicatorsType, 0, 5);
    ClampFloat(slope.indicators_size, 0.01f, 2);
    ClampFloat(slope.height, 0, 100);
    ClampFloat(slope.terrain_width, 0, 100);
    slope.set_depth_min(std::clamp(slope.depth_min(), 0.1f, 150.0f));
    slope.set_depth_max(std::clamp(slope.depth_max(), 0.1f, 200.0f));
    LimitLength(slope.indicatorsColors, 6);
    LimitLength(slope.indicatorsTextsColors, 6);
    LimitLength(slope.linesColors, 6);
}

void HillLimits::ClampToEditingLimits(HillComplexData& venue) {
    LimitLength(venue.hills, MaxHillsInVenue);
    ClampInt(venue.hills_count_saved, 0, MaxHillsInVenue);
    ClampInt(venue.HID_to_play, 0, MaxHillsInVenue - 1);
    for (HillData& hill : venue.hills) ClampToEditingLimits(hill);
    ClampTerrain(venue.terrain);
}
