// The player's touches through one jump, injected frame by frame: the tap that leaves the gate,
// both fingers pressed together at the take-off edge, a finger held and slid to keep a flying
// angle, and the landing taps. On the tutorial jump the cards that stop the time are answered as
// they ask: the take-off, the flying position, the landing tap. The tests and the headless
// competition tool each write a script with the timing they need and call Step once a frame; the
// script reads the game's clock, never the frame count, so it plays alike at any frame length.
#pragma once

#include "jumper/states/state.h"

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

class GameObject;
class ValuesMeter;

// What a script reads of the flight to time the landing.
struct Flight {
    State state = State::STATE_GATE;
    float height = 0;   // m above the landing slope
    float sinking = 0;  // m/s towards the slope since the previous frame
    float airTime = 0;  // s of game time since the jumper left the in-run
};

struct JumpScript {
    // Without the tap the gate countdown runs out.
    bool pushOff = true;
    float secondsAtGate = 0;  // game time from the first Step to the push-off tap
    // Both fingers press once the bounce point passes `takeOffAt` (x, m; at 60 frames a second,
    // moved by the travel of other frames) and lift on the next frame.
    bool takeOff = true;
    float takeOffAt = 0;
    // A finger held through the flight keeps this flying angle, until the landing is due.
    std::optional<float> steeredAngle = std::nullopt;
    // True from the frame the landing is due: the steering finger lifts and the landing taps come.
    std::function<bool(const Flight&)> landingDue = nullptr;
    // A second tap, 0.2 s after the first, lands on two legs.
    int landingTaps = 1;
    // Taps after touchdown, 0.6 s apart from 0.6 s on; the second skips to the end of the jump.
    int landedTaps = 0;
};

// A plain jump of a competition off a take-off edge at `edgeX` (m): the push-off after two seconds
// at the gate, the take-off 0.6 m before the edge, the angle held and the landing some 0.7 s
// before touchdown.
JumpScript CompetitionJump(float edgeX);

class JumpDriver {
public:
    explicit JumpDriver(JumpScript script) : script(std::move(script)) {}

    // Injects the touches for the coming frame, read from the jumper's body "SJRB".
    void Step(GameObject& body);
    // Every landing tap of the script has been given.
    bool Landed() const { return landingTapsDone == script.landingTaps; }
    // The tap on the ended jump that hands the turn back.
    static void HandBack();

private:
    // While the tutorial's card waits in frozen time, the touches it asks for; false once it runs.
    bool AnswerTutorial(GameObject& body);
    void TakeOffStep(State state, const ValuesMeter& meter);
    void FlightStep(GameObject& body, State state, float now);
    void LandedStep(State state, float now);

    JumpScript script;
    std::optional<double> startedAt;
    bool pushedOff = false;
    enum class TakeOff { WAITING, PRESSED, DONE } takeOff = TakeOff::WAITING;
    float lastHeight = 0;
    double lastHeightAt = 0;
    float sinking = 0;
    float airTime = 0;
    bool steering = false;
    glm::vec2 finger{0.0f};
    int landingTapsDone = 0;
    float lastLandingTap = -1;
    std::optional<float> landedAt;
    int landedTapsDone = 0;
    bool tutorialFingers = false;
    bool tutorialSteering = false;
    std::optional<double> tutorialLandingTapAt;
};
