// The fade into a jump names the game ahead: a tournament started by a tap on its card in the home
// menu covers the screen with the hill's name, size and K point, which rise with the cover and are
// gone once the screen is uncovered; a fade that leads elsewhere shows no texts.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/fader.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/records/hill_data.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "ui/loading/fader_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using FadeTextsTest = InstalledGameTest;

TEST_F(FadeTextsTest, TheFadeIntoATournamentJumpNamesItsHill) {
    options.frames = 60 * 60;
    TouchScript script({TapHomePath(HomePlayCard(1))});
    int homeFrames = 0;
    float highest = 0;
    std::string title, size, hillName, hillSize, otherFadeTitle = "none seen";
    bool fadedOut = false;
    RunGame(options, [&] {
        const int scene = SceneManager::GetActiveScene().BuildIndex();
        if (GameObject* fader = GameObject::Find("Fader")) {
            auto* text = fader->GetComponent<FaderText>();
            if (fader->GetComponent<Fader>()->fadeScene != ScenesNumeration::PlayScene) {
                otherFadeTitle = text ? text->title : "";
            } else if (text) {
                title = text->title;
                size = text->titleDescription;
                if (const HillData* hill =
                        GameModeManager::GameModel ? GameModeManager::GameModel->GetCurrentHill() : nullptr) {
                    hillName = hill->construction.hill_name;
                    hillSize = "HS" + std::to_string(hill->construction.hill_size) + "   K" +
                               std::to_string(hill->construction.k_point);
                }
                highest = std::max(highest, text->alphaText);
                fadedOut = highest >= 1 && text->alphaText <= 0;
            }
        }
        if (homeFrames < 30) {
            if (scene == ScenesNumeration::HomeScene && HomeMenuNode().Valid()) ++homeFrames;
            return true;
        }
        if (script.Frame()) return true;
        return !(scene == ScenesNumeration::PlayScene && fadedOut);
    });
    ASSERT_EQ(script.Remaining(), 0u);
    ASSERT_FALSE(hillName.empty());
    EXPECT_EQ(title, hillName);
    EXPECT_EQ(size, hillSize);
    EXPECT_FLOAT_EQ(highest, 1) << "the texts rise with the cover to full";
    EXPECT_TRUE(fadedOut) << "and fade out with it";
    // The fades of the start-up, toward the home scene, carry no texts.
    EXPECT_EQ(otherFadeTitle, "");
}

}  // namespace
