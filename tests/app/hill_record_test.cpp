// The player's record on a hill, made and shown in the running game and reached by the player's
// finger alone. A first run, headless: the tournament card on the home menu, the player's two jumps on
// the tournament's first hill by the touch script and every computer's turn by a tap on the results
// overlay's "GONEXT". Each landing past the stored record is stored (the first one past the fresh
// install's none), the record card shows it, and the second attempt waits at the gate with the yellow
// record marker on it; the play screen's HOME button goes home. A second run, drawn by the renderer:
// MORE and STATS show the record in the hill's MY BEST column, and the hill tapped in the training grid
// is covered by a loading card that reads LOCAL BEST with the record; its training jump stands at the
// gate with the marker again. The statistics screen and the loading card are written to "hill-record/"
// under the build's tests/ folder, in portrait light and landscape dark.
#include "app/scripted/jump_driver.h"
#include "competition/control/opponents_data.h"
#include "competition/match/competitor_member.h"
#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/game_loop.h"
#include "foundation/scenes/fader.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "profile/statistics/populate_grid_stats.h"
#include "profile/statistics/statistics_screen.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/levels_steps.h"
#include "tests/support/screen_looks.h"
#include "tests/support/touch_steps.h"
#include "ui/grid/hill_picker_data.h"
#include "ui/grid/levels_screen.h"
#include "ui/hud/canvas_manager.h"
#include "ui/loading/fader_text.h"
#include "ui/results/results_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Taps come a calm third of a second apart, so that two never count as a double press.
constexpr int TapEvery = 20;
constexpr const char* PlayerName = "ALEX TESTER";
constexpr const char* LoadingCard = "CanvasLoadingScreen";

bool InScene(int scene) { return SceneManager::GetActiveScene().BuildIndex() == scene; }

std::string TextOf(UiNode node) { return node.Valid() ? node.Get<Text>()->GetText() : "<missing>"; }

float StoredRecord(const HillPick& hill) {
    return GlobalVariables::GetHillRecordData(hill.type, hill.CID, hill.HID).distance;
}

// The names of the record marker's objects on the played hill, once it stands at the gate.
std::vector<std::string> RecordMarker() {
    std::vector<std::string> names;
    if (const HillProperties* played = HillComplexManager::PlayedHill())
        for (const Ref<GameObject>& object : played->recordIndicatorData)
            if (object) names.push_back(object->Name());
    return names;
}

std::vector<std::string> MarkerAt(float distance) {
    return {"LengthIndicator" + FormatFloat(distance), "LINE " + FormatFloat(distance) + "_"};
}

struct TournamentSeen {
    std::optional<HillPick> hill;
    std::string shortName;
    std::vector<float> lengths;      // the player's distance in each series
    std::vector<float> storedAfter;  // the stored record once each jump has ended
    std::string recordCard;          // the record card's value after the first jump
    bool recordCardShown = false;
    std::vector<std::string> markerAtSecondGate;
    bool inHome = false;
};

// The player's two turns on the tournament's first hill: each jump by the touch script and handed back
// by a tap, every computer's turn by a tap on the results overlay's go-on button.
TouchStep PlayFirstHill(TournamentSeen& seen) {
    auto driver = std::make_shared<std::optional<JumpDriver>>();
    auto handedBack = std::make_shared<bool>(false);
    auto tap = std::make_shared<std::optional<glm::vec2>>();
    return [&seen, driver, handedBack, tap](int frame) {
        if (*tap) {
            Input::InjectTouch(0, TouchPhase::ENDED, **tap);
            tap->reset();
            return false;
        }
        GameObject* helper = GameObject::Find(GameLoop::ObjectName);
        GameLoop* loop = helper ? helper->GetComponent<GameLoop>() : nullptr;
        GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        HillProperties* played = HillComplexManager::PlayedHill();
        if (!InScene(ScenesNumeration::PlayScene) || !loop || !body || !played) return false;
        if (!seen.hill) {
            seen.hill = HillPick(played->HD.hill_type, played->HD.CID, played->HD.HID);
            seen.shortName = played->HD.GetHillNameShort();
        }
        const State state = body->GetComponent<StateManager>()->GetCurrentState();
        if (loop->currentGameView == GameLoop::GameView::PLAYER_ATTEMPT) {
            if (!*driver) {
                if (seen.lengths.size() == 1) seen.markerAtSecondGate = RecordMarker();
                driver->emplace(CompetitionJump(played->jumpHill.bounceEnd.x));
                *handedBack = false;
            }
            (*driver)->Step(*body);
            if (state != State::STATE_ENDED || *handedBack || frame % TapEvery != 0) return false;
            const CompetitorResult result = OpponentsData::GetPlayer()->GetResult(0);
            seen.lengths.push_back(seen.lengths.empty() ? result.Length1 : result.Length2);
            seen.storedAfter.push_back(StoredRecord(*seen.hill));
            if (seen.lengths.size() == 1) {
                UiNode card(GameObject::Find("RecordManagerHolder"));
                seen.recordCard = TextOf(card.Find("Results/Value"));
                seen.recordCardShown = card.Get<UiAnimator>()->IsInState("ShowUpRecord");
            }
            JumpDriver::HandBack();
            *handedBack = true;
            return seen.lengths.size() == 2;
        }
        driver->reset();
        UiNode goNext = UiNode(GameObject::Find(ResultsController::CanvasName)).Find("OverlayHolder/GONEXT");
        const ResultsController* results = ResultsController::Find();
        if (results && results->Shown() && goNext.Object()->ActiveInHierarchy() && frame % TapEvery == 0) {
            *tap = CentreOf(goNext);
            Input::InjectTouch(0, TouchPhase::BEGAN, **tap);
        }
        return false;
    };
}

