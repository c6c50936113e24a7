// The layout service of the real game started headless: a pass after every scene load and one
// pass a quarter second after the window changes shape, which re-fits the dialog canvas.
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/process_state.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "foundation/scenes/scenes_numeration.h"
#include "ui/layout/orientation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

TEST(OrientationPass, RunsAfterEachSceneLoadAndOnceAfterARotation) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("skijump-orientation-" + std::to_string(std::random_device{}()));
    CommandLine options;
    options.dataDir = folder.string();
    options.headless = true;
    options.playerName = "ALEX TESTER";
    options.frames = 900;
    int playFrames = 0, atArrival = 0, beforeRotation = 0, afterRotation = 0;
    ASSERT_EQ(RunGame(options,
                      [&] {
                          // A first start plays the tutorial jump, after the three start-up scenes.
                          if (SceneManager::GetActiveScene().BuildIndex() != ScenesNumeration::PlayScene) return true;
                          Orientation* service = Orientation::Instance();
                          if (!service) return true;
                          ++playFrames;
                          if (playFrames == 5) atArrival = service->PassCount();
                          if (playFrames == 10) {
                              beforeRotation = service->PassCount();
                              Screen::SetSize(Screen::Height(), Screen::Width());
                          }
                          if (playFrames == 40) afterRotation = service->PassCount();
                          return playFrames < 40;
                      }),
              0);
    ResetProcessState();
    std::filesystem::remove_all(folder);
    // The service's own start, then the loads of scenes 1, 2 and the play scene.
    EXPECT_GE(atArrival, 4);
    EXPECT_EQ(afterRotation, beforeRotation + 1);
}

}  // namespace
