// The score panel after a jump played through the real play scene: the first start's tutorial
// jump is flown by injected touches alone, and once it has landed the panel shows the rated jump
// (distance, the five notes with the dropped two dimmed, the points, no place in a single game);
// the tap on the ended jump takes the panel away.
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/scripted/jump_driver.h"
#include "competition/match/match_model.h"
#include "competition/panel/advanced_panel_manager.h"
#include "competition/panel/notes_dimmer.h"
#include "competition/panel/score_panel_texts.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "foundation/games/game_mode_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "tests/support/played_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Values copied out of the running game, so that they can be checked after RunGame has returned.
// The defaults fail the checks: if the jump never ends, shownAfterLanding stays false and length
// stays -1.
struct Seen {
    bool shownAfterLanding = false;
    std::string distance, points, place;
    std::vector<std::string> notes;
    float length = -1;
    std::string expectedPoints;
    bool droppedTwoDimmed = false;
    bool hiddenAfterHandBack = false;
};

TEST(ScorePanelJump, TheLandedTutorialJumpIsShownOnTheScorePanel) {
    // The random suffix gives each run a data folder of its own, so saved progress from another
    // run can't change the first start.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skijump-score-panel-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    CommandLine options;
    options.dataDir = folder.string();
    options.headless = true;
    options.playerName = "ALEX TESTER";
    // A ceiling of 7200 frames; the callback normally ends the run sooner by returning false.
    options.frames = 60 * 120;

    std::optional<JumpDriver> driver;
    Seen seen;
    enum class Phase { JUMP, NOTES, HANDED_BACK } phase = Phase::JUMP;
    int frames = 0;
    // Called repeatedly while the game runs; true keeps it going. The scene objects are looked up
    // again on each call, and nothing is judged until the play scene, its jumper and its panel all
    // exist.
    RunGame(options, [&] {
        GameObject* sjrb = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        StateManager* sm = sjrb ? sjrb->GetComponent<StateManager>() : nullptr;
        if (!sm || SceneManager::GetActiveScene().Name() != "PlayScene") return true;
        AdvancedPanelManager* panel = AdvancedPanelManager::Find();
        if (!panel) return true;
        NotesDimmer* dimmer = panel->GetGameObject().GetComponent<NotesDimmer>();
        // Built once, on the first call that finds the scene ready, and kept outside the callback
        // so that the driver's progress carries over between calls.
        if (!driver) driver.emplace(PlayedGame::GateToLanding());
        switch (phase) {
        case Phase::JUMP: {
            driver->Step(*sjrb);
            if (!driver->Landed() || sm->GetCurrentState() != State::STATE_ENDED) return true;
            seen.shownAfterLanding = panel->IsShown();
            seen.distance = panel->distance1FieldSingle->GetText();
            seen.points = panel->overallScoreFieldSingle->GetText();
            seen.place = panel->placeFieldSingle->GetText();
            for (Text* note : panel->notesFields) seen.notes.push_back(note->GetText());
            // The expected length and points come from the match model's first result, so the
            // panel is compared with the jump actually flown and not with fixed numbers.
            const CompetitorMember* player = GameModeManager::GameModel->match->CompetitorsManager.GetPlayer();
            seen.length = player->GetResult(0).Length1;
            seen.expectedPoints = ScorePanelTexts::Points(player->GetResult(0).OverallScore);
            phase = Phase::NOTES;
            return true;
        }
        case Phase::NOTES:
            // The notes fade in and dim on their own while the ended jump waits for the player's tap.
            if (dimmer->state != NotesDimmer::NotesState::DIMMED || ++frames < 20) return frames < 60 * 10;
            // Reached on the twentieth call that finds the notes dimmed. From here one wrong
            // colour turns the flag false for good.
            seen.droppedTwoDimmed = true;
            for (int i = 0; i < NotesDimmer::NotesCount; ++i) {
                // If the lowest note is at index 1 and the highest at 3, those two must have the
                // dim colour and 0, 2 and 4 the lit one, matched exactly.
                const bool dropped =
                    i == dimmer->notes.GetIndex(NoteType::MIN) || i == dimmer->notes.GetIndex(NoteType::MAX);
                const glm::vec4 colour = panel->notesFields[static_cast<size_t>(i)]->Color();
                seen.droppedTwoDimmed = seen.droppedTwoDimmed && colour == (dropped ? dimmer->dim : dimmer->on);
            }
            JumpDriver::HandBack();
            phase = Phase::HANDED_BACK;
            // The count stands at 20 here; without the reset the next phase would stop after one
            // look.
            frames = 0;
            return true;
        // Looks twice and keeps the second answer, which gives the panel a further frame to go
        // away.
        case Phase::HANDED_BACK: seen.hiddenAfterHandBack = !panel->IsShown(); return ++frames < 2;
        }
        return true;
    });
    // Comes before the checks because a failed ASSERT leaves the test at once and would skip the
    // removal.
    std::filesystem::remove_all(folder);

    ASSERT_TRUE(seen.shownAfterLanding);
    // Rules out the -1 default and a trivial hop before the texts are compared.
    ASSERT_GT(seen.length, 10.0f);
    EXPECT_EQ(seen.distance, ScorePanelTexts::Distance(seen.length, 0));
    EXPECT_EQ(seen.points, seen.expectedPoints);
    EXPECT_EQ(seen.place, "?") << "a single game has no place";
    ASSERT_EQ(seen.notes.size(), 5u);
    for (const std::string& note : seen.notes) EXPECT_FALSE(note.empty()) << "every judge gave a note";
    EXPECT_TRUE(seen.droppedTwoDimmed);
    EXPECT_TRUE(seen.hiddenAfterHandBack);
}

}  // namespace
