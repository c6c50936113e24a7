/*
 * Loads the terrain-object catalogue into static maps and answers lookups by [folder, name].
 * EnsureLoaded runs the whole load in a fixed order: the sorted rows, the templates, the icons,
 * and lastly the picker's folder list, each step using what earlier ones left. LoadTemplate can
 * serve single items without that load. Both ways read model files through ReadTemplate, so they
 * share one cache.
 */
#include "terrain/objects/terrain_objects_helper.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "terrain/objects/item_manifest_generator.h"

#include <algorithm>

namespace {

// A std::string, so that the rows below can add literals to it.
const std::string U = "polyperfect/Low Poly Ultimate Pack/M/- Prefabs_M/";

// A mismatch is only logged and loading goes on, because items are keyed by the manifest's own
// folder texts. The rows must already be filled when this runs.
void CheckFolderCount(const ItemsManifest& manifest) {
    if (manifest.size() != TerrainObjectsHelper::pathsOfObjects.size())
        Log::Error("MANIFEST DOES NOT MATCH OBJECTS COUNT: " + std::to_string(manifest.size()) + " : " +
                   std::to_string(TerrainObjectsHelper::pathsOfObjects.size()));
}

// The file of item `item` of manifest folder `folder`, by their places alone.
std::string ItemPath(const char* prefix, size_t folder, size_t item) {
    // Folder 3, item 12 under "TerrainP/Objects/" gives "TerrainP/Objects/3/12". Both numbers are
    // places in the manifest, not in the sorted catalogue.
    return prefix + std::to_string(folder) + "/" + std::to_string(item);
}

std::string LoadedLine(const std::string& folder, size_t items, size_t lists) {
    return "FULL LOADED " + folder + " : " + std::to_string(items) + " ASSETS.   LISTS COUNT: " + std::to_string(lists);
}

}  // namespace

