/*
 * Fills the registries and hooks through which the engine and the screens reach the game's parts.
 * Each name in the table is registered under its index with the builder the local map gives it, or
 * with one that makes just the shared manager objects. The map's keys then tell the navigation
 * which scenes have a screen of their own, so the menus and the scene manager work from one
 * source. After that come the profile window callbacks and a run of calls that register templates
 * and install hooks, among them the scene hooks and venue hooks of this folder.
 */
#include "app/scenes/register_scenes.h"

#include "app/scenes/play_hud.h"
#include "app/scenes/scene_builders.h"
#include "creator/telemetry/telemetry.h"
#include "creator/telemetry/telemetry_window_manager.h"
#include "engine/core/scene_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/venue/hill_complex_manager.h"
#include "presentation/weather/flag_controller.h"
#include "presentation/weather/weather_control_v4.h"
#include "profile/wallet/coin_text.h"
#include "ui/competitors/competitors_screen.h"
#include "ui/competitors/functions_testing.h"
#include "ui/navigation/navigation.h"
#include "ui/settings/settings_templates.h"
#include "ui/windows/custom_window_empty_manager.h"

#include <array>
#include <map>
#include <set>

namespace {

// Scene numbers and names as the game loads them.
constexpr std::array<const char*, 24> SceneNames = {"Intro0Splash",
                                                    "Intro1",
                                                    "Intro2",
                                                    "HomeScene",
                                                    "PlayScene",
                                                    "ResultsScene",
                                                    "CreatorAllView",
                                                    "CreatorScene",
                                                    "ProfileScene",
                                                    "SettingsScene",
                                                    "LevelsScene",
                                                    "StatsScene",
                                                    "InstructionsScene",
                                                    "ShopScene",
                                                    "SeasonConfigurationScene",
                                                    "ChallengeScene",
                                                    "ServerConnectingScene",
                                                    "ChatScene",
                                                    "CompetitorsScene",
                                                    "KVRCup",
                                                    "InventoryScene",
                                                    "LoadingScene",
                                                    "AssetStoreScene",
                                                    "TCConfigScene"};

}  // namespace

void RegisterScenes() {
    using N = ScenesNumeration;
    // An entry here also makes `Navigation::sceneBuilt` answer true, so a scene belongs in the map
    // only once it has a screen of its own. The keys are compared with positions in `SceneNames`,
    // so the table must follow the order of `ScenesNumeration`: HomeScene is the fourth name and
    // is registered as scene 3, which finds `BuildHomeScene` only while `N::HomeScene` is 3 as
    // well.
    const std::map<int, SceneManager::Builder> built = {
        {N::Intro0Splash, BuildIntro0SplashScene},
        {N::Intro1, BuildIntro1Scene},
        {N::Intro2, BuildIntro2Scene},
        {N::HomeScene, BuildHomeScene},
        {N::PlayScene, BuildPlayScene},
        {N::ResultsScene, BuildResultsScene},
        {N::StatsScene, BuildStatsScene},
        {N::LevelsScene, BuildLevelsScene},
        {N::InventoryScene, BuildInventoryScene},
        {N::ShopScene, BuildShopScene},
        {N::CompetitorsScene, BuildCompetitorsScene},
        {N::CreatorAllView, BuildCreatorAllViewScene},
        {N::SettingsScene, BuildSettingsScene},
        {N::CreatorScene, BuildCreatorScene},
        {N::ChatScene, BuildChatScene},
        {N::AssetStoreScene, BuildAssetStoreScene},
        {N::SeasonConfigurationScene, BuildSeasonConfigurationScene},
        {N::TCConfigScene, BuildTCConfigScene},
        {N::KVRCup, BuildKvrCupScene},
    };
    for (size_t i = 0; i < SceneNames.size(); ++i) {
        const auto own = built.find(static_cast<int>(i));
        // The lambda drops the object that `BuildManagers` returns, as a scene builder returns
        // nothing, and the explicit `Builder` gives both arms of the choice one type.
        SceneManager::Builder builder =
            own != built.end() ? own->second : SceneManager::Builder([](Scene& scene) { BuildManagers(scene); });
        SceneManager::Register(static_cast<int>(i), SceneNames[i], builder);
    }
    // The other scenes are empty until their screens are built: the menus say so instead.
    std::set<int> screens;
    for (const auto& [scene, builder] : built) screens.insert(scene);
    // The set is captured by value because both it and `built` end with this function, while the
    // navigation goes on asking.
    Navigation::sceneBuilt = [screens](int scene) { return screens.contains(scene); };
    // The profile screens stand in a window over the current screen, not in a scene of their own.
    Navigation::openProfile = [] { CustomWindowEmptyManager::OpenOwnProfile(); };
    // When `OpenProfileOf` reports that no window was opened, the closing actions run at once, so
    // a caller waiting on them still goes on.
    FunctionsTesting::openProfileView = [](int listID, int playerID, FunctionsTesting::ActionList runOnClose) {
        if (!CustomWindowEmptyManager::OpenProfileOf(listID, playerID, runOnClose))
            for (const auto& action : runOnClose) action();
    };
    CoinText::InstallSprites();
    RegisterPersistentTemplates();
    CompetitorsScreen::RegisterTemplates();
    HillComplexManager::RegisterTemplates();
    WeatherControlv4::RegisterTemplates();
    FlagController::RegisterTemplate();
    SettingsTemplates::Register();
    RegisterSceneHooks();
    // This fills the venue's hooks and registers the terrain generator's template; the terrain and
    // the jumper are made only when a venue calls for them.
    InstallVenueHooks();
    RegisterCreatorScene();
    InstallCompetitionHooks();
    InstallOnlineServices();
    PlayHud::Install();
    Telemetry::Install();
    TelemetryWindowManager::RegisterTemplate();
}
