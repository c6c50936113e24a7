// A small venue whose terrain (map side 32) stands in the scene as its generator left it: the
// generator's height map and the copy the sheet is built from, a gentle slope so every cube's
// height differs. A fake controller on "HillCreator" records the view switches the sheet's
// buttons ask for.
#pragma once

#include "creator/manager/creator_companions.h"
#include "creator/shaper/mesh_runtime_manipulation.h"
#include "creator/shaper/mrm_point.h"
#include "engine/core/game_object.h"
#include "hill/venue/hill_opened.h"
#include "terrain/maps/height_map_generator_extender.h"
#include "terrain/maps/terrain_map_generator.h"
#include "tests/hill/sample_hills.h"
#include "tests/ui/dialogs/dialog_fixture.h"

#include <vector>

// Notes refreshes and view switches without carrying them out, so a test can tell which one a
// button or dialog asked for and the sheet under test stays in place. The other overrides do
// nothing or return a fixed value.
class SheetRecordingController : public CreatorController {
public:
    void RefreshHillView(bool, bool, bool) override { ++refreshes; }
    void SwitchHillCreatorView(HCView type, bool) override { switches.push_back(type); }
    HCView GetCreatorViewType() const override { return HCView::TERRAIN_SHAPER; }
    void RecalculatecameraPass() override {}
    void AmITouchingAButton(bool) override {}
    void StopScroll() override {}
    void StartScroll() override {}
    void RevertPropertiesValues() override {}
    void TriggerBlock(const PropertyKey&, float) override {}
    glm::vec4 GetColor(ColorPickerType, int) const override { return glm::vec4(0, 0, 0, 1); }
    void SetColor(ColorPickerType, int, glm::vec4, bool) override {}

    int refreshes = 0;
    std::vector<HCView> switches;
};

// Members are public because the spoiling lambdas in the tests reach them through a SheetTest
// reference, which protected access would not allow.
class SheetTest : public DialogTest {
public:
    static constexpr int Side = 32;

    void SetUp() override {
        DialogTest::SetUp();
        HillOpened::current_complex = SmallVenue(1);
        Terrain().terrain_size_multiplier = 1;
        FloatMap heights = FloatMap::Square(Side);
        // One unit up per step in x and half a unit per step in z, so (2, 3) is 100 + 2 + 1.5 =
        // 103.5.
        for (int x = 0; x < Side; ++x)
            for (int z = 0; z < Side; ++z)
                heights(x, z) = 100.0f + static_cast<float>(x) + 0.5f * static_cast<float>(z);
        generator = GameObject::Create("TerrainGenerator")->AddComponent<TerrainMapGenerator>();
        generator->heightMapUpscaled = heights;
        // Must equal the generator's map: the sheet is not offered when the two differ.
        HeightMapGeneratorExtender::heightMapCopy = heights;
        controller = GameObject::Create(HillCreatorObjectName)->AddComponent<SheetRecordingController>();
        sheet = GameObject::Create("ManagerHelper")->AddComponent<MeshRuntimeManipulation>();
    }

    // Needs an open venue, so it must not be called once current_complex has been reset.
    static TerrainProperties& Terrain() { return HillOpened::current_complex->terrain; }
    // Searches by the coordinates the cube holds now, so a cube whose my_x was changed is no
    // longer found at its old point. Returns null when there is no sheet or no match.
    static MRMPoint* CubeAt(int x, int z) {
        for (MRMPoint* cube : MeshRuntimeManipulation::Cubes())
            if (cube->my_x == x && cube->my_z == z) return cube;
        return nullptr;
    }
    static float Stored(int x, int z) { return Terrain().GetModifyingMap()[x][z]; }

    TerrainMapGenerator* generator = nullptr;
    SheetRecordingController* controller = nullptr;
    MeshRuntimeManipulation* sheet = nullptr;
};
