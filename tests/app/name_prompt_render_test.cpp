// The first-run prompt drawn by the real renderer in portrait and landscape and in both themes,
// once the start-up has found no name: written as "name-prompt/name_prompt_<look>.png" under the
// build's tests/ folder. A unit test: it builds the start-up scene itself and sets the look in the
// store; the first start reaches the prompt, and a name typed into it, in the start-up test.
#include "app/scenes/scene_builders.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class NamePromptRenderUnitTest : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {};

TEST_P(NamePromptRenderUnitTest, TheNameTheChoiceAndTheWayOnStandInsideTheScreen) {
    const ScreenLook look = GetParam();
    GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
    if (!look.Portrait()) {
        Store::Current().SetInt("SCREEN_ORIENTATION", 1);
        Screen::SetOrientation(ScreenOrientation::LANDSCAPE_LEFT);
    }
    GlRenderer* renderer = OpenOffscreenScreen(*engine, look, "name prompt");
    ASSERT_TRUE(renderer);
    Screen::SetSize(look.size.x, look.size.y);
    SceneManager::Register(ScenesNumeration::Intro2, "Intro2", BuildIntro2Scene);
    SceneManager::LoadScene(ScenesNumeration::Intro2);
    engine->RunFrames(10);
    GameObject* prompt = GameObject::Find("NamePrompt");
    ASSERT_TRUE(prompt);
    ASSERT_EQ(prompt->transform.LocalScale().x, 1) << "no name yet: the prompt is up";

    const std::filesystem::path folder = std::filesystem::current_path() / "name-prompt";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(renderer->Screenshot(folder / ("name_prompt" + look.FileSuffix())));
    // The player picks EXPERT: it alone turns green.
    GameObject* expert = GameObject::Find("Option 3");
    ASSERT_TRUE(expert);
    expert->GetComponent<Button>()->onClick.Invoke();
    engine->RunFrames(2);
    ASSERT_TRUE(renderer->Screenshot(folder / ("name_prompt_expert" + look.FileSuffix())));
    for (const char* part : {"Title", "InputName", "Option 0", "Option 3"})
        ExpectInsideSafeMargin(GameObject::Find(part), look.size, part);
}

INSTANTIATE_TEST_SUITE_P(Looks, NamePromptRenderUnitTest, AllScreenLooks(), ScreenLookName);

}  // namespace