// The folder texts are matched whole against the manifest's, closing slash included; a row whose
// text differs shows in the picker as a folder without items. The display names decide the sorted
// order.
std::vector<CatalogueRow> TerrainObjectsHelper::CatalogueRows() {
    return {
        {U + "Vehicles_M/Air_M/", "AIR P1"},
        {U + "Animals_M/", "ANIMAL PACK 1"},
        {U + "Apocalypse_M/", "APOCALYPSE P1"},
        {"LowPolyBarriersPackFree/BarriersAssets/Prefabs/WoodenBarriers/", "BAR. WOOD"},
        {"LowPolyBarriersPackFree/BarriersAssets/Prefabs/WoodenBarriers/WoodenBarrierParts/", "BAR. WOOD PARTS"},
        {"LowPolyBarriersPackFree/BarriersAssets/Prefabs/BarbedWireBarriers/", "BARR. BARBED"},
        {"LowPolyBarriersPackFree/BarriersAssets/Prefabs/ConcreteBarriers/", "BARR. CONCRETE"},
        {"LowPolyBarriersPackFree/BarriersAssets/Prefabs/MetalBarriers/", "BARR. METAL"},
        {"LowPolyBarriersPackFree/BarriersAssets/Prefabs/SandBagBarriers/", "BARR. SAND"},
        {U + "Beach_M/", "BEACH P1"},
        {U + "Vehicles_M/Boats_M/", "BOAT P1"},
        {U + "Tiles_M/Bridges_M/", "BRIDGES P1"},
        {U + "Buildings_M/", "BUILDING P1"},
        {U + "Buildings_M/parts/", "BUILDING P2"},
        {U + "Vehicles_M/Cars_M/", "CAR P1"},
        {"Christmas Tree - POLYCRAFT Series/Prefab/", "CHRISTMAS"},
        {U + "Props_M/City_M/", "CITY P1"},
        {U + "Nature_M/Clouds_M/", "CLOUDS P1"},
        {U + "Egypt_M/", "EGYPT P1"},
        {U + "Electronics_M/", "ELECTRONICS P1"},
        {"Low Poly Pack - Environment Lite/Prefabs/", "ENVIRONMENT"},
        {U + "Fantasy_M/", "FANTASY P1"},
        {U + "Farm_M/", "FARM P1"},
        {U + "Props_M/Fence_M/", "FENCE P1"},
        {"BrokenVector/LowPolyFencePack/Prefabs/Animated/", "FENCES ANIM"},
        {"BrokenVector/LowPolyFencePack/Prefabs/", "FENCES P1"},
        {U + "Nature_M/Flowers_M/", "FLOWERS P1"},
        {U + "Food_M/", "FOOD P1"},
        {U + "Furniture_M/", "FURNITURE P1"},
        {U + "Nature_M/Grass_M/", "GRASS P1"},
        {U + "Props_M/House_M/", "HOUSE P1"},
        {U + "Nature_M/Ice_M/", "ICE P1"},
        {U + "India_M/", "INDIA P1"},
        {U + "Terrains_M/Islands_M/", "ISLANDS"},
        {U + "Japan_M/", "JAPAN P1"},
        {U + "Nature_M/Leaves_M/", "LEAVES P1"},
        {U + "Medieval_M/", "MEDIEVAL P1"},
        {U + "Military_M/", "MILITARY P1"},
        {U + "Nature_M/Mushrooms_M/", "MUSHROOMS P1"},
        {U + "Music_M/", "MUSIC P1"},
        {U + "Nature_M/", "NATURE P1"},
        {"Empty/", "NONE"},
        {U + "People_M/", "PEOPLE"},
        {U + "People_M/Rigs_M/", "PEOPLE RIGS"},
        {U + "Props_M/Pier_M/", "PIER P1"},
        {U + "Pirates_M/", "PIRATES"},
        {U + "Terrains_M/Planes_M/", "PLANES P1"},
        {U + "Props_M/", "PROPS P1"},
        {U + "Tiles_M/Race_M/", "RACE P1"},
        {U + "Racing_M/", "RACING P1"},
        {U + "Tiles_M/Rails_M/", "RAILS P1"},
        {U + "Resources_M/", "RESOURCES P1"},
        {U + "Tiles_M/Roads_M/", "ROADS P1"},
        {"BrokenVector/LowPolyRockPack/Prefabs/", "ROCK PACK 1"},
        {U + "Roman_M/", "ROMAN P1"},
        {U + "Tiles_M/Runway_M/", "RUNWAY P1"},
        {U + "Scifi_M/", "SCIFI P1"},
        {U + "Nature_M/Sea_M/", "SEA P1"},
        {U + "Space_M/", "SPACE P1"},
        {U + "Sport_M/", "SPORT P1"},
        {U + "Nature_M/Stones_M/", "STONE P1"},
        {U + "Survival_M/", "SURVIVAL P1"},
        {U + "Terrains_M/", "TERRAIN P1"},
        {U + "Tiles_M/Tile-buildings_M/", "TILE BUILD P1"},
        {U + "Tiles_M/", "TILES P1"},
        {U + "Tools_M/", "TOOLS P1"},
        {U + "Vehicles_M/Trains_M/", "TRAIN P1"},
        {U + "Nature_M/Trees_M/", "TREE P2"},
        {"BrokenVector/LowPolyTreePack/Prefabs/", "TREE PACK 1"},
        {U + "Nature_M/Trees_M/Trees_Dead_M/", "TREES DEAD"},
        {U + "Tiles_M/Tunnels_M/", "TUNNELS P1"},
        {U + "Vehicles_M/", "VEHICLES P1"},
        {U + "Weapons_M/", "WEAPONS P1"},
        {U + "Western_M/", "WESTERN P1"},
        {U + "Terrains_M/Worlds_M/", "WORDLS P1"},
        {U + "WW2_M/", "WW2 P1"},
        {U + "Zulu_M/", "ZULU P1"},
    };
}