UiNode StatsRowOf(const std::string& shortName) {
    UiNode content = UiNode(GameObject::Find(StatisticsScreen::CanvasName)).Find(StatisticsScreen::GridPath);
    for (Transform* child : content.Object()->transform.Children())
        if (TextOf(UiNode(&child->Owner()).Find(StatsRow::Columns[0])) == shortName) return UiNode(&child->Owner());
    return UiNode(nullptr);
}

struct ShownSeen {
    std::string statsHill, statsJumps, statsMyBest, statsSummary;
    std::string caption, value, fadeText;
    std::vector<std::string> markerAtGate;
};

class HillRecord : public InstalledGameTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    // Runs the game from the home scene through `steps`, held in landscape when the look asks.
    size_t Play(std::deque<TouchStep> steps, bool landscape) {
        int homeFrames = 0;
        TouchScript script(std::move(steps));
        StoreOrientation(landscape);
        RunGame(options, [&] {
            if (homeFrames < 30) {
                if (InScene(ScenesNumeration::HomeScene) && HomeMenuNode().Valid()) ++homeFrames;
                return true;
            }
            return script.Frame();
        });
        ResetProcessState();
        return script.Remaining();
    }

    // The tournament from the home menu, its first hill's two jumps and home again.
    TournamentSeen PlayTournament() {
        TournamentSeen seen;
        std::deque<TouchStep> steps{
            TapHomePath(HomePlayCard(1)), PlayFirstHill(seen),
            // A calm moment after the hand-back tap.
            [](int frame) { return frame >= 40; },
            TapAt([] { return CentreOf(UiNode(GameObject::Find(CanvasManager::ObjectName)).Find("HomeButton")); }),
            WaitFor([&seen] {
                seen.inHome = InScene(ScenesNumeration::HomeScene) && HomeMenuNode().Valid();
                return seen.inHome;
            })};
        options.frames = 60 * 600;
        EXPECT_EQ(Play(std::move(steps), false), 0u);
        return seen;
    }

    // The statistics, back home, and the hill's training jump from the grid, drawn on the way.
    ShownSeen ShowRecord(const HillPick& hill, const std::string& shortName, const std::filesystem::path& pictures) {
        const ScreenLook look = GetParam();
        ShownSeen seen;
        const auto stats = [] { return UiNode(GameObject::Find(StatisticsScreen::CanvasName)); };
        const auto grid = [] { return UiNode(GameObject::Find(LevelsScreen::CanvasName)); };
        std::deque<TouchStep> steps{
            TapHomePath(std::string(HomeMenu::TabBarPath) + "/MORE"),
            TapHomePath(std::string(HomeMenu::MorePath) + "/Stats"),
            WaitFor([&] { return InScene(ScenesNumeration::StatsScene) && stats().Valid(); }),
            ScrollIntoSight([=] { return stats().Find("Body/Sections/StatsHolder/Table/Viewport"); },
                            [=] { return StatsRowOf(shortName); }),
            WaitFor([&] {
                UiNode row = StatsRowOf(shortName);
                seen.statsHill = TextOf(row.Find(StatsRow::Columns[0]));
                seen.statsJumps = TextOf(row.Find(StatsRow::Columns[1]));
                seen.statsMyBest = TextOf(row.Find(StatsRow::Columns[2]));
                const auto& rows = stats().Find(StatisticsScreen::GridPath).Object()->transform.Children();
                seen.statsSummary = TextOf(UiNode(&rows.back()->Owner()).Find(StatsRow::Columns[2]));
                return true;
            }),
            Picture(pictures / ("statistics" + look.FileSuffix())),
            TapAt([=] { return CentreOf(stats().Find("Header/BackButton")); }),
            WaitFor([] { return InScene(ScenesNumeration::HomeScene) && HomeMenuNode().Valid(); }),
            TapHomePath(std::string(HomeMenu::TabBarPath) + "/PLAY"), TapTrainingCard(),
            WaitFor([=] { return grid().Valid(); }),
            ScrollIntoSight([=] { return grid().Find("Hills/Viewport"); }, [=] { return GridItemOf(hill); }),
            TapAt([=] { return CentreOf(GridItemOf(hill)); }, 2),
            // The card stands uncovered while the play scene loads behind it.
            WaitFor([] {
                GameObject* fader = GameObject::Find("Fader");
                return fader && GameObject::Find(LoadingCard) &&
                       fader->GetComponent<Fader>()->FaderPhase == Fader::FaderPhaseEnum::FADE_IN_BLACK_PHASE2;
            }),
            WaitFor([&] {
                UiNode card(GameObject::Find(LoadingCard));
                seen.caption = TextOf(card.Find("View/MoreInfo/Content/C2/f1"));
                seen.value = TextOf(card.Find("View/MoreInfo/Content/C2/f1d"));
                seen.fadeText = GameObject::Find("Fader")->GetComponent<FaderText>()->LocalRecord;
                return true;
            }),
            Picture(pictures / ("loading_card" + look.FileSuffix())), WaitFor([&] {
                GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
                if (!InScene(ScenesNumeration::PlayScene) || !body || !HillComplexManager::PlayedHill()) return false;
                seen.markerAtGate = RecordMarker();
                return body->GetComponent<StateManager>()->GetCurrentState() == State::STATE_GATE;
            })};
        options.frames = 60 * 120;
        EXPECT_EQ(Play(std::move(steps), !look.Portrait()), 0u);
        return seen;
    }
};

