// StateManager: the jumper's state machine and its landing type. SetState is the one place where a
// state change reaches the body, the sensor, gravity and the air forces, in a fixed order, and then,
// for the player's jumper, everything that follows the jump on screen and on the network (camera,
// sound, animation, weather, trails, HUD, match server), which hook in as state listeners. On the
// body "SJRB".
#pragma once

#include "engine/core/component.h"
#include "jumper/states/jumper_types.h"
#include "jumper/states/state.h"

#include <functional>
#include <vector>

class StateManager : public Component {
public:
    // Hears every change the player's jumper makes, after the body; `changed` is false when the
    // state was set again to the one it had; `forceUpload` asks the match upload to send it even
    // outside the player's turn.
    using StateListener = std::function<void(State state, bool changed, bool forceUpload)>;

    void Update() override;

    // Returns the transition check's verdict, also when `force` made the change happen anyway.
    bool SetState(State toSet, bool force = false, bool forceUploadStateToServer = false);
    void ResetState(bool forceUploadStateToServer = false);
    void SetAerodynamics(AerodynamicsType type);

    State GetCurrentState() const { return CurrentState; }
    bool HasFallen() const { return Landing == LandingType::FALL; }
    void SetLanding(LandingType landing) { Landing = landing; }
    void OverrideStateTime(float time) { state_time = time; }
    bool IsSliding() const { return StateIsSliding(CurrentState, state_time); }
    bool IsAbleToLand() const { return StateIsAbleToLand(CurrentState); }

    int AddStateListener(StateListener listener);
    void RemoveStateListener(int id);

    State CurrentState = State::STATE_GATE;
    LandingType Landing = LandingType::DSQ;
    AerodynamicsType aerodynamics = AerodynamicsType::PARTIAL;
    float state_time = 0;
    // A player's jumper outside the play scene (the profile preview) stays as it is.
    bool inPlayScene = true;

private:
    struct Listener {
        int id;
        StateListener listener;
    };
    std::vector<Listener> listeners;
    int nextListenerId = 1;
};
