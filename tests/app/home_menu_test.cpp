// The real game started headless to its home scene, where a player's finger alone reaches every
// section of the home menu: the tabs, the pagers turned by swipes, the cards' play buttons, the
// header and the other screens' buttons. Modes that exist start in the play scene; the others
// answer with the not-available dialog, which a tap closes again.
#include "ui/home/home_menu.h"
#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/game_data_manager.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/store/game_meta_data.h"
#include "hill/store/hill_mini_data.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/touch_steps.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/grid/hill_picker_data.h"
#include "ui/grid/levels_screen.h"
#include "ui/grid/season_config_screen.h"
#include "ui/navigation/navigation.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Step = TouchStep;

UiNode Menu() { return HomeMenuNode(); }

Step TapPath(std::string path) { return TapHomePath(std::move(path)); }

Step SwipeOn(std::string pagerPath) { return SwipeHomePagerOn(std::move(pagerPath)); }

std::string DialogText() {
    DialogManager* manager = DialogManager::Find();
    GameObject* dialog = manager ? manager->pendingDialog.Get() : nullptr;
    if (!dialog) return "";
    UiNode desc = UiNode(dialog).Find("DialogPanel/InformationDialog/Objects/Desc");
    return desc.Valid() ? desc.Get<Text>()->GetText() : "";
}

class HomeMenuTest : public InstalledGameTest {
protected:
    void SetUp() override {
        InstalledGameTest::SetUp();
        options.frames = 60 * 120;
    }

    // Plays the steps from the home scene on, one after another, then stops at the first frame
    // `done` says yes (or when the frames run out).
    void Play(std::deque<Step> steps, const std::function<bool()>& done, const std::function<void()>& prepare = {}) {
        int homeFrames = 0, stepFrame = 0;
        RunGame(options, [&] {
            if (done()) return false;
            if (steps.empty()) return true;
            if (homeFrames < 30) {
                if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::HomeScene && Menu().Valid())
                    ++homeFrames;
                if (homeFrames == 30 && prepare) prepare();
                return true;
            }
            if (steps.front()(stepFrame++)) {
                steps.pop_front();
                stepFrame = 0;
            }
            return true;
        });
    }
};

std::string PlayCard(int index) { return HomePlayCard(index); }

UiNode GridHill(int index) {
    UiNode grid = UiNode(GameObject::Find(LevelsScreen::CanvasName)).Find(LevelsScreen::GridPath);
    return UiNode(&grid.Object()->transform.Children()[static_cast<std::size_t>(index)]->Owner());
}

std::deque<Step> OpenTrainingGrid() { return {TapTrainingCard()}; }

// Notes the dialog the step before opened and closes it with a tap on its card.
Step ExpectNotAvailable(std::vector<std::string>& shown, std::string what) {
    Step close = TapAt([] {
        GameObject* dialog = DialogManager::Find()->pendingDialog.Get();
        return CentreOf(UiNode(dialog).Find("DialogPanel/InformationDialog/Objects/Desc"));
    });
    auto closedAt = std::make_shared<int>(-1);
    return [&shown, what, close, closedAt](int frame) {
        if (frame == 0) {
            shown.push_back(what + ": " + DialogText());
            if (DialogText().empty()) return true;
        }
        if (*closedAt < 0) {
            if (close(frame)) *closedAt = frame;
            return false;
        }
        // The next touch must not land on the closing dialog.
        return GameObject::FindGameObjectsWithTag(DialogManager::DialogTag, true).empty() || frame > *closedAt + 120;
    };
}