void TerrainObjectsHelper::SortObjects() {
    // Rows already present are kept and sorted again.
    if (pathsOfObjects.empty()) pathsOfObjects = CatalogueRows();
    std::sort(pathsOfObjects.begin(), pathsOfObjects.end(),
              [](const CatalogueRow& a, const CatalogueRow& b) { return a.second < b.second; });
    const auto empty = std::find_if(pathsOfObjects.begin(), pathsOfObjects.end(),
                                    [](const CatalogueRow& row) { return row.first == emptyPath; });
    // Rotating, unlike swapping, keeps the other rows sorted: A, B, NONE, P becomes NONE, A, B, P.
    if (empty != pathsOfObjects.end()) std::rotate(pathsOfObjects.begin(), empty, empty + 1);
    pathsOfObjectsDict.clear();
    for (const auto& [folder, name] : pathsOfObjects) pathsOfObjectsDict[folder] = name;
}

void TerrainObjectsHelper::LoadObjects() {
    if (obj) return;
    // Set before anything is read: a filled obj is what marks the load as done, here and in
    // EnsureLoaded.
    obj.emplace();
    const ItemsManifest& manifest = ItemManifestGenerator::LoadItemsManifest();
    CheckFolderCount(manifest);
    for (size_t f = 0; f < manifest.size(); ++f) {
        const auto& [folder, names] = manifest[f];
        auto& templates = (*obj)[folder];
        // A file that does not load leaves a null template under its name, so the name still
        // counts towards the folder's size. A name listed twice keeps the later template.
        for (size_t i = 0; i < names.size(); ++i) templates[names[i]] = ReadTemplate(f, i);
        Log::Info(LoadedLine(folder, templates.size(), f + 1));
    }
}

// Has to follow LoadObjects, since each folder's icon count is checked against its templates; with
// obj unset, every folder that lists names would be left out.
void TerrainObjectsHelper::LoadSimpleObjects() {
    if (obj_simple) return;
    obj_simple.emplace();
    const ItemsManifest& manifest = ItemManifestGenerator::LoadItemsManifest();
    CheckFolderCount(manifest);
    for (size_t f = 0; f < manifest.size(); ++f) {
        const auto& [folder, names] = manifest[f];
        std::vector<Image> icons;
        for (size_t i = 0; i < names.size(); ++i) {
            const auto bytes = Resources::ReadBytes(ItemPath(defPathIcons, f, i));
            const std::optional<Image> picture = bytes ? DecodePng(*bytes) : std::nullopt;
            // A missing or undecodable icon becomes an empty image, which keeps icons[i] in step
            // with names[i].
            icons.push_back(picture.value_or(Image{}));
        }
        // Templates are counted by distinct name but icons by manifest entry: five entries with
        // one name repeated give 5 icons against 4 templates, and the folder is skipped.
        const size_t templates = obj && obj->contains(folder) ? obj->at(folder).size() : 0;
        // One folder out of step leaves only that folder without picker items.
        if (icons.size() != templates) {
            Log::Error("EEE WAFLU NHUNJ: " + std::to_string(icons.size()) + " " + std::to_string(templates));
            continue;
        }
        auto& items = (*obj_simple)[folder];
        for (size_t i = 0; i < names.size(); ++i)
            items[names[i]] = MultiSelectItemData{{folder, names[i]}, names[i], std::move(icons[i]), {}, -1};
        Log::Info(LoadedLine(folder, items.size(), obj_simple->size()));
    }
    LoadFurhterThings();
}

// Builds one level 0 entry per catalogue row, in sorted row order rather than manifest order. It
// needs obj_simple filled, and copies the items out of it.
void TerrainObjectsHelper::LoadFurhterThings() {
    objFoldersRoot.clear();
    const ItemsManifest& manifest = ItemManifestGenerator::LoadItemsManifest();
    for (const auto& [folder, display] : pathsOfObjects) {
        MultiSelectItemData item{{folder}, display, {}, {}, 0};
        const auto listed =
            std::find_if(manifest.begin(), manifest.end(), [&](const auto& entry) { return entry.first == folder; });
        const auto items = obj_simple->find(folder);
        // A folder failing this test keeps its tile, with no icon and nothing below it. The test
        // for an empty list also guards the front() call that follows.
        if (listed != manifest.end() && items != obj_simple->end() && !listed->second.empty()) {
            item.icon = items->second.at(listed->second.front()).icon;
            // The empty folder takes its item's icon but lists no items, so its tile stands for
            // the empty choice itself; GetIDStrArr turns its one-part id into the stored pair.
            if (folder != emptyPath)
                for (const std::string& name : listed->second) item.subfolder.push_back(items->second.at(name));
        }
        objFoldersRoot.push_back(std::move(item));
    }
}

