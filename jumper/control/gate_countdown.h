// Area jumper/control: the player's touches, the gate countdown and the attempt handed to the competition.
// GateCountdown: the ten seconds a player has at the gate. It counts down in real time (the game's
// time scale does not stretch it) and asks for the disqualification when it runs out. A plain
// class driven by the clock; the player's MovementControl runs it and shows its numbers on the HUD.
#pragma once

#include <optional>

class GateCountdown {
public:
    struct Tick {
        std::optional<int> shown;  // the number to show now, when it changed
        bool disqualify = false;
    };

    Tick Start(double realNow);
    void Stop() { running = false; }
    bool Running() const { return running; }
    Tick Update(double realNow);

private:
    bool running = false;
    double startedAt = 0;
    int lastShown = 0;
};
