// The play scene of the first start (the tutorial jump at its gate, the venue built, the rig
// filming with the default preset and shadows on), frame by frame:
// - headless, with the cameras (the rig, its camera control and the camera panel) and with their
//   objects switched off: the difference is what the cameras cost each frame (target < 0.5 ms);
// - drawn at 1080 x 1920 by the real renderer on SDL's offscreen driver (target < 33 ms). Reading
//   one pixel back makes each measured frame wait until its picture is finished. Mesa's software
//   rasteriser works on as many threads as it is given, so it is given a fixed number, and the CPU
//   column sums every thread of the process: the figure is the work a frame takes, the same on
//   any machine, while the wall time also shows how busy the machine was.
#include "app/process_state.h"
#include "app/scenes/register_scenes.h"
#include "bench/scratch_folder.h"
#include "engine/audio/audio_module.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/paths.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "engine/ui/ui_module.h"
#include "foundation/settings/global_variables.h"
#include "foundation/startup/intro2.h"
#include "jumper/physics/jumper_object_names.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/cameras/hill_camera_controller_gameplay.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The game from its first start to the player's jumper at the gate of the play scene.
class PlayScene {
public:
    explicit PlayScene(bool drawn) : folder(ScratchFolder("cameras")) {
        ResetProcessState();
        Paths::SetDataDir(folder);
        store = Store::Open(folder);
        Store::SetCurrent(store.get());
        engine = std::make_unique<Engine>();
        if (drawn) {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            // Read once, when the first context is made.
            setenv("LP_NUM_THREADS", "8", 1);
            Window* window = engine->AddModule<Window>(WindowOptions{"bench", 1080, 1920, false, true});
            engine->AddModule<InputModule>();
            ready = engine->AddModule<GlRenderer>(*window)->Ready();
        } else {
            engine->AddModule<InputModule>();
            engine->AddModule<NullRenderer>();
        }
        engine->AddModule<Physics2DWorld>();
        engine->AddModule<AudioModule>(AudioOutput::NONE);
        UiModule::Get();
        RegisterScenes();
        // A fresh data folder would stop at the first-run name prompt.
        Intro2::nameWhenAsked = "ALEX TESTER";
        SceneManager::LoadScene(0);
        ready = ready || !drawn;
        ready = ready && engine->RunUntil(
                             [] {
                                 return SceneManager::GetActiveScene().Name() == "PlayScene" &&
                                        GameObject::Find(JumperObjectNames::PlayerBodyPath);
                             },
                             3000);
        // The fader has uncovered the scene and the rig has settled.
        for (int i = 0; ready && i < 240; ++i) engine->RunFrame();
    }
    ~PlayScene() {
        engine.reset();
        Store::SetCurrent(nullptr);
        store.reset();
        ResetProcessState();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<Store> store;
    std::unique_ptr<Engine> engine;
    bool ready = false;
};

void BM_PlaySceneFrameHeadless(benchmark::State& state) {
    PlayScene scene(false);
    if (!scene.ready) {
        state.SkipWithError("the play scene was not reached");
        return;
    }
    const bool cameras = state.range(0) != 0;
    for (const char* name : {CompleteCameraController::ObjectName, HillCameraControllerGameplay::ObjectName})
        GameObject::Find(name, true)->SetActive(cameras);
    for (auto _ : state) scene.engine->RunFrame();
}
BENCHMARK(BM_PlaySceneFrameHeadless)
    ->ArgName("cameras")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PlaySceneFrame1080x1920(benchmark::State& state) {
    PlayScene scene(true);
    if (!scene.ready) {
        state.SkipWithError("no GLES context or the play scene was not reached");
        return;
    }
    // The first start's portrait picture is pixelated at level 3; 0 shows what the pass costs.
    if (state.range(0) == 0) {
        GlobalVariables::SetSettings(SettingsType::CAMERA_PIXELATION, 0);
        CompleteCameraController::Find()->RefreshPixelation();
    }
    for (auto _ : state) {
        scene.engine->RunFrame();
        benchmark::DoNotOptimize(Renderer::Current()->ReadPixels(0, 0, 1, 1));
    }
    state.counters["shadowDistance"] = RenderSettings::shadowDistance;
}
BENCHMARK(BM_PlaySceneFrame1080x1920)
    ->ArgName("pixelation")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(60);

}  // namespace
