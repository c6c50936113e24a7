#include "app/scenes/register_scenes.h"

#include "app/scenes/play_hud.h"
#include "app/scenes/scene_builders.h"
#include "engine/core/scene_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/venue/hill_complex_manager.h"
#include "presentation/weather/weather_control_v4.h"
#include "ui/navigation/navigation.h"
#include "ui/settings/settings_templates.h"

#include <array>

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
    std::array<SceneManager::Builder, SceneNames.size()> built = {
        BuildIntro0SplashScene, BuildIntro1Scene, BuildIntro2Scene, BuildHomeScene, BuildPlayScene, BuildResultsScene};
    built[ScenesNumeration::SettingsScene] = BuildSettingsScene;
    for (size_t i = 0; i < SceneNames.size(); ++i) {
        SceneManager::Builder builder =
            built[i] ? built[i] : SceneManager::Builder([](Scene& scene) { BuildManagers(scene); });
        SceneManager::Register(static_cast<int>(i), SceneNames[i], builder);
    }
    // The other scenes are empty until their screens are built: the menus say so instead.
    Navigation::sceneBuilt = [built](int scene) {
        return scene >= 0 && scene < static_cast<int>(built.size()) && built[static_cast<size_t>(scene)];
    };
    RegisterPersistentTemplates();
    HillComplexManager::RegisterTemplates();
    WeatherControlv4::RegisterTemplates();
    SettingsTemplates::Register();
    RegisterSceneHooks();
    InstallVenueHooks();
    InstallCompetitionHooks();
    PlayHud::Install();
}
