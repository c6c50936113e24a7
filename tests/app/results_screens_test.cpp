// A tournament played by touch alone, as a player would: the tournament card's button on the home
// menu, the player's jumps by the touch script, every computer's turn by a tap on the results
// overlay's "GONEXT" button, and the next hill by a tap on the results scene's "LOADNEXTHILL". The
// overlay after the first series and the results scene are checked row by row and drawn to PNG
// files under "results-screens/" in the working directory (the build's tests/ folder under ctest),
// in portrait light and landscape dark; the portrait light run goes on to the second hill.
#include "app/game_app.h"
#include "app/scripted/jump_driver.h"
#include "competition/control/opponents_data.h"
#include "competition/match/match_model.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/game_loop.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/played_game.h"
#include "tests/support/screen_looks.h"
#include "ui/home/home_menu.h"
#include "ui/results/results_controller.h"
#include "ui/results/table_item_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using MState = MatchState::State;

struct Row {
    std::string place, name, distance1, distance2, points;
};

struct TableSeen {
    std::string title;
    std::vector<Row> rows;
    float height = 0;
};

std::string TextOf(UiNode node) { return node.Valid() ? node.Get<Text>()->GetText() : "<missing>"; }

TableSeen ReadTable() {
    TableSeen seen;
    UiNode canvas(GameObject::Find(ResultsController::CanvasName));
    seen.title = TextOf(canvas.Find("Holder/InfoTop/MatchState"));
    seen.height = canvas.Get<ResultsController>()->TableHeight();
    UiNode content = canvas.Find("Holder/Table/Viewport/Content");
    for (int i = 0;; ++i) {
        UiNode row = content.Find(TableItemManager::RowName(i));
        if (!row.Valid()) break;
        seen.rows.push_back({TextOf(row.Find("Results/Position")), TextOf(row.Find("Results/Name")),
                             TextOf(row.Find("Results/Distance 1")), TextOf(row.Find("Results/Distance 2")),
                             TextOf(row.Find("Results/Points"))});
    }
    return seen;
}

glm::vec2 CentreOf(UiNode node) {
    const auto corners = node.Rect().GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos;
}

// Places rise down the table from 1; equal points share a place, so a row may repeat the one above.
void ExpectPlaceInOrder(const std::vector<Row>& rows, size_t i) {
    const int place = std::stoi(rows[i].place);
    if (i == 0) {
        EXPECT_EQ(place, 1);
        return;
    }
    const int above = std::stoi(rows[i - 1].place);
    EXPECT_TRUE(place == above || place == static_cast<int>(i) + 1) << "row " << i << ": " << place;
}

// A finger down on one frame and up on the next.
class Finger {
public:
    void TapAt(glm::vec2 point) {
        Input::InjectTouch(0, TouchPhase::BEGAN, point);
        pending = point;
    }
    // True while a tap is under way.
    bool Lift() {
        if (!pending) return false;
        Input::InjectTouch(0, TouchPhase::ENDED, *pending);
        pending.reset();
        return true;
    }

private:
    std::optional<glm::vec2> pending;
};

class ResultsScreens : public InstalledGameTest, public ::testing::WithParamInterface<ScreenLook> {};

