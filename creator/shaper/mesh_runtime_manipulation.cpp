/*
 * Builds the sheet of cubes over the height map, works out what the brush has changed, and hands
 * those changes to the open venue's terrain. The brush alters my_y on the cubes, while
 * savedOffsets remembers how much of each offset the venue already has; the difference between
 * them is the unsaved part. SaveMod applies that part and then moves the baseline up. DeleteSheet
 * reads it before the cubes go and offers it to the player. The sheet reference and baseline are
 * static, so there is one sheet at a time.
 */
#include "creator/shaper/mesh_runtime_manipulation.h"

#include "creator/manager/creator_view_state.h"
#include "creator/shaper/mrm_point.h"
#include "creator/shaper/sheet_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "terrain/grid/tmg.h"
#include "terrain/maps/height_map_generator_extender.h"
#include "terrain/maps/terrain_map_generator.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

using Grid = std::vector<std::vector<std::optional<float>>>;

TerrainProperties* OpenTerrain() {
    return HillOpened::current_complex ? &HillOpened::current_complex->terrain : nullptr;
}

// A late yes: the view that dropped the sheet has already stored the venue, so this stores it
// again with the offsets and rebuilds the terrain from them.
void StoreAndRebuild() {
    CreatorViewState::SaveOpenVenue();
    if (auto* controller = CreatorFace<CreatorController>()) controller->RefreshHillView();
}

}  // namespace

const FloatMap* MeshRuntimeManipulation::ShapeableHeightMap() {
    const TerrainProperties* terrain = OpenTerrain();
    const FloatMap& heights = HeightMapGeneratorExtender::heightMapCopy;
    if (!terrain || heights.Empty()) return nullptr;
    const int n = terrain->GetTerrainMapSize();
    // A size check first: a map of another size cannot belong to the open venue, and the map
    // comparison below need not run for it.
    if (heights.XLength() != n || heights.ZLength() != n) return nullptr;
    // The copy must be the map of the terrain standing in this scene, not one left by an earlier
    // build of another venue.
    for (const TerrainMapGenerator* generator : GameObject::FindObjectsOfType<TerrainMapGenerator>())
        if (generator->GetHeightMap() == heights) return &heights;
    return nullptr;
}

