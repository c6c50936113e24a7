#include "app/scenes/register_scenes.h"

#include "engine/core/scene_manager.h"

#include <array>

namespace {

// Scene numbers and names as the game loads them.
constexpr std::array<const char*, 24> SceneNames = {
    "Intro0Splash", "Intro1", "Intro2", "HomeScene", "PlayScene", "ResultsScene", "CreatorAllView", "CreatorScene",
    "ProfileScene", "SettingsScene", "LevelsScene", "StatsScene", "InstructionsScene", "ShopScene",
    "SeasonConfigurationScene", "ChallengeScene", "ServerConnectingScene", "ChatScene", "CompetitorsScene", "KVRCup",
    "InventoryScene", "LoadingScene", "AssetStoreScene", "TCConfigScene"};

} // namespace

void RegisterScenes() {
    for (size_t i = 0; i < SceneNames.size(); ++i) SceneManager::Register(static_cast<int>(i), SceneNames[i], {});
}
