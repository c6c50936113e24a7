// The whole game run headless for a test, as the player starts it: a fresh data folder removed
// afterwards, and the touches of one jump on the played hill from the gate to the landing. The
// play-scene camera tests film their jumps through it.
#pragma once

#include "app/command_line.h"
#include "app/scripted/jump_driver.h"
#include "presentation/cameras/camera_presets.h"

#include <filesystem>

class PlayedGame {
public:
    // A run of at most `seconds` of game time at 60 frames a second.
    explicit PlayedGame(int seconds);
    ~PlayedGame();
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    CommandLine options;

    // Leaves the gate after two seconds, takes off just before the end of the take-off table and
    // lands once `landingDue` says so (by default when the slope is less than 3 m below).
    static JumpScript GateToLanding(std::function<bool(const Flight&)> landingDue = nullptr);
    // Makes the run start from a stored data folder: a first start is played for ten seconds, its
    // tutorial jump left at the gate, so that the run's start opens the tutorial jump again with
    // what the test stores in the folder meanwhile.
    void PlayFirstStart();
    // After a first start, the theme and the orientation a player stores on the settings screen
    // ("DARK MODE", "ROTATION").
    void StoreLook(bool dark, bool landscape);
    const std::filesystem::path& Folder() const { return folder; }

    // The play-scene camera a player chose before, kept in `dataFolder` as the game keeps it.
    static void StoreChosenCamera(const std::filesystem::path& dataFolder, CameraPreset chosen);

private:
    std::filesystem::path folder;
};
