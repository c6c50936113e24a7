/*
 * Fills the object slots of a terrain record and keeps the grid of height changes laid over its
 * terrain map. SetModifyingMap replaces the changes and UpdateModifyingMap adds to them, both
 * without looking at the map size. The stored rows can therefore be too few, too short or absent,
 * and GetModifyingMap evens that out by copying them into a full square grid of the current size.
 */
#include "hill/records/terrain_properties.h"

#include "engine/core/log.h"

void TerrainProperties::Init(bool withParams) {
    const std::string trees = "BrokenVector/LowPolyTreePack/Prefabs/";
    // Five named slots are followed by five empty ones, which gives the fixed length of 10 that
    // the parameter list below also has.
    std::vector<TerrainObjectSlot> forest;
    forest.reserve(TerrainPropertiesVariables::forestPrefabsCount);
    forest.push_back({trees, "Tree Type1 01"});
    forest.push_back({trees, "Tree Type1 03"});
    forest.push_back({trees, "Tree Type1 04"});
    forest.push_back({trees, "Tree Type1 05"});
    forest.push_back({"BrokenVector/LowPolyRockPack/Prefabs/", "Rock Type2 01"});
    while (forest.size() < TerrainPropertiesVariables::forestPrefabsCount) forest.push_back(EmptySlot());
    forest_prefabs = std::move(forest);
    if (withParams)
        forest_prefabs_params = std::vector<PrefabParameters>(TerrainPropertiesVariables::forestPrefabsCount);
    objects_prefabs = std::vector<TerrainObjectSlot>(TerrainPropertiesVariables::objectsPrefabsCount, EmptySlot());
    if (withParams)
        objects_prefabs_params = std::vector<PrefabParameters>(TerrainPropertiesVariables::objectsPrefabsCount);
}

void TerrainProperties::SetModifyingMap(const std::vector<std::vector<std::optional<float>>>& points) {
    const size_t n = points.size();
    // Starts from zeros, so an absent point ends up as no change. The map is as wide as it has
    // rows, and cells of a longer input row are dropped.
    std::vector<std::optional<std::vector<float>>> map(n, std::vector<float>(n, 0.0f));
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n && j < points[i].size(); ++j) {
            if (points[i][j]) (*map[i])[j] = *points[i][j];
        }
    }
    modifyingMap = std::move(map);
}

void TerrainProperties::UpdateModifyingMap(const std::vector<std::vector<std::optional<float>>>& points) {
    if (!modifyingMap) {
        Log::Info("MAP IS NULL: RETURN");
        SetModifyingMap(points);
        return;
    }
    // A stored map without the cells of the change (the one absent row of a new record) grows
    // with rows of zeros, so the player's first change is kept.
    auto& map = *modifyingMap;
    const size_t n = points.size();
    if (map.size() < n) map.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // An absent row has to become real before it is added to. For a new record and a 64 by 64
        // grid, the map grows from 1 to 64 absent rows, and each is then filled with 64 zeros.
        if (!map[i]) map[i] = std::vector<float>(n, 0.0f);
        if (map[i]->size() < points[i].size()) map[i]->resize(points[i].size(), 0.0f);
        for (size_t j = 0; j < points[i].size(); ++j) {
            if (points[i][j]) (*map[i])[j] += *points[i][j];
        }
    }
}

std::vector<std::vector<float>> TerrainProperties::GetModifyingMap() const {
    const size_t n = static_cast<size_t>(GetTerrainMapSize() > 0 ? GetTerrainMapSize() : 0);
    std::vector<std::vector<float>> grid(n, std::vector<float>(n, 0.0f));
    // An absent first row marks the whole map as unused, as in a new record. UpdateModifyingMap
    // creates row 0 whenever its grid has rows.
    if (!modifyingMap || modifyingMap->empty() || !(*modifyingMap)[0]) return grid;
    for (size_t i = 0; i < n && i < modifyingMap->size(); ++i) {
        const auto& row = (*modifyingMap)[i];
        if (!row) continue;
        for (size_t j = 0; j < n && j < row->size(); ++j) grid[i][j] = (*row)[j];
    }
    return grid;
}

void TerrainProperties::ClearModifyingMap() {
    const size_t n = static_cast<size_t>(GetTerrainMapSize() > 0 ? GetTerrainMapSize() : 0);
    modifyingMap = std::vector<std::optional<std::vector<float>>>(n, std::vector<float>(n, 0.0f));
}

void TerrainProperties::Print() const {
    std::string line = "TERRAIN : " + std::to_string(forest_prefabs ? forest_prefabs->size() : 0);
    if (forest_prefabs && !forest_prefabs->empty() && (*forest_prefabs)[0].size() >= 2) {
        line += " : " + (*forest_prefabs)[0][0] + " : " + (*forest_prefabs)[0][1];
    }
    Log::Info(line);
}
