// Opening the profile window on the player's own profile, headless: the window, the profile screen
// with its six sections and editors, the preview stage with the posed jumper model, and the first
// frame's start-up and layout. Target: under 30 ms.
#include "bench/scratch_folder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/store/store.h"
#include "engine/ui/ui_module.h"
#include "foundation/player/profile_loaded.h"
#include "profile/screen/profile_screen_template.h"
#include "ui/windows/custom_window.h"
#include "ui/windows/custom_window_empty_manager.h"
#include "ui/windows/custom_window_template.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

void BM_OpenProfileWindow(benchmark::State& state) {
    const auto folder = ScratchFolder("profile");
    std::unique_ptr<Store> store = Store::Open(folder);
    Store::SetCurrent(store.get());
    {
        Engine engine;
        engine.AddModule<InputModule>();
        UiModule::Get();
        Screen::SetSize(1080, 1920);
        RegisterWindowTemplates();
        ProfileScreenTemplate::Register();
        ProfileLoaded::CheckAndLoadDefaultProfile();
        for (auto _ : state) {
            CustomWindowEmptyManager* window = CustomWindowEmptyManager::OpenOwnProfile();
            engine.RunFrame();
            state.PauseTiming();
            Destroy(CustomWindow::Root(window->GetGameObject()));
            engine.RunFrames(2);
            state.ResumeTiming();
        }
    }
    Store::SetCurrent(nullptr);
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenProfileWindow)->Unit(benchmark::kMillisecond);

}  // namespace
