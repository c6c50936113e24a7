// ScriptedCompetition: plays a competition through the real scenes as a player would, one frame at
// a time. In the first play scene (the first start's tutorial jump) it starts the caller's game;
// then it flies each of the player's attempts with the competition touch script and hands the turn
// back, presses the go-on button at a calm pace, and moves on from every results scene until the
// competition is finished. The competition tool, the tournament scene test and the tournament
// benchmark play their games through it; `Step` is their frame callback of RunGame.
#pragma once

#include "app/scripted/jump_driver.h"
#include "engine/core/object.h"
#include "foundation/games/game_loop.h"

#include <functional>
#include <optional>

class ScriptedCompetition {
public:
    struct Hooks {
        // Starts the game to play, in the first play scene.
        std::function<void()> start;
        // Each play-scene frame once the played hill stands; true holds the script for this frame.
        std::function<bool(GameLoop& loop)> watch = nullptr;
        // The player's jump has ended; false ends the run before the turn is handed back.
        std::function<bool()> attemptEnded = nullptr;
    };

    explicit ScriptedCompetition(Hooks hooks) : hooks(std::move(hooks)) {}

    // One frame of the script; false once the competition is finished or the run is to end.
    bool Step();
    bool Finished() const { return finished; }
    int Frames() const { return frame; }
    int Attempts() const { return attempts; }

private:
    bool PlayerAttemptStep(GameObject& body);
    // True at most once every calm press gap.
    bool PressDue();

    Hooks hooks;
    bool started = false;
    bool finished = false;
    bool handedBack = false;
    int frame = 0;
    int attempts = 0;
    std::optional<double> lastPress;
    Ref<GameLoop> tutorialLoop;
    std::optional<JumpDriver> driver;
};
