// The creator's nine canvases drawn by the real renderer on SDL's offscreen driver, over an open
// venue whose cells the registry has wired, in portrait and landscape and in both themes. Each
// picture is written as a PNG under "creator-screens/" in the working directory (the build's
// tests/ folder under ctest).
#include "creator/canvases/canvas_names.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/settings/global_variables.h"
#include "hill/venue/hill_opened.h"
#include "tests/creator/canvases/canvas_fixture.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "ui/pickers/section_picker_manager.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace {

// Builds the same creator scene as CreatorCanvasTest, but inside the test body and with a renderer
// attached, once for each screen look.
class CanvasesRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        look = GetParam();
        // The theme is stored before the canvases are built, so they come up in the look's
        // colours.
        GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
        renderer = OpenOffscreenScreen(*engine, look, "creator");
        // A fatal failure in SetUp keeps the test body from running, so the body can use the
        // renderer without a null check.
        ASSERT_NE(renderer, nullptr);
        folder = std::filesystem::current_path() / "creator-screens";
        std::filesystem::create_directories(folder);
    }

    // The header's title, as drawn, on one line and clear of every button beside it.
    static void ExpectTitleClearOfItsButtons(const std::string& canvas) {
        // The header sits directly on the canvas or inside its panel; a canvas with neither title
        // is passed over.
        const GameObject* title = GameObject::Find(canvas + "/Header/Title", true);
        if (!title) title = GameObject::Find(canvas + "/Panel/Header/Title", true);
        if (!title) return;
        const auto* text = title->GetComponent<Text>();
        const auto* rect = title->GetComponent<RectTransform>();
        const auto corners = rect->GetWorldCorners();
        // Scale from layout units to screen units: a rectangle 400 units wide that spans 200 on
        // screen gives 0.5, so a text 300 wide reaches 75 to each side of the middle.
        const float toScreen = (corners[2].x - corners[0].x) / rect->Size().x;
        const float middle = (corners[0].x + corners[2].x) / 2;
        const float half = text->PreferredWidth() * toScreen / 2;
        // A preferred width above the rectangle's own means the text can't stay on one line; both
        // are in layout units, so no scaling is needed here.
        EXPECT_LE(text->PreferredWidth(), rect->Size().x) << "the title of " << canvas << " wraps";
        for (const Transform* sibling : title->Parent()->transform.Children()) {
            if (!sibling->Owner().GetComponent<Button>()) continue;
            const auto other = sibling->Owner().GetComponent<RectTransform>()->GetWorldCorners();
            // The text must end before the button starts or start after it ends; touching edges
            // pass.
            EXPECT_TRUE(middle + half <= other[0].x || other[2].x <= middle - half)
                << "the title of " << canvas << " runs under " << sibling->Owner().Name();
        }
    }

    ScreenLook look;
    GlRenderer* renderer = nullptr;
    std::filesystem::path folder;
};

TEST_P(CanvasesRender, EveryCanvasKeepsItsButtonsOnScreenAndIsWrittenAsPng) {
    HillOpened::current_complex = SmallVenue(2);
    const FakeCreator cells = FakeCreator::Create();
    GameObject* creator = GameObject::Find(HillCreatorObjectName);
    creator->AddComponent<CanvasRecordingController>();
    auto* registry = creator->AddComponent<HillCreatorVariablesStorage>();
    registry->HCM = cells.controller;
    // The manager is fetched after this call because the build is what puts it on the creator
    // object.
    BuildCreatorCanvases(*creator);
    auto* canvases = creator->GetComponent<HillCreatorCanvasManager>();
    engine->RunFrames(1);
    canvases->SwitchHillCreatorViewAll(true);
    canvases->CallItAwake();
    registry->SetVariables();
    canvases->RefreshItemPickers();

    // What a player must reach on each screen.
    const std::vector<std::vector<const char*>> reachable = {
        {"SimulateHillButton", "ScreenParams", "TestJumpButton", "HelpHill0", "HC_Load_template", "ScreenComplex",
         "ComplexViewSwitcher", "Canvas/TelemetryTrigger", "Canvas/CameraPad"},
        {"ParamsBack", "RandomizerLook", "LiveViewSwitcher0", "InputHillName", "Tab0", "Tab7"},
        {"TestBack", "CustomScriptsIF", "CanvasTest/Header/TelemetryTrigger", "TestRunButton", "WindValue-",
         "WindValue+", "WindDirection-", "WindDirection+", "WindArrow"},
        {"TemplateBack"},
        {"CanvasSimulate/SimulationControlPanel/Desc", "CanvasSimulate/SimulationControlPanel/Progress",
         "CanvasSimulate/SimulationControlPanel/Cancel"},
        {"ComplexBack", "InputComplexName", "ScreenArrange", "ScreenShaper", "Tab3"},
        {"ArrangeBack", "ArrangeHome", "ArrangeTest"},
        {"ShaperBack", "ShaperHome", "ShaperTest", CreatorCanvasNames::ShaperPanel},
        {"ErrorBack", "ErrorText"}};
    // Row v of the table belongs to view v and canvas name v, so a new screen needs its row at the
    // same place.
    for (int v = 0; v < HCViewCount; ++v) {
        canvases->SwitchHillCreatorView(static_cast<HCView>(v));
        // Frames pass after the switch so the layout is current before it is measured and drawn.
        engine->RunFrames(3);
        for (const char* name : reachable[v])
            ExpectInsideSafeMargin(GameObject::Find(name, true), look.size,
                                   std::string(name) + " on " + CreatorCanvasNames::Canvases[v]);
        ExpectTitleClearOfItsButtons(CreatorCanvasNames::Canvases[v]);
        // The look's suffix keeps pictures from different looks apart.
        ASSERT_TRUE(renderer->Screenshot(folder / (CreatorCanvasNames::Canvases[v] + look.FileSuffix())));
    }
    // The camera pad lies over the hill, never over one of the screen's buttons.
    const auto Corners = [](const char* path) {
        // The loop above ended on another screen, so the lookup has to reach objects on a hidden
        // canvas; a path that finds nothing yields four zero corners.
        const GameObject* node = GameObject::Find(path, true);
        return node ? node->GetComponent<RectTransform>()->GetWorldCorners() : std::array<glm::vec3, 4>{};
    };
    const auto pad = Corners("Canvas/CameraPad");
    for (const char* name : reachable[0]) {
        if (std::string_view(name) == "Canvas/CameraPad") continue;
        const auto other = Corners(name);
        // Two upright rectangles are apart as soon as one ends before the other begins on x or on
        // y, so one true term is enough.
        const bool apart =
            pad[2].x <= other[0].x || other[2].x <= pad[0].x || pad[2].y <= other[0].y || other[2].y <= pad[0].y;
        EXPECT_TRUE(apart) << "the camera pad covers " << name;
    }
    // A page with a switched-off section under its cover.
    canvases->SwitchHillCreatorView(HCView::HILL_PARAMETERS);
    GameObject::Find("CanvasParams", true)->GetComponentInChildren<SectionPickerManager>(true)->OpenSection(5, true);
    // A fence-enabled value of 0 is off, which is what puts the cover over the section on page 5.
    canvases->Block({ItemParentType::INRUN, ItemType::FENCE_ENABLED, 0}, 0);
    engine->RunFrames(3);
    ASSERT_TRUE(renderer->Screenshot(folder / ("CanvasParams_fence" + look.FileSuffix())));
}

INSTANTIATE_TEST_SUITE_P(Looks, CanvasesRender, AllScreenLooks(), ScreenLookName);

}  // namespace
