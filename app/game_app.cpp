#include "app/game_app.h"

#include "app/scenes/register_scenes.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/scene_manager.h"

int RunGame(const CommandLine& options) {
    Log::SetEnabled(options.log);
    if (!options.dataDir.empty()) Paths::SetDataDir(options.dataDir);

    EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    Engine engine(engineOptions);

    RegisterScenes();
    SceneManager::LoadScene(0);

    int frames = 0;
    while (!engine.QuitRequested() && (options.frames < 0 || frames < options.frames)) {
        engine.RunFrame();
        ++frames;
    }
    return 0;
}
