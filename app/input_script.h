// InputScript: a developer's scripted hand for the game in its real window (`skijump
// --input-script FILE`). Each line of the file is one step, played in order on the wall clock:
// touches and mouse clicks go into SDL's own event queue (engine/platform/system_events.h), so
// the game reads them as it reads a person's; waits read what the screen shows, as a person does.
// The end-to-end test of the real window plays the first start's tutorial jump with it.
//
//   # a comment                       wait SECONDS
//   wait-text TEXT                    until a text on screen holds TEXT
//   wait-scene NAME                   until the scene NAME is open ("HomeScene")
//   tap X Y                           finger 0 pressed, lifted on the next frame
//   two-finger-tap X1 Y1 X2 Y2        fingers 0 and 1 pressed together, lifted on the next frame
//   finger-down ID X Y / finger-up ID   a finger pressed, and lifted where it is
//   steer ID SPEED ARROW until TEXT   a held finger drawn the way the text ARROW on screen points
//                                     (up while upright, down while turned over) at SPEED shares
//                                     of the window's height a second, until a text holds TEXT
//   click X Y                         the left mouse button pressed and let go
//   every SECONDS until TEXT: STEP    the tap, two-finger tap or click STEP, again every SECONDS,
//                                     until a text on screen holds TEXT
//   screenshot FILE                   the frame drawn last, as a PNG
//   quit                              ends the game as its window's close button does
//
// X and Y are shares of the window from its top-left corner (0.5 0.5 is the middle). A wait
// that is not met within WaitLimitSeconds ends the run with a problem that names its line.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class InputScript {
public:
    static constexpr double WaitLimitSeconds = 60;

    enum class Kind {
        WAIT,
        WAIT_TEXT,
        WAIT_SCENE,
        TAP,
        TWO_FINGER_TAP,
        FINGER_DOWN,
        FINGER_UP,
        STEER,
        CLICK,
        EVERY,
        SCREENSHOT,
        QUIT
    };

    struct Step {
        Kind kind = Kind::WAIT;
        int line = 0;
        std::vector<float> numbers;  // the finger id first where the step has one, then positions, seconds
        std::string text;            // the awaited text or scene, the picture's file
        std::string arrow;           // what STEER follows
        Kind repeated = Kind::TAP;   // what EVERY repeats
    };

    // The steps of a script's text; on a line it cannot read, none and `problem` names the line.
    static InputScript Parse(std::string_view text, std::string& problem);
    // The same of a file; a file that cannot be read is a problem too.
    static InputScript Read(const std::string& file, std::string& problem);

    const std::vector<Step>& Steps() const { return steps; }

    // Plays the script on after a frame; false once it failed (see Problem) or quit.
    bool Frame();
    // Why the run ended early; empty while it went as written.
    const std::string& Problem() const { return problem; }

private:
    bool Play(const Step& step, double elapsed, int frame);
    bool Fail(const Step& step, const std::string& why);
    bool Gesture(Kind kind, const std::vector<float>& at, int frame);

    std::vector<Step> steps;
    size_t current = 0;
    int stepFrame = 0;
    double stepStart = -1;
    // EVERY: when the repeated gesture last began, and its own frame count.
    double repeatStart = -1;
    int repeatFrame = -1;
    std::string problem;
    // Where each finger the script pressed is now.
    std::map<int, std::array<float, 2>> fingers;
};
