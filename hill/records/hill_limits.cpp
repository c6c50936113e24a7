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
    if (t.modifyingMap) {
        const size_t side = TerrainProperties::MaxModifyingMapSide;
        LimitLength(*t.modifyingMap, side);
        for (auto& row : *t.modifyingMap) {
            if (row) LimitLength(*row, side);
        }
    }
}

}  // namespace

void HillLimits::ClampSizes(HillData& hill) {
    // The distance lines and markers are laid metre by metre up to K and HS.
    HillConstruction& c = hill.construction;
    ClampInt(c.k_point, 0, 999);
    ClampInt(c.hill_size, 0, 999);

    InRunProperties& inrun = hill.inrun;
    LimitLength(inrun.side_shapes, ShapeSidesCount);
    LimitLength(inrun.fences, FencesCount);
    LimitLength(inrun.stairs, StairsCount);
    for (SideShapeProperties& shape : inrun.side_shapes) {
        ClampInt(shape.side_shapes_quantity, 1, MaxSideShapesQuantity);
    }
    for (ColumnProperties* columns : {&hill.column1, &hill.column2}) ClampInt(columns->quantity, 0, MaxColumns);

    SlopeProperties& slope = hill.slope;
    LimitLength(slope.fences, FencesCount);
    ClampInt(slope.indicatorsStart, 0, MaxIndicatorDistance);
    ClampInt(slope.indicatorsEnd, 0, MaxIndicatorDistance);
    // The slope surface has a point every half metre across its width and the terrain strip
    // beside it; the widths themselves the slope record keeps within its own limits.
    ClampFloat(slope.terrain_width, 0, 100);
    LimitLength(slope.indicatorsColors, MaxSlopeColors);
    LimitLength(slope.indicatorsTextsColors, MaxSlopeColors);
    LimitLength(slope.linesColors, MaxSlopeColors);
    LimitLength(hill.physics.air_density, MaxAirDensities);
}

void HillLimits::ClampSizes(HillComplexData& venue) {
    LimitLength(venue.hills, MaxHillsInVenue);
    // The venue loader fills the hill list up to the saved count.
    ClampInt(venue.hills_count_saved, 0, MaxHillsInVenue);
    for (HillData& hill : venue.hills) ClampSizes(hill);
    ClampTerrain(venue.terrain);
}
