// The home menu turned with the screen: laid out again for the new orientation, on the tab the
// player had open.
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "tests/support/store_fixture.h"
#include "ui/home/home_menu.h"
#include "ui/pickers/section_picker_manager.h"

#include <gtest/gtest.h>

namespace {

using HomeMenuFitTest = EngineStoreTest;

TEST_F(HomeMenuFitTest, TurningTheScreenLaysTheMenuOutAgainOnTheOpenTab) {
    UiModule::Get();
    Screen::SetSize(1080, 1920);
    UiNode menu(HomeMenu::Build());
    engine->RunFrames(2);
    // Section 2 is the "More" section and not the one the test would get by default from a fresh
    // menu, so the check after the turn shows that the choice was carried over.
    menu.Find(HomeMenu::TabBarPath).Get<SectionPickerManager>()->OpenSection(2, true);
    Screen::SetSize(1920, 1080);
    engine->RunFrames(3);
    // The turn builds the menu again, so its canvas is looked up anew and the node from before the
    // turn is no longer used.
    const auto canvases = GameObject::FindObjectsOfType<CanvasScaler>();
    ASSERT_EQ(canvases.size(), 1u);
    EXPECT_EQ(canvases[0]->referenceResolution, glm::vec2(1920, 1080));
    UiNode turned(&canvases[0]->GetGameObject());
    // Sections are shown and hidden by their scale: the open one has full size, a closed one has
    // an x scale of 0.
    EXPECT_EQ(turned.Find("Menu/Sections/More").Object()->transform.LocalScale(), glm::vec3(1));
    EXPECT_EQ(turned.Find("Menu/Sections/Play").Object()->transform.LocalScale().x, 0);
}

}  // namespace