// Sorting goes first because LoadObjects compares the manifest with the row count and the picker
// list follows the row order. Since only obj is tested, a direct call to LoadObjects beforehand
// makes this do nothing.
void TerrainObjectsHelper::EnsureLoaded() {
    if (obj) return;
    SortObjects();
    LoadObjects();
    LoadSimpleObjects();
    Log::Info("InitialLoader END");
}

std::optional<MultiSelectItemData> TerrainObjectsHelper::Get(const std::vector<std::string>& id) {
    if (id.size() != 2) return std::nullopt;
    if (obj_simple) {
        const auto folder = obj_simple->find(id[0]);
        if (folder != obj_simple->end()) {
            const auto item = folder->second.find(id[1]);
            if (item != folder->second.end()) return item->second;
        }
    }
    // Also reached while the icons are not loaded, so a value in the result proves only that the
    // id had two parts.
    return MultiSelectItemData{};
}

// Looks in the loaded catalogue only and reads no file. Null can mean a malformed id, a catalogue
// not yet loaded, an unknown item, or a model that failed to load.
ObjectTemplate TerrainObjectsHelper::GetGO(const std::vector<std::string>& id) {
    if (id.size() != 2 || !obj) return nullptr;
    const auto folder = obj->find(id[0]);
    if (folder == obj->end()) return nullptr;
    const auto item = folder->second.find(id[1]);
    return item == folder->second.end() ? nullptr : item->second;
}

ObjectTemplate TerrainObjectsHelper::ReadTemplate(size_t folder, size_t item) {
    // The slot is made before the file is read, so a failed read leaves a null that later calls
    // return without trying again, until Reset.
    const auto [read, fresh] = templatesRead.try_emplace({folder, item});
    if (fresh) {
        std::optional<ModelData> model = ModelFile::Load(ItemPath(defPathObj, folder, item));
        if (model) read->second = std::make_shared<const ModelData>(std::move(*model));
    }
    return read->second;
}

ObjectTemplate TerrainObjectsHelper::LoadTemplate(const std::vector<std::string>& id) {
    if (id.size() != 2) return nullptr;
    // After the whole load, the answer comes from obj alone.
    if (obj) return GetGO(id);
    const ItemsManifest& manifest = ItemManifestGenerator::LoadItemsManifest();
    // The last place the manifest lists the item, as the whole load keeps it.
    for (size_t f = manifest.size(); f-- > 0;) {
        // The index is tested before it is lowered, so with three folders it takes 2, 1 and 0 and
        // the unsigned value is never used after wrapping.
        const auto& [folder, names] = manifest[f];
        // When a folder is listed more than once and the name is not in its later list, the search
        // goes on to the earlier one.
        if (folder != id[0]) continue;
        for (size_t i = names.size(); i-- > 0;)
            if (names[i] == id[1]) return ReadTemplate(f, i);
    }
    return nullptr;
}

// Empties both the load marks and the template cache, so the next EnsureLoaded starts again from
// CatalogueRows. Templates still held elsewhere live on through their shared pointers. The parsed
// manifest is kept; ItemManifestGenerator has its own Reset.
void TerrainObjectsHelper::Reset() {
    pathsOfObjects.clear();
    pathsOfObjectsDict.clear();
    obj.reset();
    obj_simple.reset();
    objFoldersRoot.clear();
    templatesRead.clear();
}
