// The arrange screen drawn by the real renderer on SDL's offscreen driver: trees on snow, the
// gizmo on one of them with its edit window, the object picker opened on a folder over it, and the
// picker's own objects of three folders.
// Written as PNGs under "creator-arrange/" in the working directory (the build's tests/ folder
// under ctest).
#include "creator/picker/multi_select_tool_manager.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "foundation/settings/global_variables.h"
#include "tests/creator/arrange/arrange_fixture.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

class ArrangeRender : public ArrangeTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    // The dark mode and the screen size are set before the renderer is opened, so that it starts
    // with the look under test.
    void BeforeScene() override {
        look = GetParam();
        GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
        Screen::SetSize(look.size.x, look.size.y);
        renderer = OpenOffscreenScreen(*engine, look, "arrange");
        folder = std::filesystem::current_path() / "creator-arrange";
        std::filesystem::create_directories(folder);
    }

    // An 800 x 800 square at height 0. The snow colour sits in the vertices, which is why the
    // material is a vertex-colour one, and since that material is lit, the ground needs the sun.
    static void Snow() {
        GameObject* ground = GameObject::Create("Terrain ");
        auto mesh = Mesh::Create();
        mesh->SetVertices({{-400, 0, -400}, {-400, 0, 400}, {400, 0, 400}, {400, 0, -400}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        mesh->SetColors(std::vector<glm::vec4>(4, glm::vec4(0.93f, 0.95f, 1, 1)));
        auto* drawn = ground->AddComponent<MeshRenderer>();
        drawn->SetMesh(mesh);
        drawn->SetMaterial(Material::Create("Lit/VertexColor"));
        GameObject* sun = GameObject::Create("Sun");
        sun->AddComponent<Light>();
        sun->transform.SetEulerAngles({50, -30, 0});
    }

    ScreenLook look;
    // Null if no offscreen screen could be opened, so each test asserts it before drawing.
    GlRenderer* renderer = nullptr;
    std::filesystem::path folder;
};

TEST_P(ArrangeRender, GizmoOnATreeThenThePicker) {
    ASSERT_NE(renderer, nullptr);
    Snow();
    // The camera stands about 131 from the middle tree, which puts the gizmo's distance factor
    // near 0.89.
    camera->transform.SetPosition({10, 45, -95});
    camera->transform.SetEulerAngles({18, 0, 0});
    Fill(0, {-24, 0, 20}, glm::vec3(2));
    Fill(1, {0, 0, 28}, glm::vec3(2.5f));
    Fill(2, {26, 0, 18}, glm::vec3(2));
    Rebuild();
    // The lookup by slot works on objects in the scene, so it has to follow Rebuild.
    tools->SpawnArrowsBy(tools->FindObjectTransformOfAID(1));
    engine->RunFrames(3);
    // Only the writing of the picture is asserted, not its content: the PNG is there to be looked
    // at.
    ASSERT_TRUE(renderer->Screenshot(folder / ("gizmo" + look.FileSuffix())));

    const MultiSelectItemData& folderItem = TerrainObjectsHelper::objFoldersRoot.at(1);
    // The callback reports folder 1 as the current choice, so the picker has a tile to mark; the
    // last check of the test relies on it.
    MultiSelectToolManager* first = MultiSelectToolManager::Open(
        canvases->params.front().button.Get(), TerrainObjectsHelper::objFoldersRoot,
        [] { return std::optional(TerrainObjectsHelper::objFoldersRoot.at(1).GetIDStrArr()); }, {});
    ASSERT_NE(first, nullptr);
    engine->RunFrames(2);
    ASSERT_TRUE(renderer->Screenshot(folder / ("picker" + look.FileSuffix())));
    EXPECT_TRUE(first->current_selection_go) << folderItem.name;
}

// Each folder's tiles show objects of that folder's kind, not one shape shared by many folders.
TEST_P(ArrangeRender, ThePickerOnThreeFolders) {
    ASSERT_NE(renderer, nullptr);
    Snow();
    for (const char* display : {"MUSHROOMS P1", "BOAT P1", "MUSIC P1"}) {
        const auto folder =
            std::find_if(TerrainObjectsHelper::objFoldersRoot.begin(), TerrainObjectsHelper::objFoldersRoot.end(),
                         [display](const MultiSelectItemData& item) { return item.name == display; });
        // Must stop the test here, because the iterator is dereferenced in the next statement.
        ASSERT_NE(folder, TerrainObjectsHelper::objFoldersRoot.end()) << display;
        // Opens on the folder's own content, with no button to belong to and no current choice.
        MultiSelectToolManager* picker = MultiSelectToolManager::Open(nullptr, folder->subfolder, {}, {});
        ASSERT_NE(picker, nullptr) << display;
        engine->RunFrames(2);
        std::string name = display;
        // Keeps spaces out of the file name: "BOAT P1" is written as "picker_BOAT_P1" plus the
        // look's suffix.
        std::replace(name.begin(), name.end(), ' ', '_');
        // The local iterator hides the fixture's output path of the same name, hence "this->".
        ASSERT_TRUE(renderer->Screenshot(this->folder / ("picker_" + name + look.FileSuffix())));
        picker->DestroyTool(true);
        // Gives the destroyed picker a frame to go before the next one opens, so that it doesn't
        // show in the next picture.
        engine->RunFrames(1);
    }
}

// Runs both tests once for each look; the look's suffix in the file names keeps their pictures
// apart.
INSTANTIATE_TEST_SUITE_P(Looks, ArrangeRender, AllScreenLooks(), ScreenLookName);

}  // namespace
