#include "app/game_app.h"

#include "app/fader_drawer.h"
#include "app/process_state.h"
#include "app/scenes/register_scenes.h"
#include "engine/audio/audio_module.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "engine/ui/ui_module.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/server_config.h"
#include "foundation/startup/intro2.h"
#include "hill/store/lost_venues.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A window and the GLES renderer; a headless run that wants a screenshot draws into a hidden
// window on SDL's offscreen driver. False when no window with a GLES context could be had.
bool AddWindowAndRenderer(Engine& engine, bool hidden) {
    if (hidden) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions windowOptions;
    windowOptions.hidden = hidden;
    Window* window = engine.AddModule<Window>(windowOptions);
    if (!window->IsOpen()) return false;
    engine.AddModule<InputModule>();
    return engine.AddModule<GlRenderer>(*window)->Ready();
}

// Without a file the build defaults hold: no host, so nothing is ever sent. A file that is not
// taken says why on one line and leaves those defaults: the game plays offline.
void UseServerConfig(const std::string& file) {
    if (file.empty()) {
        GlobalVariables::SetServerConfig({});
        return;
    }
    ServerConfigReading reading = ReadServerConfig(file);
    if (!reading.problem.empty())
        std::fprintf(stderr, "skijump: --server-config %s; the game has no server and plays offline\n",
                     reading.problem.c_str());
    for (const std::string& member : reading.ignoredMembers)
        Log::Warning("--server-config: the member \"" + member + "\" is not known and is ignored");
    GlobalVariables::SetServerConfig(std::move(reading.config));
}

// What the player is told of the store: the problem of its opening or of the damage last mended,
// with the player's own venues it cost named; empty while all is well.
std::string StoreNews(const Store& store) {
    std::string news = store.Problem();
    if (news.empty() && !store.Persistent())
        news = "The settings cannot be saved in " + Paths::DataDir().string() + ". This run keeps them in memory only.";
    const std::vector<std::string> lost = LostOwnVenueNames(store.LostKeys());
    for (size_t i = 0; i < lost.size(); ++i) news += (i == 0 ? " Your venues lost to it: \"" : ", \"") + lost[i] + "\"";
    if (!lost.empty()) news += ".";
    return news;
}

int RunUntilEnd(const CommandLine& options, const std::function<bool()>& afterEachFrame) {
    Log::SetEnabled(options.log);
    UseServerConfig(options.serverConfig);
    // Refused before anything is made on disk: the picture would take the place of what is there.
    if (!options.screenshot.empty() && !Paths::IsReplaceableFile(options.screenshot)) {
        std::fprintf(stderr, "skijump: --screenshot %s is not a regular file; it is left as it is\n",
                     options.screenshot.c_str());
        return 1;
    }
    if (!options.dataDir.empty()) Paths::SetDataDir(options.dataDir);
    // Opened before the engine so that it outlives every object that reads it.
    std::unique_ptr<Store> store = Store::Open(Paths::DataDir());
    Store::SetCurrent(store.get());
    // One line, and in the game a dialog as well: the player may have lost values or be about to.
    // The run then ends in failure, so that a script starting the game hears of it too.
    std::string storeProblem = StoreNews(*store);
    std::string toldProblem = store->Problem();
    bool storeTroubled = !storeProblem.empty();
    if (storeTroubled) std::fprintf(stderr, "skijump: %s\n", storeProblem.c_str());
    Intro2::nameWhenAsked = options.playerName;

    EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    Engine engine(engineOptions);

    bool wantsPicture = !options.headless || !options.screenshot.empty();
    if (wantsPicture) {
        if (!AddWindowAndRenderer(engine, options.headless)) {
            std::fprintf(stderr, "skijump: cannot open a window with OpenGL ES 3\n");
            return 1;
        }
    } else {
        engine.AddModule<InputModule>();
        engine.AddModule<NullRenderer>();
    }

    // Made here, once, so that no module is added while the engine walks its modules.
    engine.AddModule<Physics2DWorld>();
    engine.AddModule<AudioModule>(options.headless && !options.sound ? AudioOutput::NONE : AudioOutput::DEVICE);
    UiModule::Get();
    InstallFaderDrawer();

    ManageLevel::commandLineLogging = options.log;
    int sceneListener =
        SceneManager::SceneLoaded().Add([](Scene& scene) { Log::Info("SCENE LOADED: " + scene.Name()); });

    int problemListener = -1;
    if (!storeProblem.empty() && !options.headless) {
        problemListener = SceneManager::SceneLoaded().Add([&storeProblem, &problemListener](Scene&) {
            Dialogs::ShowSimpleDialog(storeProblem, false);
            SceneManager::SceneLoaded().Remove(problemListener);
        });
    }

    RegisterScenes();
    SceneManager::LoadScene(0);

    const auto tellMended = [&](bool dialog) {
        if (store->Problem() == toldProblem) return;
        toldProblem = store->Problem();
        const std::string news = StoreNews(*store);
        std::fprintf(stderr, "skijump: %s\n", news.c_str());
        if (dialog) Dialogs::ShowSimpleDialog(news, false);
        storeTroubled = true;
    };
    FrameSchedule schedule = options.frameSchedule;
    int frames = 0;
    while (!engine.QuitRequested() && (options.frames < 0 || frames < options.frames)) {
        engine.SetFrameTime(schedule.Next());
        engine.RunFrame();
        ++frames;
        // Damage met after the opening is mended at once and told as the opening's is.
        if (store->DamageMet()) store->Save();
        tellMended(!options.headless);
        if (afterEachFrame && !afterEachFrame()) break;
    }
    SceneManager::SceneLoaded().Remove(sceneListener);
    SceneManager::SceneLoaded().Remove(problemListener);
    int exitCode = 0;
    if (!store->Save()) {
        // A store in memory only was announced at start-up.
        if (store->Persistent())
            std::fprintf(stderr, "skijump: cannot save the settings in %s\n", Paths::DataDir().c_str());
        exitCode = 1;
    }
    tellMended(false);
    if (storeTroubled) exitCode = 1;

    if (!options.screenshot.empty() && !Renderer::Current()->Screenshot(options.screenshot)) {
        std::fprintf(stderr, "skijump: cannot write the screenshot %s\n", options.screenshot.c_str());
        exitCode = 1;
    }
    return exitCode;
}

}  // namespace

int RunGame(const CommandLine& options, const std::function<bool()>& afterEachFrame) {
    int exitCode = RunUntilEnd(options, afterEachFrame);
    // After the engine and the store are gone, so that nothing they destroy writes a static again.
    ResetGameState();
    return exitCode;
}
