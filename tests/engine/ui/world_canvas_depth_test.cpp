// UI placed in the world stands in it: a world canvas behind an opaque quad is hidden where the
// quad covers it, unless the material its graphic draws with asks for another z-test.
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "tests/engine/render/render_fixture.h"

#include <optional>
#include <ostream>

namespace {

class WorldCanvasDepth : public GlRenderTest {
protected:
    // A green panel 4 x 4 world units wide, centred on the view's axis at `z`.
    UiImage* Panel(float z) {
        UiNode canvas = UiNode::Canvas("Sign", 0);
        canvas.Get<Canvas>()->renderMode = RenderMode::WORLD_SPACE;
        canvas.Size(400, 400);
        canvas.Object()->transform.SetPosition({0, 0, z});
        canvas.Object()->transform.SetLocalScale(glm::vec3(0.01f));
        return canvas.Image("Panel", {0, 1, 0, 1}).Stretch().Get<UiImage>();
    }
};

struct DepthCase {
    const char* what;
    float z;
    std::optional<DepthComparison> test;
    bool greenAtCentre;
};
void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.what; }

class PanelDepth : public WorldCanvasDepth, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(PanelDepth, ThePanelMeetsTheSceneAsItsMaterialSays) {
    const DepthCase& c = GetParam();
    UiModule::Get();
    MakeCamera();
    AddQuad({0, 0, 0}, Material::Create("Unlit/Color", {1, 0, 0, 1}));
    UiImage* panel = Panel(c.z);
    if (c.test) {
        auto material = std::make_shared<Material>(*panel->GetMaterial());
        material->uiDepthTest = c.test;
        panel->SetMaterial(material);
    }
    engine->RunFrames(1);
    const glm::u8vec4 centre = PixelAt(Width / 2, Height / 2);
    EXPECT_EQ(centre.g > 200 && centre.r < 50, c.greenAtCentre) << c.what;
    EXPECT_EQ(centre.r > 200 && centre.g < 50, !c.greenAtCentre) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelDepth,
                         ::testing::Values(DepthCase{"behind the quad", 2, std::nullopt, false},
                                           DepthCase{"in front of the quad", -2, std::nullopt, true},
                                           DepthCase{"behind, over everything", 2, DepthComparison::ALWAYS, true},
                                           DepthCase{"in front, only where something is nearer", -2,
                                                     DepthComparison::GREATER, false}));

TEST_F(WorldCanvasDepth, OutsideTheQuadThePanelShowsEitherWay) {
    UiModule::Get();
    MakeCamera();
    AddQuad({0, 0, 0}, Material::Create("Unlit/Color", {1, 0, 0, 1}), 0.5f);
    Panel(2);
    engine->RunFrames(1);
    // The panel is larger than the quad on screen: its border rows are seen past the quad.
    const glm::u8vec4 side = PixelAt(Width / 2, Height / 2 + 14);
    EXPECT_GT(side.g, 200);
    EXPECT_LT(side.r, 50);
}

// A camera with full-screen passes draws its scene off screen first; the panel still meets it.
TEST_F(WorldCanvasDepth, BehindTheQuadItStaysHiddenUnderTheCamerasPasses) {
    UiModule::Get();
    Camera* camera = MakeCamera();
    camera->effects.pixelation = true;
    camera->effects.pixelSize = 2;
    AddQuad({0, 0, 0}, Material::Create("Unlit/Color", {1, 0, 0, 1}));
    Panel(2);
    engine->RunFrames(1);
    const glm::u8vec4 centre = PixelAt(Width / 2, Height / 2);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 50);
}

}  // namespace
