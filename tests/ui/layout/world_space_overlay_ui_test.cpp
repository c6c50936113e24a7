// The world-space overlay: its graphics draw with overlay copies of their materials (one per
// source material), a graphic without a material is reported and skipped, and a window in the
// world behind a wall is hidden without it and drawn over the wall with it. The pictures are
// written under "ui-layout/" in the working directory (the build's tests/ folder under ctest).
#include "ui/layout/world_space_overlay_ui.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "tests/support/log_capture.h"
#include "tests/support/offscreen_screen.h"
#include "tests/ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A graphic that draws nothing and has no material of its own kind.
class Outline : public Graphic {
public:
    void Populate(const UiDrawContext&) override {}
    const char* KindName() const override { return "Outline"; }
};

// The creator's kind of window: a world canvas with a backdrop, a title and two buttons.
UiNode WorldWindow(float z) {
    UiNode canvas = UiNode::Canvas("WINDOW_PARENT", 0);
    canvas.Get<Canvas>()->renderMode = RenderMode::WORLD_SPACE;
    canvas.Size(520, 420);
    canvas.Object()->transform.SetPosition({0, 0, z});
    canvas.Object()->transform.SetLocalScale(glm::vec3(0.01f));
    UiNode hold = canvas.Image("Hold", {0.08f, 0.09f, 0.12f, 0.9f}).Stretch();
    hold.Label("Title", "OBJECT", 56).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 100).Color(glm::vec4(1));
    hold.Find("Title").Get<Text>()->font = Font::Bold();
    hold.Button("Edit", "EDIT", {0.93f, 0.94f, 0.96f, 1}, 44).Anchor({0.27f, 0.35f}).Size(220, 140);
    hold.Button("Delete", "DEL", {0.93f, 0.94f, 0.96f, 1}, 44).Anchor({0.73f, 0.35f}).Size(220, 140);
    return canvas;
}

using WorldSpaceOverlay = UiTest;

TEST_F(WorldSpaceOverlay, GivesEachGraphicTheOverlayCopyOfItsMaterial) {
    UiNode window = WorldWindow(0);
    window.Find("Hold").Object()->AddComponent<Outline>();
    auto* overlay = window.Object()->AddComponent<WorldSpaceOverlayUI>();
    const auto imageDefault = window.Find("Hold").Get<UiImage>()->GetMaterial();
    LogCapture log;
    engine->RunFrames(1);

    // Backdrop and buttons share the image material's copy; the labels share the text one's.
    ASSERT_EQ(overlay->materialMappings.size(), 2u);
    for (const auto& [source, copy] : overlay->materialMappings) {
        EXPECT_EQ(copy->uiDepthTest, DepthComparison::ALWAYS);
        EXPECT_EQ(copy->ShaderName(), source->ShaderName());
        EXPECT_FALSE(source->uiDepthTest) << "the shared material is left as it was";
    }
    EXPECT_EQ(window.Find("Hold").Get<UiImage>()->GetMaterial(),
              window.Find("Hold/Edit").Get<UiImage>()->GetMaterial());
    EXPECT_EQ(window.Find("Hold").Get<UiImage>()->GetMaterial(), overlay->materialMappings.at(imageDefault));
    EXPECT_EQ(window.Find("Hold/Title").Get<Text>()->GetMaterial()->uiDepthTest, DepthComparison::ALWAYS);
    EXPECT_TRUE(log.HasLine("WorldSpaceOverlayUI: skipping target without material Hold.Outline"));
}

TEST_F(WorldSpaceOverlay, AListedGraphicIsTheOnlyOneChanged) {
    UiNode window = WorldWindow(0);
    auto* overlay = window.Object()->AddComponent<WorldSpaceOverlayUI>();
    overlay->uiElementsToApplyTo = {window.Find("Hold/Title").Get<Text>()};
    overlay->desiredUIComparison = DepthComparison::GREATER;
    engine->RunFrames(1);
    EXPECT_EQ(window.Find("Hold/Title").Get<Text>()->GetMaterial()->uiDepthTest, DepthComparison::GREATER);
    EXPECT_FALSE(window.Find("Hold").Get<UiImage>()->GetMaterial()->uiDepthTest);
    EXPECT_EQ(overlay->materialMappings.size(), 1u);
}

class WorldSpaceOverlayRender : public EngineStoreTest, public ::testing::WithParamInterface<bool> {};

// The window stands 2 units behind a snow-white wall; only the overlay brings it in front.
TEST_P(WorldSpaceOverlayRender, TheWindowBehindAWallIsSeenOnlyAsAnOverlay) {
    const bool withOverlay = GetParam();
    GlRenderer* renderer = OpenOffscreenScreen(*engine, {{1080, 1920}, false}, "overlay");
    ASSERT_NE(renderer, nullptr);
    Camera* camera = GameObject::Find("Main Camera")->GetComponent<Camera>();
    camera->GetGameObject().SetTag("MainCamera");
    camera->GetGameObject().transform.SetPosition({0, 0, -10});
    camera->backgroundColor = {0.55f, 0.72f, 0.9f, 1};
    auto wallMesh = Mesh::Create();
    wallMesh->SetVertices({{-2, -1.5f, 0}, {2, -1.5f, 0}, {2, 1.5f, 0}, {-2, 1.5f, 0}});
    wallMesh->SetTriangles({0, 3, 2, 0, 2, 1});
    auto* wall = GameObject::Create("Wall")->AddComponent<MeshRenderer>();
    wall->SetMesh(wallMesh);
    wall->SetMaterial(Material::Create("Unlit/Color", {0.95f, 0.97f, 1, 1}));
    UiNode window = WorldWindow(2);
    if (withOverlay) window.Object()->AddComponent<WorldSpaceOverlayUI>();
    engine->RunFrames(2);

    const std::filesystem::path folder = std::filesystem::current_path() / "ui-layout";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(renderer->Screenshot(folder / (withOverlay ? "world_overlay_window.png" : "world_window_behind.png")));
    // The window's dark backdrop at the middle of the screen, where the wall stands in front.
    const glm::u8vec4 centre = renderer->ReadPixels(540, 1100, 1, 1).Pixel(0, 0);
    EXPECT_EQ(centre.r < 80, withOverlay) << int(centre.r);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorldSpaceOverlayRender, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& withOverlay) {
                             return withOverlay.param ? "Overlay" : "Plain";
                         });

}  // namespace
