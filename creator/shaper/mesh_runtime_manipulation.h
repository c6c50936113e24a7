// MeshRuntimeManipulation: the terrain height sheet of the creator's shaper view, on
// "ManagerHelper". Entering the view builds one translucent cube per point of the height map the
// terrain was last built from; the mouse brush raises and lowers them; saving adds their offsets
// to the venue's modification map. The sheet lives only while the view is shown, and offsets
// that were never saved are offered for saving when it goes.
#pragma once

#include "creator/manager/creator_companions.h"
#include "engine/core/object.h"
#include "terrain/grid/float_map.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string_view>
#include <vector>

class GameObject;
class MRMPoint;
class Transform;

class MeshRuntimeManipulation : public CreatorTerrainSheet {
public:
    static constexpr const char* SheetName = "MeshSheet";
    static constexpr float cubes_size = 5;
    static constexpr const char* UnsavedQuestion = "SAVE THE TERRAIN CHANGES BEFORE THEY ARE DROPPED?";
    static constexpr const char* NoTerrain = "THE TERRAIN MUST BE BUILT BEFORE IT CAN BE SHAPED";

    static inline Ref<GameObject> sheetParent;

    void CreateSheet() override;
    void DeleteSheet() override;
    static void SaveMod();
    static MRMPoint* insCube(std::string_view pointPrefab, int layer, glm::vec3 wp, GameObject* parent, int x, int z);

    // Shows or hides the whole sheet; hidden cubes take part in no cast.
    static void ShowHideSheet();
    // Forgets the sheet's unsaved offsets (after the venue's modifications are cleared).
    static void DropUnsaved();
    static std::vector<MRMPoint*> Cubes();
    // The map the terrain in this scene was last built from, when it belongs to the open venue.
    static const FloatMap* ShapeableHeightMap();
    // The offsets made since the sheet was built or last saved, over the open venue's grid, with
    // nothing outside it; empty when nothing changed.
    static std::vector<std::vector<std::optional<float>>> UnsavedGrid();

    static void Reset();

private:
    static void Apply(const std::vector<std::vector<std::optional<float>>>& grid);
    static void MarkSaved();
    // The offsets already added to the venue, by map point.
    static inline FloatMap savedOffsets;
};