TEST_P(HillRecord, ATournamentJumpPastTheRecordIsStoredAndShownOnTheLoadingCardAndTheStatistics) {
    const ScreenLook look = GetParam();
    const TournamentSeen played = PlayTournament();
    ASSERT_TRUE(played.hill);
    ASSERT_EQ(played.lengths.size(), 2u);
    ASSERT_TRUE(played.inHome);
    const float best = std::max(played.lengths[0], played.lengths[1]);
    EXPECT_GT(played.lengths[0], 10);
    EXPECT_GT(played.lengths[1], 10);
    // The first jump beats the fresh install's empty record, the second only when it goes farther.
    EXPECT_NEAR(played.storedAfter[0], played.lengths[0], 0.01f);
    EXPECT_NEAR(played.storedAfter[1], best, 0.01f);
    EXPECT_EQ(played.recordCard, FormatFixed(played.storedAfter[0], 2) + " m");
    EXPECT_TRUE(played.recordCardShown);
    EXPECT_EQ(played.markerAtSecondGate, MarkerAt(played.storedAfter[0]));

    const HillPick hill = *played.hill;
    float stored = 0;
    int jumps = 0;
    {
        std::unique_ptr<Store> store = Store::Open(folder);
        Store::SetCurrent(store.get());
        stored = StoredRecord(hill);
        jumps = GlobalVariables::GetHillJumps(hill.type, hill.CID, hill.HID);
        // Waiting for the online schedule to send it.
        EXPECT_TRUE(store->GetBool("RECORD_JUST_BEATED_NEED_UPDATE"));
        EXPECT_FALSE(store->GetString("LastRecordDate").empty());
        store->SetInt(GlobalVariables::SettingKey(SettingsType::DARK_MODE), look.dark ? 1 : 0);
        store->Save();
        Store::SetCurrent(nullptr);
    }
    EXPECT_NEAR(stored, best, 0.01f);
    // Both tournament jumps, and the first start's tutorial jump when the draw took its hill.
    EXPECT_GE(jumps, 2);

    const std::filesystem::path pictures = PicturesIn("hill-record", "last" + look.FileSuffix());
    const ShownSeen shown = ShowRecord(hill, played.shortName, pictures);
    EXPECT_EQ(shown.statsHill, played.shortName);
    EXPECT_EQ(shown.statsJumps, std::to_string(jumps));
    EXPECT_EQ(shown.statsMyBest, FormatFixed(stored, 2));
    EXPECT_EQ(shown.statsSummary, FormatFixed(stored, 2) + " m");
    EXPECT_EQ(shown.caption, "LOCAL BEST:");
    EXPECT_EQ(shown.value, std::string(PlayerName) + " (" + FormatFixed(stored, 2) + " m)");
    EXPECT_EQ(shown.fadeText, "LOCAL BEST: " + shown.value);
    EXPECT_EQ(shown.markerAtGate, MarkerAt(stored));
}

// A tournament's jumps are quick headless; the drawn run costs most, so two looks that differ most.
INSTANTIATE_TEST_SUITE_P(Looks, HillRecord,
                         ::testing::Values(ScreenLook{{1080, 1920}, false}, ScreenLook{{1920, 1080}, true}),
                         ScreenLookName);

}  // namespace