TEST_F(HomeMenuTest, EverySectionWithoutItsScreensSaysItIsNotAvailable) {
    std::vector<std::string> shown;
    std::deque<Step> steps;
    const auto check = [&](Step step, std::string what) {
        steps.push_back(std::move(step));
        steps.push_back(ExpectNotAvailable(shown, std::move(what)));
    };
    // The start-up opens the play pager on its second page, the tournament.
    steps.push_back(SwipeOn(HomeMenu::PlayPagerPath));
    steps.push_back(SwipeOn(HomeMenu::PlayPagerPath));
    // The creator's card opens its venue list (tests/app/creator_all_view_test.cpp).
    check(TapPath(PlayCard(3)), "Challenge");
    steps.push_back(TapPath(std::string(HomeMenu::TabBarPath) + "/ONLINE"));
    for (int i = 0; i < 3; ++i) {
        check(TapPath(std::string(HomeMenu::OnlinePagerPath) + "/Viewport/Content/" + HomeMenu::OnlineCards[i] +
                      "/StartGame"),
              HomeMenu::OnlineCards[i]);
        if (i < 2) steps.push_back(SwipeOn(HomeMenu::OnlinePagerPath));
    }
    steps.push_back(TapPath(std::string(HomeMenu::TabBarPath) + "/MORE"));
    // The tutorial, the statistics, the shop, the inventory, the competitors screen and the season's
    // hill list open for real (the wallet, shop and competitors screens tests and the one below go
    // through them).
    for (const std::string name : HomeMenu::MoreButtons)
        if (name != "ReplayTutorial" && name != "Stats" && name != "Shop" && name != "Inventory" &&
            name != "SeasonConfigPlayers" && name != "SeasonConfig")
            check(TapPath(std::string(HomeMenu::MorePath) + "/" + name), name);
    Play(steps, [] { return false; });

    std::vector<std::string> expected;
    for (const char* what : {"Challenge", "Duel", "WorldCup", "OnlineHills", "Instructions", "Chat", "OpenAssetStore"})
        expected.push_back(std::string(what) + ": " + Navigation::NotAvailable);
    EXPECT_EQ(shown, expected);
}

// The season's hill list from the MORE section: two hills tapped in the grid of all hills, the
// second one twice, are the season's hills once the player is home again.
TEST_F(HomeMenuTest, TheSeasonsHillListKeepsTheHillsThePlayerTaps) {
    const auto allHills = [](int index) {
        GameObject* canvas = GameObject::Find(SeasonConfigScreen::CanvasName);
        GameObject* grid = canvas ? canvas->FindChild(SeasonConfigScreen::AllGridPath) : nullptr;
        const bool shown = grid && static_cast<int>(grid->transform.Children().size()) > index;
        return shown ? &grid->transform.Children()[static_cast<size_t>(index)]->Owner() : nullptr;
    };
    std::deque<Step> steps{TapPath(std::string(HomeMenu::TabBarPath) + "/MORE"),
                           TapPath(std::string(HomeMenu::MorePath) + "/SeasonConfig")};
    for (int index : {0, 1, 1}) steps.push_back(TapWhenShown([allHills, index] { return allHills(index); }));
    steps.push_back(TapWhenShown([] {
        GameObject* canvas = GameObject::Find(SeasonConfigScreen::CanvasName);
        return canvas ? canvas->FindChild(SeasonConfigScreen::BackPath) : nullptr;
    }));
    bool tappedBack = false;
    steps.push_back([&](int) { return tappedBack = true; });
    Play(steps,
         [&] { return tappedBack && SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::HomeScene; });
    EXPECT_TRUE(tappedBack);
    ResetProcessState();
    std::unique_ptr<Store> store = Store::Open(folder);
    Store::SetCurrent(store.get());
    std::vector<int> cids;
    for (const HillMiniData& hill : GameDataManager::Instance().LoadList(false)) cids.push_back(hill.pick->CID);
    Store::SetCurrent(nullptr);
    const int first = GameMetaData::GetHillPick(0).CID, second = GameMetaData::GetHillPick(1).CID;
    EXPECT_EQ(cids, (std::vector<int>{first, second, second}));
}

