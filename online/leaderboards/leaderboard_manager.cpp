/*
 * Keeps the chosen page and type of the leaderboard and asks for a new page whenever one of them
 * changes. Awake loads the stored type and binds four buttons, and Start sends the first request.
 * Each click goes through Bind's listener to a switch method, which changes the value first and
 * then calls ShowLeaderboard, because the request carries no page or type of its own.
 */
#include "online/leaderboards/leaderboard_manager.h"

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/sync/synchronization.h"
#include "presentation/sound/jukebox.h"

#include <algorithm>

namespace {

void ShowLeaderboard() {
    if (Synchronization* synchronization = Synchronization::Find()) synchronization->GetLeaderboardWithCache(false);
}

}  // namespace

namespace {

bool InStatsScene() { return GlobalVariables::GetActiveSceneBuildIndex() == ScenesNumeration::StatsScene; }

}  // namespace

void LeaderboardManager::Awake() {
    if (!InStatsScene()) return;
    // The page starts at the first one on every visit, while the type is taken from the store.
    iterator = 0;
    type = Store::Current().GetInt(StoredTypeKey);
    Bind("Title/LeaderboardValue+", true, &LeaderboardManager::SwitchLeaderboard);
    Bind("Title/LeaderboardValue-", false, &LeaderboardManager::SwitchLeaderboard);
    Bind("Subtitle/LeaderboardType+", true, &LeaderboardManager::SwitchLeaderboardType);
    Bind("Subtitle/LeaderboardType-", false, &LeaderboardManager::SwitchLeaderboardType);
    Refresh();
}

void LeaderboardManager::Start() {
    if (InStatsScene()) ShowLeaderboard();
}

// One listener serves both directions: `up` and the member to call are fixed at binding. A missing
// child or button is skipped.
void LeaderboardManager::Bind(const char* path, bool up, void (LeaderboardManager::*step)(bool)) {
    GameObject* object = GetGameObject().FindChild(path);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (button) button->onClick.AddListener([this, up, step] { (this->*step)(up); });
}

void LeaderboardManager::Refresh() {
    GameObject* subtitle = GetGameObject().FindChild("Subtitle");
    Text* label = subtitle ? subtitle->GetComponent<Text>() : nullptr;
    if (label) label->SetText(GetTitle(type));
}

// The page stops at the ends instead of wrapping: down from 0 stays 0 and up from 99 stays 99, and
// the page is still requested again.
void LeaderboardManager::SwitchLeaderboard(bool up) {
    iterator = std::clamp(iterator + (up ? 1 : -1), 0, LastPage);
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    ShowLeaderboard();
}

// The remainder of a negative number is negative in C++, hence the added TypesCount: down from 0
// gives -1, then 3; up from 3 gives 4, then 0. The page is kept.
void LeaderboardManager::SwitchLeaderboardType(bool up) {
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    // Round the four types either way; a damaged stored type comes back among them too.
    type = ((type + (up ? 1 : -1)) % TypesCount + TypesCount) % TypesCount;
    ShowLeaderboard();
    Refresh();
}

std::string LeaderboardManager::GetTitle(int type) {
    switch (type) {
    case 0: return "RECORDS";
    case 1: return "RATING";
    case 2: return "COINS";
    case 3: return "JUMPS";
    // Reached when the stored type is out of range, until the first switch brings it back.
    default: return "XD";
    }
}
