// The hill creator on the largest built-in hill, without terrain: one live-view rebuild (the
// refresh cycle that rebuilds the venue, resets the jumper and restarts the background
// simulation, plus the frame that removes the old venue; target under 50 ms), and one
// simulate-and-save from the press of the button to the hill view saying "SAVED" (target 2 s).
#include "app/process_state.h"
#include "app/scenes/register_scenes.h"
#include "bench/largest_played_hill.h"
#include "bench/scratch_folder.h"
#include "creator/manager/hill_creator_manager.h"
#include "engine/audio/audio_module.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/paths.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_module.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/timing/extensions.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_opened.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// The creator scene opened on a stored copy of the largest hill's venue.
class CreatorOnLargestHill {
public:
    // The order matters: the data folder and the store come first, then the engine with its
    // modules, then the scenes. The venue has to be stored before the game starts, because
    // StartGame needs the id AddComplex returns.
    CreatorOnLargestHill() : folder(ScratchFolder("creator")) {
        ResetProcessState();
        Paths::SetDataDir(folder);
        store = Store::Open(folder);
        Store::SetCurrent(store.get());
        engine = std::make_unique<Engine>();
        engine->AddModule<InputModule>();
        // The null renderer and the silent audio output let the scene run without a display or a
        // sound device.
        engine->AddModule<NullRenderer>();
        engine->AddModule<Physics2DWorld>();
        engine->AddModule<AudioModule>(AudioOutput::NONE);
        UiModule::Get();
        RegisterScenes();
        GameObject* ext = GameObject::Create(Extensions::ObjectName);
        ext->AddComponent<Extensions>();
        // Created before the creator scene is loaded, so it has to be kept across that load.
        DontDestroyOnLoad(ext);
        LargestHill largest = FindLargestPlayedHill();
        // Switched off before the venue is stored, so the creator opens a copy without terrain.
        largest.venue.terrain.enabled = 0;
        const int hid = largest.venue.HID_to_play;
        const int cid = HillLoaderXml::AddComplex(largest.venue, DataModel::HillType::CREATOR);
        GameModeManager::StartGame(GameMode::CREATOR_MODE, DataModel::HillType::CREATOR, cid, hid);
        SceneManager::LoadScene(ScenesNumeration::CreatorScene);
        // Waits at most 600 frames. The controller is checked first because cur_view is static and
        // could hold a value before the scene exists.
        ready = engine->RunUntil([] { return Controller() && HillCreatorManager::cur_view == HCView::HILL; }, 600);
        for (int i = 0; ready && i < 5; ++i) engine->RunFrame();
    }
    // The engine goes first, while the store its objects may use is still open. The store stops
    // being current before it is freed, and the folder is removed once nothing has it open.
    ~CreatorOnLargestHill() {
        engine.reset();
        Store::SetCurrent(nullptr);
        store.reset();
        ResetProcessState();
        std::filesystem::remove_all(folder);
    }
    // Looks the manager up by name on each call, so no pointer is kept across a scene change; null
    // while the creator object does not exist.
    static HillCreatorManager* Controller() {
        GameObject* creator = GameObject::Find(HillCreatorObjectName);
        return creator ? creator->GetComponent<HillCreatorManager>() : nullptr;
    }

    std::filesystem::path folder;
    std::unique_ptr<Store> store;
    std::unique_ptr<Engine> engine;
    // False when the hill view did not appear within the frame limit; the benchmarks then report
    // an error instead of a figure.
    bool ready = false;
};

void BM_CreatorLiveViewRebuild(benchmark::State& state) {
    CreatorOnLargestHill creator;
    if (!creator.ready) {
        state.SkipWithError("the creator scene did not open on the hill");
        return;
    }
    // Controller() needs no null check here, since ready is true only after it was found.
    for (auto _ : state) {
        CreatorOnLargestHill::Controller()->RefreshHillView(false, true, false);
        creator.engine->RunFrame();
    }
}
// Each repetition calls the function anew and so opens a fresh creator; only the aggregates are
// printed.
BENCHMARK(BM_CreatorLiveViewRebuild)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_CreatorSimulateAndSave(benchmark::State& state) {
    CreatorOnLargestHill creator;
    GameObject* button = GameObject::Find(HillCreatorManager::SimulateButtonName);
    if (!creator.ready || !button) {
        state.SkipWithError("the creator scene did not open on the hill with its simulate button");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Makes the stored results outdated, off the clock. Otherwise the end condition below
        // could hold before the simulation has run.
        HillOpened::current_hill_mutable()->simulation_data.hash = "stale";
        CreatorOnLargestHill::Controller()->CheckHashes();
        state.ResumeTiming();
        // Runs the button's listeners directly, without a simulated touch.
        button->GetComponent<Button>()->onClick.Invoke();
        // The view alone is not enough to wait for, as it is already HILL before the press; the
        // saved results must be valid too. The limit is 72,000 frames.
        const bool saved = creator.engine->RunUntil(
            [] {
                const HillData* hill = HillOpened::current_hill();
                return HillCreatorManager::cur_view == HCView::HILL && hill && hill->HasValidSimulationData();
            },
            60 * 1200);
        if (!saved) state.SkipWithError("the simulation did not end with saved results");
    }
}
// One iteration per repetition, so each of the three figures is a single complete save in a newly
// opened creator.
BENCHMARK(BM_CreatorSimulateAndSave)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
