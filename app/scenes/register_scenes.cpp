#include "app/scenes/register_scenes.h"

#include "app/scenes/play_hud.h"
#include "app/scenes/scene_builders.h"
#include "engine/core/scene_manager.h"
#include "hill/venue/hill_complex_manager.h"
#include "presentation/weather/weather_control_v4.h"
#include "ui/navigation/navigation.h"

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
    const std::array<SceneManager::Builder, 6> built = {BuildIntro0SplashScene, BuildIntro1Scene, BuildIntro2Scene,
                                                        BuildHomeScene,         BuildPlayScene,   BuildResultsScene};
    for (size_t i = 0; i < SceneNames.size(); ++i) {
        SceneManager::Builder builder =
            i < built.size() ? built[i] : SceneManager::Builder([](Scene& scene) { BuildManagers(scene); });
        SceneManager::Register(static_cast<int>(i), SceneNames[i], builder);
    }
    // The other scenes are empty until their screens are built: the menus say so instead.
    Navigation::sceneBuilt = [count = built.size()](int scene) { return scene >= 0 && scene < int(count); };
    RegisterPersistentTemplates();
    HillComplexManager::RegisterTemplates();
    WeatherControlv4::RegisterTemplates();
    RegisterSceneHooks();
    InstallVenueHooks();
    InstallCompetitionHooks();
    PlayHud::Install();
}