void MeshRuntimeManipulation::CreateSheet() {
    SheetTemplates::Ensure();
    const int layer = SheetTemplates::CubeLayer();
    // The old sheet must go before the new one is set up, because its unsaved offsets are measured
    // against savedOffsets, which is replaced below. It also goes when no new sheet can be built.
    DeleteSheet();
    const FloatMap* heights = ShapeableHeightMap();
    if (!heights) {
        Log::Info(NoTerrain);
        if (DialogManager* dialogs = DialogManager::Find()) dialogs->ShowSimpleDialog(NoTerrain, true, false);
        return;
    }
    GameObject* sheet = GameObject::Create(SheetName);
    sheet->SetLayer(layer);
    sheetParent = sheet;
    const int n = heights->XLength();
    // One baseline cell per cube, indexed by the cube's my_x and my_z. A map of 3 by 3 points gets
    // 9 cells and 9 cubes.
    savedOffsets = FloatMap::Square(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            insCube(SheetTemplates::CubePath, layer, TMG::ConvertMapPointToWorldPoint(i, (*heights)(i, j), j, n), sheet,
                    i, j);
    // Aligned only after the cubes are in. insCube places each cube by its world point, and
    // RefreshPosition later writes the same numbers as a local position, which agree only if the
    // cubes join an unmoved sheet.
    HillComplexManager::AlignTransformTo2DWorld(sheet, glm::vec3(0.0f));
}

MRMPoint* MeshRuntimeManipulation::insCube(std::string_view pointPrefab, int layer, glm::vec3 wp, GameObject* parent,
                                           int x, int z) {
    GameObject* cube = Templates::Instantiate(pointPrefab);
    if (!cube) return nullptr;
    cube->transform.SetPosition(wp);
    cube->transform.SetLocalScale(glm::vec3(cubes_size));
    cube->SetLayer(layer);
    auto* point = cube->AddComponent<MRMPoint>();
    // defaultWPos must be set before ResetMyPosition, which places the cube from it.
    point->defaultWPos = wp;
    point->my_x = x;
    point->my_y = 0;
    point->my_z = z;
    point->ResetMyPosition();
    cube->SetParent(parent, true);
    return point;
}

void MeshRuntimeManipulation::DeleteSheet() {
    GameObject* sheet = sheetParent.Get();
    if (!sheet) return;
    // Taken first, since it needs both the cubes under sheetParent and the saved baseline, and
    // both are dropped below.
    Grid unsaved = UnsavedGrid();
    // Out of the casts and the tree at once: the brush must not reach a sheet that is going.
    sheet->SetActive(false);
    sheet->SetParent(nullptr, false);
    Destroy(sheet);
    sheetParent = nullptr;
    savedOffsets = {};
    if (unsaved.empty()) return;
    DialogManager* dialogs = DialogManager::Find();
    if (!dialogs) {
        Log::Info("TERRAIN CHANGES DROPPED: NO DIALOG TO ASK");
        return;
    }
    // The cubes are gone when the answer comes, so the callback carries the grid itself. Apply has
    // to precede StoreAndRebuild, or the venue would be stored without the changes.
    dialogs->ShowSimpleConfirmationDialog(UnsavedQuestion, true, {[grid = std::move(unsaved)] {
                                              Apply(grid);
                                              StoreAndRebuild();
                                          }});
}

std::vector<MRMPoint*> MeshRuntimeManipulation::Cubes() {
    GameObject* sheet = sheetParent.Get();
    return sheet ? sheet->GetComponentsInChildren<MRMPoint>(true) : std::vector<MRMPoint*>{};
}

Grid MeshRuntimeManipulation::UnsavedGrid() {
    const TerrainProperties* terrain = OpenTerrain();
    if (!terrain) return {};
    const int n = terrain->GetTerrainMapSize();
    Grid grid(static_cast<size_t>(n), std::vector<std::optional<float>>(static_cast<size_t>(n)));
    bool changed = false;
    for (const MRMPoint* cube : Cubes()) {
        // The grid has the size of the open venue's terrain, which need not be the one the sheet
        // was built for, so cubes beyond it are left out.
        if (cube->my_x < 0 || cube->my_x >= n || cube->my_z < 0 || cube->my_z >= n) continue;
        const float saved = savedOffsets.Contains(cube->my_x, cube->my_z) ? savedOffsets(cube->my_x, cube->my_z) : 0;
        // A cube at 3.5 whose saved offset is 2 yields 1.5. An untouched cube yields 0, and if
        // every cube does, the result is an empty grid, which callers take as nothing to save.
        const float change = cube->my_y - saved;
        grid[static_cast<size_t>(cube->my_x)][static_cast<size_t>(cube->my_z)] = change;
        changed = changed || change != 0;
    }
    return changed ? grid : Grid{};
}

void MeshRuntimeManipulation::Apply(const Grid& grid) {
    if (TerrainProperties* terrain = OpenTerrain(); terrain && !grid.empty()) terrain->UpdateModifyingMap(grid);
}

void MeshRuntimeManipulation::MarkSaved() {
    for (const MRMPoint* cube : Cubes())
        if (savedOffsets.Contains(cube->my_x, cube->my_z)) savedOffsets(cube->my_x, cube->my_z) = cube->my_y;
}

void MeshRuntimeManipulation::SaveMod() {
    // Apply before MarkSaved: once the baseline has moved, the difference is 0. Because of the
    // baseline, a second save sends just what was added since the first.
    Apply(UnsavedGrid());
    MarkSaved();
}

// Takes the current offsets as the baseline without applying them. The cubes keep their heights,
// but a following DeleteSheet finds no change and asks nothing.
void MeshRuntimeManipulation::DropUnsaved() { MarkSaved(); }

void MeshRuntimeManipulation::ShowHideSheet() {
    if (GameObject* sheet = sheetParent.Get()) sheet->SetActive(!sheet->ActiveSelf());
}

void MeshRuntimeManipulation::Reset() {
    // Lets go of the reference and baseline without destroying the sheet or asking about its
    // offsets.
    sheetParent = nullptr;
    savedOffsets = {};
}