TEST_F(HomeMenuTest, TrainingJumpsTheHillThePlayerPicksInTheGrid) {
    std::optional<HillPick> picked;
    std::optional<HillPick> played;
    std::deque<Step> steps = OpenTrainingGrid();
    GameMode mode = GameMode::NONE;
    int starts = 0;
    int gridScene = -1;
    bool armed = false;
    const GameModel* seen = nullptr;
    // The fourth built-in hill, in the grid's second row; a second tap on it must not start again.
    for (int tap = 0; tap < 2; ++tap)
        steps.push_back(TapAt([&] {
            if (!GameObject::Find(LevelsScreen::CanvasName)) return glm::vec2(0);
            gridScene = SceneManager::GetActiveScene().BuildIndex();
            UiNode hill = GridHill(3);
            picked = hill.Get<HillPickerData>()->data.pick;
            if (!armed) seen = GameModeManager::GameModel.get();
            armed = true;
            return CentreOf(hill);
        }));
    Play(steps, [&] {
        if (armed && GameModeManager::GameModel.get() != seen) {
            seen = GameModeManager::GameModel.get();
            ++starts;
        }
        if (SceneManager::GetActiveScene().BuildIndex() != ScenesNumeration::PlayScene) return false;
        const HillData* hill = GameModeManager::GameModel->GetCurrentHill();
        played = HillPick(hill->hill_type, hill->CID, hill->HID);
        mode = GameModeManager::GameModel->GetCurrentGameMode();
        return true;
    });
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(gridScene, ScenesNumeration::LevelsScene) << "the training card opens the levels screen";
    EXPECT_EQ(GameMetaData::GetHillPick(3), *picked);
    EXPECT_EQ(played, picked);
    EXPECT_EQ(mode, GameMode::TRAINING);
    EXPECT_EQ(starts, 1);
}

struct Started {
    const char* name;
    std::function<std::deque<Step>()> steps;
    GameMode mode;
    // What the player set up before, on another screen.
    std::function<void()> prepare = {};
};
void PrintTo(const Started& started, std::ostream* os) { *os << started.name; }

class HomeMenuStarts : public HomeMenuTest, public ::testing::WithParamInterface<Started> {};

TEST_P(HomeMenuStarts, ACardsPlayButtonStartsItsModeInThePlayScene) {
    GameMode played = GameMode::NONE;
    Play(
        GetParam().steps(),
        [&] {
            if (SceneManager::GetActiveScene().BuildIndex() != ScenesNumeration::PlayScene) return false;
            if (GameModeManager::GameModel) played = GameModeManager::GameModel->GetCurrentGameMode();
            return true;
        },
        GetParam().prepare);
    EXPECT_EQ(played, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HomeMenuStarts,
    ::testing::Values(Started{"Training",
                              [] {
                                  std::deque<Step> steps = OpenTrainingGrid();
                                  steps.push_back(TapAt([] { return CentreOf(GridHill(0)); }));
                                  return steps;
                              },
                              GameMode::TRAINING},
                      Started{"Tournament", [] { return std::deque<Step>{TapPath(PlayCard(1))}; },
                              GameMode::TOURNAMENT},
                      Started{"Season",
                              [] {
                                  return std::deque<Step>{SwipeOn(HomeMenu::PlayPagerPath), TapPath(PlayCard(2))};
                              },
                              GameMode::SEASON,
                              // A fresh install has no season yet; the player chose two venues for it.
                              [] {
                                  GameDataManager::Instance().SaveList(false, {HillMiniData(6), HillMiniData(11)});
                              }},
                      Started{"Tutorial",
                              [] {
                                  return std::deque<Step>{TapPath(std::string(HomeMenu::TabBarPath) + "/MORE"),
                                                          TapPath(std::string(HomeMenu::MorePath) + "/ReplayTutorial")};
                              },
                              GameMode::TRAINING}),
    [](const ::testing::TestParamInfo<Started>& started) { return std::string(started.param.name); });

}  // namespace
