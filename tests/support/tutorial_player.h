// A learner who only reads the screen through the tutorial jump: each instruction card is answered
// with the touches it asks for (a tap at the gate, two fingers at the take-off, a finger slid the
// way the flight tip's arrow points, the landing tap), a moment after it shows and again every
// two seconds while it stays; the ended jump and the closing panel get a tap. Paced by the
// unscaled clock, as a person is, so it plays the same at any frame length; called once a frame
// while the play scene runs.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TutorialPlayer {
public:
    // One frame of touches; `onCard` hears each new card's text once it is fully shown.
    void Step(const std::function<void(const std::string&)>& onCard = {});

    // The cards in the order they showed.
    std::vector<std::string> cards;
    float minTimeScale = 1;
    float takeOffTimeScale = -1;

private:
    void Answer(const std::string& card, bool hidden);
    // True once `delay` seconds after the card showed, and again every retry gap after that.
    bool AnswerDue(double delay);
    void Steer();
    void Lift();

    double now = 0;
    double shownAt = 0;
    double lastAnswer = -1;
    std::optional<double> endedAt;
    bool endedTapped = false;
    bool fingersDown = false;
    bool steering = false;
    glm::vec2 finger{540, 1000};
};

// The instructions of the tutorial jump in order, ending with the closing panel.
extern const std::vector<std::string> TutorialInstructions;