TEST_P(ResultsScreens, ATournamentHillShowsItsResultsAndGoesOnByTaps) {
    const ScreenLook look = GetParam();
    const bool wholeHill = look.Portrait() && !look.dark;
    {
        std::unique_ptr<Store> store = Store::Open(folder);
        store->SetInt(GlobalVariables::SettingKey(SettingsType::DARK_MODE), look.dark ? 1 : 0);
        store->Save();
    }
    const std::filesystem::path pictures = std::filesystem::current_path() / "results-screens";
    std::filesystem::create_directories(pictures);
    options.screenshot = (pictures / ("last" + look.FileSuffix())).string();
    options.frames = 60 * 300;

    // The overlay is read once it has stood still for a while after the first series.
    constexpr int Settle = 20;
    // Taps come a calm third of a second apart, so that two never count as a double press.
    constexpr int TapEvery = 20;
    Finger finger;
    std::optional<JumpDriver> driver;
    bool handedBack = false;
    bool tournamentTapped = false;
    int frame = 0, sceneFrames = 0, lastScene = -1, shownFrames = 0, attempts = 0;
    std::optional<TableSeen> overlay, resultsScene;
    std::string playerName;
    bool playerSeen = false;
    bool secondHill = false, nextHillTapped = false;

    RunGame(options, [&] {
        ++frame;
        if (!look.Portrait()) PlayedGame::HoldLandscape();
        if (finger.Lift()) return true;
        const int scene = SceneManager::GetActiveScene().BuildIndex();
        sceneFrames = scene == lastScene ? sceneFrames + 1 : 0;
        lastScene = scene;
        if (scene == ScenesNumeration::HomeScene) {
            if (!tournamentTapped && sceneFrames == 60) {
                const std::string start =
                    std::string(HomeMenu::PlayPagerPath) + "/Viewport/Content/" + HomeMenu::PlayCards[1] + "/StartGame";
                finger.TapAt(CentreOf(UiNode(GameObject::Find(HomeMenu::CanvasName)).Find(start)));
                tournamentTapped = true;
            }
            return true;
        }
        if (scene == ScenesNumeration::ResultsScene) {
            if (sceneFrames == Settle && !resultsScene) {
                resultsScene = ReadTable();
                EXPECT_TRUE(Renderer::Current()->Screenshot(pictures / ("results_scene" + look.FileSuffix())));
                if (!wholeHill) return false;
            }
            if (sceneFrames > Settle && !nextHillTapped) {
                UiNode next(GameObject::Find(ResultsController::CanvasName));
                finger.TapAt(CentreOf(next.Find("OverlayHolder/LOADNEXTHILL")));
                nextHillTapped = true;
            }
            return true;
        }
        if (scene != ScenesNumeration::PlayScene || !tournamentTapped) return true;
        GameModel* game = GameModeManager::GameModel.get();
        MatchModel* match = game ? game->match.get() : nullptr;
        GameObject* helper = GameObject::Find(GameLoop::ObjectName);
        GameLoop* loop = helper ? helper->GetComponent<GameLoop>() : nullptr;
        GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        if (!match || !loop || !body || !HillComplexManager::PlayedHill()) return true;
        if (match->Iterator.HillIterator == 1) {
            secondHill = true;
            return false;
        }
        if (loop->currentGameView == GameLoop::GameView::PLAYER_ATTEMPT) {
            if (!driver) {
                ++attempts;
                handedBack = false;
                driver.emplace(CompetitionJump(HillComplexManager::PlayedHill()->jumpHill.bounceEnd.x));
            }
            driver->Step(*body);
            if (body->GetComponent<StateManager>()->GetCurrentState() == ::State::STATE_ENDED && !handedBack &&
                frame % TapEvery == 0) {
                JumpDriver::HandBack();
                handedBack = true;
            }
            return true;
        }
        driver.reset();
        ResultsController* results = ResultsController::Find();
        UiNode goNext(GameObject::Find(ResultsController::CanvasName));
        goNext = goNext.Find("OverlayHolder/GONEXT");
        if (!results || !results->Shown() || !goNext.Object()->ActiveInHierarchy()) {
            shownFrames = 0;
            return true;
        }
        ++shownFrames;
        if (match->GetMatchState() == MState::AFTERSERIES1 && !overlay) {
            if (shownFrames < Settle) return true;
            overlay = ReadTable();
            if (const CompetitorMember* player = match->CompetitorsManager.GetPlayer()) {
                playerName = player->name;
                playerSeen = true;
            }
            EXPECT_TRUE(Renderer::Current()->Screenshot(pictures / ("results_overlay" + look.FileSuffix())));
        }
        if (frame % TapEvery == 0) finger.TapAt(CentreOf(goNext));
        return true;
    });

    ASSERT_TRUE(overlay) << "the results overlay after the first series was not seen";
    EXPECT_EQ(overlay->title, "SERIES 1 RESULTS");
    ASSERT_EQ(overlay->rows.size(), 51u);
    EXPECT_GT(overlay->height, 0);
    bool playerListed = false;
    for (size_t i = 0; i < overlay->rows.size(); ++i) {
        const Row& row = overlay->rows[i];
        ExpectPlaceInOrder(overlay->rows, i);
        EXPECT_TRUE(IsNumber(row.distance1)) << row.name << ": " << row.distance1;
        EXPECT_EQ(row.distance2, " - ") << row.name;
        EXPECT_TRUE(IsNumber(row.points)) << row.name << ": " << row.points;
        playerListed = playerListed || (playerSeen && row.name == playerName);
    }
    EXPECT_TRUE(playerListed);

    ASSERT_TRUE(resultsScene) << "the results scene was not reached";
    EXPECT_EQ(resultsScene->title, "COMPETITION RESULTS");
    ASSERT_EQ(resultsScene->rows.size(), 51u);
    for (size_t i = 0; i < resultsScene->rows.size(); ++i) {
        const Row& row = resultsScene->rows[i];
        ExpectPlaceInOrder(resultsScene->rows, i);
        EXPECT_TRUE(IsNumber(row.distance1) && IsNumber(row.distance2)) << row.name;
    }
    if (wholeHill) {
        EXPECT_EQ(attempts, 2);
        EXPECT_TRUE(secondHill) << "LOADNEXTHILL did not open the second hill";
    }
}

// A hill of a tournament takes minutes to play headless with the renderer on, so the pictures are
// taken in the two looks that differ most: portrait light and landscape dark.
INSTANTIATE_TEST_SUITE_P(Looks, ResultsScreens,
                         ::testing::Values(ScreenLook{{1080, 1920}, false}, ScreenLook{{1920, 1080}, true}),
                         ScreenLookName);

}  // namespace
