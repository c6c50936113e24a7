// Area terrain/objects: the terrain-object catalogue, its items manifest, templates and icons.
// ItemManifestGenerator: reads the items manifest, the list of object names per catalogue folder
// that tools/terrain_objects writes, so the game never lists the resource store.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Folders in manifest order, each with its object names in manifest order.
using ItemsManifest = std::vector<std::pair<std::string, std::vector<std::string>>>;

class ItemManifestGenerator {
public:
    static constexpr const char* resourceLoadPath = "TerrainP/";
    static constexpr const char* fileNameItems = "ItemsManifest";
    static constexpr const char* arraySeparator = "%%arrend%%";

    // Parsed on the first call, then cached for the process; empty when the resource is missing.
    static const ItemsManifest& LoadItemsManifest();
    // Lines end in CR LF, CR or LF; an item line is folder, NUL, name; "%%arrend%%" closes a folder.
    static ItemsManifest Parse(std::string_view text);
    static void Reset();

private:
    static inline std::optional<ItemsManifest> manifest;
};
