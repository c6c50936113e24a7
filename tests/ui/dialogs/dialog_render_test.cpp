// Every kind of dialog drawn by the real renderer on SDL's offscreen driver, in portrait and
// landscape and in both themes; each picture is written as a PNG under "ui-dialogs/" in the
// working directory (the build's tests/ folder under ctest).
#include "engine/core/templates.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/settings/global_variables.h"
#include "presentation/themes/theme_controller.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_template.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// One row of the table below: the name goes into the picture's file name and into failure
// messages, and the callable opens that kind of dialog on the manager it is given.
struct Shown {
    const char* name;
    std::function<void(DialogManager&)> show;
};

// The rows run in this order on one manager, so each dialog opens after the one before it has been
// shown. A row added here is drawn and measured in every look without further code.
const Shown Kinds[] = {
    {"information", [](DialogManager& m) { m.ShowSimpleDialog("YOUR HILL WAS SAVED.", false, true); }},
    {"confirmation",
     [](DialogManager& m) { m.ShowSimpleConfirmationDialog("DO YOU REALLY WANT TO DELETE THIS HILL?", true, {}); }},
    {"single_button",
     [](DialogManager& m) { m.ShowDialog(DialogType::CONFIRMATION_SINGLE_BUTTON, "THE SEASON IS OVER.", {}); }},
    {"go_to_shop", [](DialogManager& m) { m.ShowDialog(DialogType::GOTOSHOP, "", {}); }},
    {"wait", [](DialogManager& m) { m.ShowSimpleWaitDialog(""); }},
    {"input", [](DialogManager& m) { m.ShowSimpleInputDialog("TYPE DELETE TO CONFIRM.", true, {}, "DELETE"); }},
    {"selection", [](DialogManager& m) { m.ShowSelectionDialog("WHICH HILL DO YOU WANT TO JUMP?", {}, {}, true, 0); }},
};

class DialogRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {};

TEST_P(DialogRender, DrawsEveryKindInsideTheScreenAndWritesItAsPng) {
    const ScreenLook look = GetParam();
    // The theme setting is written before the screen is opened and the dialogs are built, so they
    // start out in the look's theme.
    GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
    GlRenderer* renderer = OpenOffscreenScreen(*engine, look, "dialogs");
    ASSERT_NE(renderer, nullptr);
    // The template is registered under its prefab name before the manager exists, and the frame
    // after that lets the new component start before the first dialog is asked for.
    Templates::Register("Prefabs/CanvasDialog", BuildDialogTemplate);
    auto* manager = GameObject::Create(ManageLevel::ObjectName)->AddComponent<DialogManager>();
    engine->RunFrame();

    const std::filesystem::path folder = std::filesystem::current_path() / "ui-dialogs";
    std::filesystem::create_directories(folder);
    const std::string suffix = look.FileSuffix();
    // A failed picture ends the test for this look at once, while a card outside the margin is
    // recorded and the remaining kinds are still drawn.
    for (const Shown& kind : Kinds) {
        kind.show(*manager);
        // Past the opening animation and the busy indicator's cover.
        engine->RunFrames(75);
        const auto file = folder / (std::string(kind.name) + suffix);
        ASSERT_TRUE(renderer->Screenshot(file)) << kind.name;
        // The card lies inside the screen's safe margins.
        GameObject* panel = manager->pendingDialog.Get()->FindChild("DialogPanel");
        // The panel's children are the cards of the different kinds. Inactive ones are skipped, so
        // the limits apply to what is on show, and an active child must have a "Background" to
        // measure.
        for (Transform* child : panel->transform.Children()) {
            GameObject* sub = &child->Owner();
            if (!sub->ActiveSelf()) continue;
            const auto corners = sub->FindChild("Background")->GetComponent<RectTransform>()->GetWorldCorners();
            // The margin is 40 units on a screen 1080 wide and grows with the width: a screen 1920
            // wide gives 40 * 1920 / 1080, about 71 pixels.
            const float margin = 40.0f * static_cast<float>(look.size.x) / 1080.0f;
            // Corner 0 holds the smallest x and y and corner 2 the largest, so these two points
            // are enough to check all four sides.
            EXPECT_GE(corners[0].x, margin) << kind.name;
            EXPECT_GE(corners[0].y, margin) << kind.name;
            EXPECT_LE(corners[2].x, look.size.x - margin) << kind.name;
            EXPECT_LE(corners[2].y, look.size.y - margin) << kind.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, DialogRender, AllScreenLooks(), ScreenLookName);

}  // namespace
