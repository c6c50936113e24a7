// TerrainObjectsHelper: the catalogue of the 77 terrain-object folders, and every template and icon
// its manifest names, loaded once per process when the creator's picker needs them; a forest reads
// only the templates it places. A venue names an object by [folder, name]; those
// texts are only keys here: the files are found by the folder's and the name's place in the
// manifest, so no hill file can point the loader at a path of its choosing.
#pragma once

#include "engine/render/model_file.h"
#include "terrain/objects/multi_select_item_data.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Catalogue row: folder and the picker's display name.
using CatalogueRow = std::pair<std::string, std::string>;
using ObjectTemplate = std::shared_ptr<const ModelData>;

class TerrainObjectsHelper {
public:
    static constexpr const char* defPathObj = "TerrainP/Objects/";
    static constexpr const char* defPathIcons = "TerrainP/ObjectsIcons/";
    static constexpr const char* emptyPath = MultiSelectItemData::EmptyFolder;
    static constexpr const char* emptyName = MultiSelectItemData::EmptyName;
    static constexpr int RowCount = 77;

    static inline std::vector<CatalogueRow> pathsOfObjects;
    static inline std::map<std::string, std::string> pathsOfObjectsDict;
    static inline std::optional<std::map<std::string, std::map<std::string, ObjectTemplate>>> obj;
    static inline std::optional<std::map<std::string, std::map<std::string, MultiSelectItemData>>> obj_simple;
    static inline std::vector<MultiSelectItemData> objFoldersRoot;
    // The templates read so far, by their folder's and their own place in the manifest; the whole
    // load shares them.
    static inline std::map<std::pair<size_t, size_t>, ObjectTemplate> templatesRead;

    // The rows as written, before sorting.
    static std::vector<CatalogueRow> CatalogueRows();
    static void SortObjects();
    static void LoadObjects();
    static void LoadSimpleObjects();
    // Sorts and loads on the first call only; what every user of the catalogue calls first.
    static void EnsureLoaded();
    // Nothing for an id that is not a pair; an empty item (level -1) for a pair outside the catalogue.
    static std::optional<MultiSelectItemData> Get(const std::vector<std::string>& id);
    static ObjectTemplate GetGO(const std::vector<std::string>& id);
    // The template of one item, its file read on its first use only: a venue's forest places a
    // few of the catalogue's objects, and reading every file would double its first frame.
    // Nothing for an id outside the catalogue or a file that does not read.
    static ObjectTemplate LoadTemplate(const std::vector<std::string>& id);
    static void Reset();

private:
    static void LoadFurhterThings();
    // The template of manifest item `item` of folder `folder`, read once.
    static ObjectTemplate ReadTemplate(size_t folder, size_t item);
};
