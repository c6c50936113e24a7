/*
 * Keeps a running total of play time in the store and works out which skill level-ups the player
 * can pay for. Start launches a coroutine that adds one time step per round, while the
 * notification dots are recomputed only when RefreshStatsCall or CheckLevelStats is called.
 * Nothing is cached here: counters live in the store, and prices and coins are read afresh at each
 * check.
 */
#include "profile/statistics/statistics_analyzer.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "foundation/games/game_loop.h"
#include "foundation/player/item_shop.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/timing/extensions.h"
#include "ui/widgets/notifications_manager.h"

#include <array>
#include <utility>

namespace {

// Waiting comes before counting, so a stay shorter than one step adds nothing. The component may
// be destroyed during the wait, so the reference is resolved again after each one and the loop
// ends when it is gone.
Routine CountTime(Ref<StatisticsAnalyzer> self) {
    while (true) {
        co_await WaitForSeconds(StatisticsAnalyzer::TimeStep);
        StatisticsAnalyzer* analyzer = self.Get();
        if (!analyzer) co_return;
        analyzer->TimeSpentCalculation();
    }
}

}  // namespace

StatisticsAnalyzer* StatisticsAnalyzer::Find() {
    GameObject* helper = GameObject::Find(GameLoop::ObjectName);
    return helper ? helper->GetComponent<StatisticsAnalyzer>() : nullptr;
}

void StatisticsAnalyzer::Start() { StartCoroutine(CountTime(Ref<StatisticsAnalyzer>(this))); }

void StatisticsAnalyzer::TimeSpentCalculation() {
    Store& store = Store::Current();
    store.SetInt(timespendpref, store.GetInt(timespendpref) + static_cast<int>(TimeStep));
}

void StatisticsAnalyzer::RunOnHome() { CheckStatsEasyMode(); }

void StatisticsAnalyzer::CheckStatsEasyMode() {
    Store& store = Store::Current();
    // There is no floor here: a stored 0 becomes -1.
    store.SetInt(EasyPromptKey, store.GetInt(EasyPromptKey) - 1);
}

bool StatisticsAnalyzer::CheckIfCanUpgradeLevel(Level kind) {
    const int price = ItemShop::GetPrize(kind, PlayerProperties::GetPlayerLevel(kind));
    // A price of zero or less never counts as affordable; without that test, 0 coins would pay for
    // a price of 0.
    return price > 0 && PlayerProperties::GetCoinsQuantity() >= price;
}

void StatisticsAnalyzer::RefreshStatsCall() {
    // CheckLevelStats itself has no such test, so a direct call updates the dots in the play scene
    // too.
    if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::PlayScene) return;
    CheckLevelStats();
}

void StatisticsAnalyzer::CheckLevelStats() {
    using D = NotificationDot;
    constexpr std::array<std::pair<Level, D>, 4> dots = {{{Level::SKIS, D::LEVEL_SKIS},
                                                          {Level::SUIT, D::LEVEL_SUIT},
                                                          {Level::EQUIPMENT, D::LEVEL_EQUIPMENT},
                                                          {Level::STABILITY, D::LEVEL_STABILITY}}};
    int affordable = 0;
    for (const auto& [kind, dot] : dots) {
        // Each skill is held against the whole balance: with 500 coins and prices of 300 and 400
        // both dots light, though only one can be bought. Unaffordable skills are written as well,
        // which turns an earlier dot off.
        const bool can = CheckIfCanUpgradeLevel(kind);
        affordable += can ? 1 : 0;
        NotificationsManager::SetNotification(dot, can, 1, false);
    }
    NotificationsManager::SetNotification(D::PLAYER_PROFILE_ICON, affordable > 0, affordable, false);
}
