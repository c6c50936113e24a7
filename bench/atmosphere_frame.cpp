// One frame of the play scene's sound and effects, headless, on a normal hill in a tournament:
// the jumper's and the crowd's sound, the parallax background with its followers, the snowfall
// and its particles at a heavy snow, the trails, the wind flags with their cloth, and the
// frame-rate meter. The components are updated directly, so the figure is theirs alone.
// Target: under 0.3 ms of CPU per frame.
#include "app/process_state.h"
#include "app/scenes/scene_builders.h"
#include "bench/scratch_folder.h"
#include "engine/audio/audio_module.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/cloth.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/store/store.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/file/hill_serialization.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_complex_manager.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/cameras/follow_object.h"
#include "presentation/graphics/fps_controller.h"
#include "presentation/parallax/parallax_system.h"
#include "presentation/sound/crowd_sound.h"
#include "presentation/sound/sound_generator.h"
#include "presentation/weather/flag_controller.h"
#include "presentation/weather/trails_manager_v2.h"
#include "presentation/weather/weather_control_v4.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr int Venue = 0;

// Reads the venue from the source data folder, not from the scratch store; id 0 means
// Complexes/hcd_0.xml.
std::optional<HillComplexData> BuiltInVenue(int cid) {
    std::ifstream file(std::string(SKIJUMP_SOURCE_DATA_DIR) + "/Complexes/hcd_" + std::to_string(cid) + ".xml",
                       std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return HillSerialization::Deserialize(text.str(), false).venue;
}

// Appends to the list instead of replacing it, so the calls below build up one update order.
// Storing base pointers lets the timed loop reach every type through the virtual Update and
// LateUpdate.
template <class T>
void Collect(std::vector<Component*>& into) {
    for (T* component : GameObject::FindObjectsOfType<T>()) into.push_back(component);
}

void BM_SoundAndEffectsFrame(benchmark::State& state) {
    const std::filesystem::path folder = ScratchFolder("atmosphere");
    std::unique_ptr<Store> store = Store::Open(folder);
    // Made current before the engine exists. The engine lives in the block below, so it is gone
    // before the store closes.
    Store::SetCurrent(store.get());
    {
        Engine engine({.headless = true, .frameTime = 1.0f / 60});
        // The scene has no builder, so the objects this benchmark needs are created by hand
        // further down.
        SceneManager::Register(ScenesNumeration::PlayScene, "Play", nullptr);
        SceneManager::LoadScene(ScenesNumeration::PlayScene);
        engine.RunFrame();
        InstallVenueHooks();
        WeatherControlv4::RegisterTemplates();
        FlagController::RegisterTemplate();
        // The first entry names the pair type and the others take theirs from it. The values are
        // set before the camera controller and the venue manager are created.
        for (auto [type, value] : {std::pair{SettingsType::SFX_ON, 1},
                                   {SettingsType::CROWD_SOUND, 1},
                                   {SettingsType::RENDER_MODE, 2},
                                   {SettingsType::TERRAIN_3D, 0},
                                   {SettingsType::MODELS_TO_LOAD_QUANTITY, 0},
                                   {SettingsType::BACKGROUND_QUALITY, 2},
                                   {SettingsType::PLAYER_TRAILS, 1},
                                   {SettingsType::FPS_SHOW, 0}})
            GlobalVariables::SetSettings(type, value);
        HillComplexData venue = *BuiltInVenue(Venue);
        // Puts the venue into the scratch store as a built-in one, under its own id.
        HillLoaderXml::SaveComplex(venue, venue.CID, DataModel::HillType::BUILT_IN);
        // The tournament has a single hill, the one HID_to_play selects in the venue. The vector
        // is passed on by pointer and stays alive until the block ends.
        const std::vector<HillData> hills = {venue.hills[venue.HID_to_play]};
        GameModeManager::GameModel = GameModel::Create(GameMode::TOURNAMENT, &hills, std::nullopt);
        GameModeManager::GamePrefs = std::make_unique<GameData>(0.0f, 0.0f, false, 5);
        GameModeManager::GamePrefs->SetSnow(SnowConditions(1, 0.5f, 1));
        CompleteCameraController::Create();
        GameObject::Create(HillComplexManager::ObjectName)->AddComponent<HillComplexManager>();
        // Two seconds for the snow to fill the air.
        engine.RunFrames(120);

        // Collected after the warm-up frames, so components created during them are included. The
        // raw pointers are used for all iterations, which relies on none of these components being
        // destroyed in the loop.
        std::vector<Component*> updated, late;
        Collect<SoundGenerator>(updated);
        Collect<CrowdSound>(updated);
        Collect<WeatherControlv4>(updated);
        Collect<ParticleSystem>(updated);
        Collect<ParallaxSystem>(updated);
        Collect<ParallaxController>(updated);
        Collect<TrailsManagerv2>(updated);
        Collect<FlagController>(updated);
        Collect<Cloth>(updated);
        Collect<FPSController>(updated);
        // The two parallax types are in both lists, since they are called in both passes.
        Collect<ParallaxSystem>(late);
        Collect<ParallaxController>(late);
        Collect<FollowObject>(late);
        Collect<TrailRenderer>(late);
        // Counted once before the timed loop, so the counter tells how full the air was at the
        // start.
        int particles = 0;
        for (ParticleSystem* system : GameObject::FindObjectsOfType<ParticleSystem>())
            particles += system->ParticleCount();
        // All updates come before the first late update. No engine frame runs in here, which keeps
        // rendering, scene work and other components out of the figure.
        for (auto _ : state) {
            for (Component* component : updated) component->Update();
            for (Component* component : late) component->LateUpdate();
        }
        // A component in both lists counts twice: one ParallaxSystem adds 2.
        state.counters["components"] = static_cast<double>(updated.size() + late.size());
        state.counters["particles"] = static_cast<double>(particles);
    }
    // The engine has already gone with the block. The store closes next, and the folder it was
    // opened on is removed last.
    ResetProcessState();
    store.reset();
    std::filesystem::remove_all(folder);
}
// Reported in microseconds, so the target of 0.3 ms reads as 300.
BENCHMARK(BM_SoundAndEffectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
