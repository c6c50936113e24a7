// TerrainProperties: a venue's terrain settings (noise map, water, colours, forest and free
// objects) and the player's own height changes of the terrain map. Read by the terrain
// generator, edited by the hill creator.
#pragma once

#include "hill/records/color_s.h"
#include "hill/records/hill_limits.h"
#include "hill/records/prefab_parameters.h"

#include <optional>
#include <string>
#include <vector>

// A [folder path, name] pair naming one object of the terrain-object catalogue.
using TerrainObjectSlot = std::vector<std::string>;

struct TerrainPropertiesVariables {
    static constexpr int forestPrefabsCount = 10;
    static constexpr int objectsPrefabsCount = 99;
};

struct TerrainProperties {
    static constexpr const char* XmlName = "TerrainProperties";
    static constexpr int BaseSize = 32;
    // The modification map never needs more rows or cells in a row than the largest terrain map has.
    static constexpr size_t MaxModifyingMapSide = HillLimits::MaxTerrainSizeMultiplier * BaseSize;
    static constexpr int CellSize = 32;

    int enabled = 0;
    int seed = 0;
    int terrain_size_multiplier = 2;
    int terrain_resolution_strech_multiplier = 1;
    int surface_line_type = 0;
    int surface_line_fade_width = 25;
    int surface_line_fade_width_for_objects = 10;
    int terrain_level = 80;
    int terrain_height_max = 500;
    ColorS terrain_color{1, 1, 1, 1};
    int terrain_color_set = 0;
    int forestSeed = 0;
    std::optional<std::vector<TerrainObjectSlot>> forest_prefabs;
    std::optional<std::vector<PrefabParameters>> forest_prefabs_params;
    float forest_density = 5;
    int forest_color_set = 0;
    std::optional<std::vector<TerrainObjectSlot>> objects_prefabs;
    std::optional<std::vector<PrefabParameters>> objects_prefabs_params;
    int water_enabled = 1;
    int water_level = 10;
    int world_box_base_level = 0;
    // modifyingMap[x][z] is added to the height of map cell (x, z); a new record holds one
    // absent row.
    std::optional<std::vector<std::optional<std::vector<float>>>> modifyingMap =
        std::vector<std::optional<std::vector<float>>>(1);

    static TerrainObjectSlot EmptySlot() { return {"Empty/", "Empty"}; }

    void Init(bool withParams);
    int GetTerrainMapSize() const { return terrain_size_multiplier * BaseSize; }
    int GetTerrainWorldSize() const { return GetTerrainMapSize() * CellSize; }

    // `points`: a square grid of the sheet tool's height changes; an absent point changes nothing.
    void SetModifyingMap(const std::vector<std::vector<std::optional<float>>>& points);
    void UpdateModifyingMap(const std::vector<std::vector<std::optional<float>>>& points);
    std::vector<std::vector<float>> GetModifyingMap() const;
    void ClearModifyingMap();
    void Print() const;

    template <class V>
    void Members(V& v) {
        v.Field("enabled", enabled);
        v.Field("seed", seed);
        v.Field("terrain_size_multiplier", terrain_size_multiplier);
        v.Field("terrain_resolution_strech_multiplier", terrain_resolution_strech_multiplier);
        v.Field("surface_line_type", surface_line_type);
        v.Field("surface_line_fade_width", surface_line_fade_width);
        v.Field("surface_line_fade_width_for_objects", surface_line_fade_width_for_objects);
        v.Field("terrain_level", terrain_level);
        v.Field("terrain_height_max", terrain_height_max);
        v.Field("terrain_color", terrain_color);
        v.Field("terrain_color_set", terrain_color_set);
        v.Field("forestSeed", forestSeed);
        v.Field("forest_prefabs", forest_prefabs, TerrainPropertiesVariables::forestPrefabsCount);
        v.Field("forest_prefabs_params", forest_prefabs_params, TerrainPropertiesVariables::forestPrefabsCount);
        v.Field("forest_density", forest_density);
        v.Field("forest_color_set", forest_color_set);
        v.Field("objects_prefabs", objects_prefabs, TerrainPropertiesVariables::objectsPrefabsCount);
        v.Field("objects_prefabs_params", objects_prefabs_params, TerrainPropertiesVariables::objectsPrefabsCount);
        v.Field("water_enabled", water_enabled);
        v.Field("water_level", water_level);
        v.Field("world_box_base_level", world_box_base_level);
        v.Field("modifyingMap", modifyingMap, MaxModifyingMapSide);
    }
    bool operator==(const TerrainProperties&) const = default;
};
