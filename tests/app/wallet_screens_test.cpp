// The coin wallet in the running game: the player turns the computers' difficulty down to its
// lowest on the settings screen (so that the scripted jumps often place among the paid places), and
// the tournament started from home by its card and played by taps to its end pays its prize when the player goes home from its final results with a tap, and
// the home screen's player panel shows the new balance and the income; then the player's finger
// opens the statistics and the inventory from the home menu's "More" section and comes back.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/scenes_numeration.h"
#include "profile/inventory/populate_inventory.h"
#include "profile/statistics/player_panel_manager.h"
#include "profile/statistics/statistics_screen.h"
#include "profile/wallet/coin_text.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/tournament_steps.h"
#include "ui/home/home_menu.h"
#include "ui/results/results_controller.h"
#include "ui/settings/settings_templates.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

namespace {

// Taps the object at `path` once it is on the screen, then waits until `arrived` says so.
struct TapUntil {
    std::string path;
    std::function<bool()> arrived;
};

// Plays taps one after another: each waits for its object, lets the screen settle for half a
// second as a player's eye would, presses and releases it, and is done once its screen has come.
class Taps {
public:
    explicit Taps(std::deque<TapUntil> taps) : taps(std::move(taps)) {}

    // One frame; false once every tap has arrived.
    bool Step() {
        if (taps.empty()) return false;
        ++frame;
        if (pressedAt >= 0 && frame == pressedAt + 1) Input::InjectTouch(0, TouchPhase::ENDED, at);
        if (pressedAt >= 0 && frame > pressedAt + 1 && taps.front().arrived()) {
            taps.pop_front();
            pressedAt = -1;
            return true;
        }
        GameObject* target = pressedAt < 0 ? GameObject::Find(taps.front().path) : nullptr;
        if (target && ++settled > 30) {
            at = CentreOf(target);
            Input::InjectTouch(0, TouchPhase::BEGAN, at);
            pressedAt = frame;
            settled = 0;
        }
        return true;
    }
    bool Done() const { return taps.empty(); }

private:
    std::deque<TapUntil> taps;
    glm::vec2 at{0};
    int frame = 0, pressedAt = -1, settled = 0;
};

bool InScene(int scene) { return SceneManager::GetActiveScene().BuildIndex() == scene; }

// From home to the settings screen, the computers' difficulty stepped down twice from the fresh
// install's hardest to the lowest, and home again.
std::deque<TouchStep> EasiestComputersInTheSettings() {
    const auto stepDown = [] {
        GameObject* row = GameObject::Find("CPU DIFFICULTY");
        const std::vector<Button*> buttons =
            row ? row->transform.Children()[0]->Owner().GetComponentsInChildren<Button>(true) : std::vector<Button*>{};
        return buttons.size() < 2 ? glm::vec2(0) : CentreOf(&buttons[1]->GetGameObject());
    };
    const auto settled = [](int scene, const char* canvas) {
        return [scene, canvas, frames = 0](int) mutable {
            frames = InScene(scene) && GameObject::Find(canvas) ? frames + 1 : 0;
            return frames >= 30;
        };
    };
    return {
        TapAt([] { return CentreOf(GameObject::Find(std::string(HomeMenu::CanvasName) + "/Menu/Header/Settings")); }),
        settled(ScenesNumeration::SettingsScene, SettingsTemplates::CanvasName),
        TapAt(stepDown),
        TapAt(stepDown),
        TapAt([] {
            return CentreOf(
                GameObject::Find(std::string(SettingsTemplates::CanvasName) + "/" + SettingsTemplates::BackPath));
        }),
        settled(ScenesNumeration::HomeScene, HomeMenu::CanvasName)};
}

using WalletScreensTest = InstalledGameTest;

TEST_F(WalletScreensTest, ATournamentsPrizeShowsOnTheHomePanelAndTheMoreSectionOpensStatisticsAndInventory) {
    options.frames = 60 * 2000;
    const auto menu = [](const std::string& part) { return std::string(HomeMenu::CanvasName) + "/" + part; };
    std::string panelCoins, panelChange;
    int balance = 0, income = 0;
    Taps taps({{"CanvasRes/OverlayHolder/LOADNEXTHILL",
                [&, homeFrames = 0]() mutable {
                    GameObject* panel = GameObject::Find(PlayerPanelManager::ObjectName);
                    if (!InScene(ScenesNumeration::HomeScene) || !panel) return false;
                    // The panel fills itself when it starts; the prize is paid at the end of the
                    // home scene's first frame.
                    if (++homeFrames < 10) return false;
                    panelCoins = panel->FindChild("Coins/Quantity")->GetComponent<Text>()->GetText();
                    panelChange = panel->FindChild("Coins/CoinDesc")->GetComponent<Text>()->GetText();
                    balance = PlayerProperties::GetCoinsQuantity();
                    income = PlayerProperties::GetLastTransaction();
                    return true;
                }},
               {menu(HomeMenu::TabBarPath) + "/MORE", [] { return true; }},
               {menu(HomeMenu::MorePath) + "/Stats",
                [] { return InScene(ScenesNumeration::StatsScene) && GameObject::Find(StatisticsScreen::CanvasName); }},
               {std::string(StatisticsScreen::CanvasName) + "/Header/BackButton",
                [] { return InScene(ScenesNumeration::HomeScene) && GameObject::Find(HomeMenu::CanvasName); }},
               {menu(HomeMenu::TabBarPath) + "/MORE", [] { return true; }},
               {menu(HomeMenu::MorePath) + "/Inventory", [] {
                    return InScene(ScenesNumeration::InventoryScene) && PopulateInventory::sections[0].Get() &&
                           !PopulateInventory::sections[0]->transform.Children().empty();
                }}});
    std::string firstTrophyCard;
    TournamentByTaps hand;
    const std::shared_ptr<int> attempts = hand.attempts;
    int difficulty = -1;
    std::deque<TouchStep> steps = EasiestComputersInTheSettings();
    steps.push_back([&difficulty](int) {
        difficulty = PlayerProperties::GetDifficulty();
        return true;
    });
    steps.push_back(TapHomePath(HomePlayCard(1)));
    steps.push_back(PlayTournamentByTaps(std::move(hand)));
    steps.push_back([&taps](int) { return !taps.Step(); });
    steps.push_back([&firstTrophyCard](int) {
        firstTrophyCard = PopulateInventory::sections[0]->transform.Children()[0]->Owner().Name();
        return true;
    });
    const size_t left = PlayFromHome(options, std::move(steps));
    ASSERT_EQ(left, 0u) << (left > 2 ? "the tournament did not reach its final results" : "a tap did not arrive");
    EXPECT_EQ(difficulty, 0) << "the settings screen's stepper left the computers' difficulty";
    EXPECT_EQ(*attempts, 10) << "two jumps on each of the five hills";
    // The prize, paid when the game ends as the player comes home, is what the panel shows; the
    // field's draw decides whether the player placed among the paid places at all.
    EXPECT_EQ(income, balance) << "a fresh install's whole balance is this prize";
    EXPECT_EQ(panelCoins, std::string(CoinText::Prefix) + PlayerPanelManager::IntTextFormatter(balance));
    if (income > 0) {
        EXPECT_EQ(panelChange, "+" + std::to_string(income));
    }
    // A fresh install has nothing in its inventory: the trophies section says so.
    EXPECT_EQ(firstTrophyCard, "EmptyTxt");
}

}  // namespace
