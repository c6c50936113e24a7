// The home menu's cost: building its screens from nothing (objects, widgets, the first frame's
// start-up and layout), target under 20 ms; and one headless frame of the built menu (input,
// layout, draw lists), target under 1 ms.
#include "ui/home/home_menu.h"
#include "bench/scratch_folder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/store/store.h"
#include "engine/ui/ui_module.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

struct HeadlessMenu {
    // The menu reads and writes its open tab and page in the settings store.
    ScratchStore store{"home"};
    Engine engine;
    HeadlessMenu() {
        engine.AddModule<InputModule>();
        UiModule::Get();
        Screen::SetSize(1080, 1920);
    }
};

void BM_HomeMenuBuild(benchmark::State& state) {
    HeadlessMenu world;
    for (auto _ : state) {
        GameObject* menu = HomeMenu::Build();
        world.engine.RunFrame();
        state.PauseTiming();
        Destroy(menu);
        world.engine.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HomeMenuBuild)->Unit(benchmark::kMillisecond);

void BM_HomeMenuFrame(benchmark::State& state) {
    HeadlessMenu world;
    HomeMenu::Build();
    world.engine.RunFrames(3);
    for (auto _ : state) world.engine.RunFrame();
}
BENCHMARK(BM_HomeMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
