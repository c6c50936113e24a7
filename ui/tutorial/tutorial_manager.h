// TutorialManager: the first jump's instructions on "TutorialManagerHolder". At each step of the
// tutorial jump it shows what to do next and freezes the game time until the player does it: tap
// to start, the take-off swipe, the flying position (then a short slow motion), the landing tap;
// on the attempt after the landing a closing panel ends the tutorial. It watches the player's
// jumper for those steps itself and opens the jumper control's tutorial gates as it goes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "jumper/states/state.h"

#include <string>

class MovementControl;
class Text;
class TipControllerFlight;
class UiAnimator;
class ValuesMeter;

class TutorialManager : public Component {
public:
    static constexpr const char* ObjectName = "TutorialManagerHolder";
    static constexpr float stop_time = 0.0001f;
    // The take-off card's instruction; the take-off tip says it too as it first shows.
    static constexpr const char* TakeOffText = "FAST SWIPE UP TO TAKE-OFF (OR TWO FINGERS TAP)";
    // The closing card names where the tutorial jump can be played again: MORE, then TUTORIAL.
    static constexpr const char* SummaryText = "GOOD LUCK! REPLAY THE TUTORIAL IN \"MORE\"";

    static TutorialManager* Find();

    void Awake() override;
    void Update() override;

    // The player's jumper control to watch and gate; set once the jumper is made.
    void SetJumper(MovementControl& control);
    // Each new attempt of the player: the next instruction, or the closing panel after the landing.
    void AttemptStarted();
    // The jumper left the gate.
    void PushedOff();
    // The jumper's state changed (the take-off, the flight, the landing tap).
    void JumperStateChanged(State state);

    void PlayTutorial(State curr_state, int stage, float delayTime);
    void PlaySummary();
    void HideTutorial();
    void Continue(bool startSlow);
    void Stop();
    bool IsTutorialEnded() const;
    void DisableTutorial();
    void Refresh();
    static void TimeScaleSet(float scale);

    State TutorialState = State::STATE_GATE;
    bool paused = false;
    bool SummaryShown() const { return summaryShown; }
    std::string DescText() const;

private:
    void PlayTutorialFunction(State s, int stage);
    void Show(const char* animatorState, const char* text, float size);
    void FlightFrame();
    // The tutorial's own pause and the jumper's, together.
    void Pause(bool on);
    ValuesMeter* Meter() const;
    Routine SlowMotion();
    Routine EaseTimeScale(float to, float duration);

    Ref<GameObject> Tips;
    Ref<MovementControl> MVC;
    Text* desc = nullptr;
    UiAnimator* animator = nullptr;
    TipControllerFlight* flightTip = nullptr;
    bool landingAllowed = false;
    // The tutorial jump is on: read from the stored flag at each attempt's start.
    bool running = false;
    bool summaryShown = false;
    bool leaving = false;
};
