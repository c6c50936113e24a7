// PlaySceneVenue: venues built as the play scene builds the current game's venue, with the
// colliders, the in-run and slope models, the decorations, the terrain and the forest, in a
// headless engine over a settings store of its own. The hostile-venue table and the hill file's
// fuzz target build every venue that reads through it.
#pragma once

#include "hill/records/hill_complex_data.h"

#include <filesystem>
#include <memory>

class Engine;
class Store;

class PlaySceneVenue {
public:
    // Opens the play scene with the terrain, the forest and the full 3D models switched on, all
    // hills of a venue built and frames drawn, so that nothing of the build is left out.
    PlaySceneVenue();
    ~PlaySceneVenue();
    PlaySceneVenue(const PlaySceneVenue&) = delete;
    PlaySceneVenue& operator=(const PlaySceneVenue&) = delete;

    enum class Outcome { PLAYED, ERROR_DIALOG, NEITHER };
    // Stores `venue` as a built-in one, starts a training game on its hill to play, builds the
    // venue and runs a frame: a played hill, or the error path's dialog. The play scene is opened
    // again afterwards, which clears the venue away.
    Outcome Build(const HillComplexData& venue);

private:
    std::filesystem::path folder;
    std::unique_ptr<Store> store;
    std::unique_ptr<Engine> engine;
};
