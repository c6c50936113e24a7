/*
 * Turns a script's text into a list of steps and plays them against the running game, one look per
 * frame. Parse hands each line to ParseStep, which finds the step's word in a table, reads its
 * numbers and then the rest by kind. Frame asks Play whether the current step is done; when it is,
 * the next step begins on the following call with its clock and counters reset. A failure at any
 * point fills the problem text, and from then on Frame does nothing but return false.
 */
#include "app/input_script.h"

#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/system_events.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace {

using Kind = InputScript::Kind;
using SystemEvents::FingerAction;

// A share of the window's height.
constexpr float LongestSteerStep = 0.006f;

// The count covers the numbers right after the word. For `every` that is the seconds alone; its
// gesture's numbers are read by a nested ParseStep.
struct Form {
    Kind kind;
    size_t numbers;
};

const std::map<std::string, Form, std::less<>>& Forms() {
    // The transparent std::less<> lets ParseStep look up a string_view without building a string.
    static const std::map<std::string, Form, std::less<>> forms = {
        {"wait", {Kind::WAIT, 1}},
        {"wait-text", {Kind::WAIT_TEXT, 0}},
        {"wait-scene", {Kind::WAIT_SCENE, 0}},
        {"tap", {Kind::TAP, 2}},
        {"two-finger-tap", {Kind::TWO_FINGER_TAP, 4}},
        {"finger-down", {Kind::FINGER_DOWN, 3}},
        {"finger-up", {Kind::FINGER_UP, 1}},
        {"steer", {Kind::STEER, 2}},
        {"click", {Kind::CLICK, 2}},
        {"every", {Kind::EVERY, 1}},
        {"screenshot", {Kind::SCREENSHOT, 0}},
        {"quit", {Kind::QUIT, 0}},
    };
    return forms;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The next word of `rest`, taken off it.
std::string_view NextWord(std::string_view& rest) {
    rest = Trimmed(rest);
    // Without a blank the search gives npos, which remove_prefix must not get; the last word then
    // ends at the text's end.
    const size_t end = std::min(rest.find_first_of(" \t"), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

// One line's step, or an error text.
std::string ParseStep(std::string_view line, InputScript::Step& step) {
    // On an error the step may be left half filled; Parse drops it with the whole script.
    std::string_view rest = line;
    const std::string_view word = NextWord(rest);
    const auto form = Forms().find(word);
    if (form == Forms().end()) return "unknown step \"" + std::string(word) + "\"";
    step.kind = form->second.kind;
    for (size_t i = 0; i < form->second.numbers; ++i) {
        const std::optional<float> number = ParseFloat(NextWord(rest));
        if (!number) return std::string(word) + " needs " + FormatInt(int64_t(form->second.numbers)) + " numbers";
        step.numbers.push_back(*number);
    }
    rest = Trimmed(rest);
    switch (step.kind) {
    case Kind::WAIT_TEXT:
    case Kind::WAIT_SCENE:
    // All that is left of the line is the text, inner blanks included and quotes not removed.
    case Kind::SCREENSHOT: step.text = rest; return step.text.empty() ? std::string(word) + " needs a text" : "";
    case Kind::STEER:
        // `steer 0 0.2 ^ until Done` gives the numbers 0 and 0.2, the arrow "^" and the text
        // "Done". The arrow is a single word, the text may be several.
        step.arrow = NextWord(rest);
        if (step.arrow.empty() || NextWord(rest) != "until" || Trimmed(rest).empty())
            return "steer needs: ID SPEED ARROW until TEXT";
        step.text = Trimmed(rest);
        return "";
    case Kind::EVERY: {
        // The first colon ends the awaited text, so that text cannot hold one. Its place is looked
        // up again below because taking off "until" shifts the offsets.
        const size_t colon = rest.find(':');
        if (NextWord(rest) != "until" || colon == std::string_view::npos) return "every needs: until TEXT: STEP";
        step.text = Trimmed(rest.substr(0, rest.find(':')));
        InputScript::Step repeated;
        const std::string problem = ParseStep(rest.substr(rest.find(':') + 1), repeated);
        if (!problem.empty()) return problem;
        if (repeated.kind != Kind::TAP && repeated.kind != Kind::TWO_FINGER_TAP && repeated.kind != Kind::CLICK)
            return "every repeats a tap, a two-finger tap or a click";
        if (step.text.empty() || step.numbers[0] <= 0) return "every needs seconds above 0 and a text";
        step.repeated = repeated.kind;
        // `every 2 until Done: tap 0.5 0.5` ends up with the numbers 2, 0.5, 0.5: the seconds
        // first, then the positions that Play hands to Gesture.
        step.numbers.insert(step.numbers.end(), repeated.numbers.begin(), repeated.numbers.end());
        return "";
    }
    default: return rest.empty() ? "" : std::string(word) + " has more than it takes";
    }
}

// A text on screen: its object and every holder above it in the scene, unscaled to nothing.
bool Shown(const GameObject& object) {
    // Each level is tested by itself, so one holder shrunk to nearly nothing in width or height
    // hides all below it. A mirrored, negative scale still counts as shown.
    for (const Transform* at = &object.transform; at; at = at->Parent())
        if (std::abs(at->LocalScale().x) < 0.01f || std::abs(at->LocalScale().y) < 0.01f) return false;
    return true;
}

// Upright or turned over, when the text `arrow` is shown: the turns of its object and its holders.
std::optional<bool> ArrowUpright(const std::string& arrow) {
    for (const Text* text : GameObject::FindObjectsOfType<Text>()) {
        // The whole text must match here, while TextShown is content with a part of it. The first
        // shown match decides.
        if (text->GetText() != arrow || !Shown(text->GetGameObject())) continue;
        float turn = 0;
        for (const Transform* at = &text->GetGameObject().transform; at; at = at->Parent())
            turn += at->LocalEulerAngles().z;
        // The remainder folds the sum into -180 to 180: turns of 350 and 20 add up to 370, which
        // becomes 10 and is upright, while 180 stays 180 and is turned over.
        return std::abs(std::remainder(turn, 360.0f)) < 90;
    }
    return std::nullopt;
}

bool TextShown(const std::string& wanted) {
    for (const Text* text : GameObject::FindObjectsOfType<Text>())
        if (text->GetText().find(wanted) != std::string::npos && Shown(text->GetGameObject())) return true;
    return false;
}

std::string Limit() { return FormatInt(static_cast<int64_t>(InputScript::WaitLimitSeconds)) + " s"; }

bool Finger(FingerAction action, int id, float x, float y) { return SystemEvents::PushFinger(action, id, x, y); }

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string& problem) {
    InputScript script;
    problem.clear();
    int number = 0;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and comments count too, so a reported number is the line's place in the
        // file.
        ++number;
        const std::string_view content = Trimmed(line);
        if (content.empty() || content.front() == '#') continue;
        Step step;
        step.line = number;
        if (std::string why = ParseStep(content, step); !why.empty()) {
            problem = "line " + FormatInt(number) + ": " + why;
            // One bad line empties the script, so a run does not start on the steps before it.
            return {};
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

InputScript InputScript::Read(const std::string& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = file + " cannot be read";
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    InputScript script = Parse(text.str(), problem);
    if (!problem.empty()) problem = file + " " + problem;
    return script;
}

bool InputScript::Frame() {
    if (!problem.empty()) return false;
    // A script played to its end without `quit` lets the game run on.
    if (current >= steps.size()) return true;
    const double now = Time::RealtimeSinceStartup();
    // A negative start marks a step not yet begun; its clock starts on its first frame, not when
    // the step before it ended.
    if (stepStart < 0) stepStart = now;
    const Step& step = steps[current];
    // False from Play means either not done yet or failed; the problem text tells the two apart.
    if (!Play(step, now - stepStart, stepFrame++)) return problem.empty();
    ++current;
    stepFrame = 0;
    stepStart = -1;
    repeatStart = -1;
    repeatFrame = -1;
    return problem.empty() && step.kind != Kind::QUIT;
}

// Returns false so that Play can pass it on as "not done". The reason may be the problem text
// itself: the new text is complete before it is assigned.
bool InputScript::Fail(const Step& step, const std::string& why) {
    problem = "line " + FormatInt(step.line) + ": " + why;
    return false;
}

// The frames of a tap, a two-finger tap or a click from `at` on; true once it is over.
bool InputScript::Gesture(Kind kind, const std::vector<float>& at, int frame) {
    // Frame 0 presses and frame 1 lifts, so the game gets a frame between the two.
    if (frame > 1) return true;
    const FingerAction action = frame == 0 ? FingerAction::DOWN : FingerAction::UP;
    bool pushed = true;
    if (kind == Kind::CLICK) {
        pushed = SystemEvents::PushMouseButton(frame == 0, at[0], at[1]);
    } else {
        pushed = Finger(action, 0, at[0], at[1]);
        // The second finger's event comes first in the condition, so it is sent even when the
        // first one's failed.
        if (kind == Kind::TWO_FINGER_TAP) pushed = Finger(action, 1, at[2], at[3]) && pushed;
    }
    if (!pushed) problem = "no window takes the events";
    return frame == 1;
}

// One frame of `step`, `elapsed` seconds and `frame` frames after it began; true once it is done.
bool InputScript::Play(const Step& step, double elapsed, int frame) {
    const std::vector<float>& n = step.numbers;
    const bool overdue = elapsed > WaitLimitSeconds;
    const auto pushed = [&](bool ok) { return ok || Fail(step, "no window takes the events"); };
    switch (step.kind) {
    case Kind::WAIT: return elapsed >= n[0];
    case Kind::WAIT_TEXT:
        // Looked for before the limit is tested, so a text that appears during one very long frame
        // still counts.
        if (TextShown(step.text)) return true;
        return overdue ? Fail(step, "\"" + step.text + "\" was not shown within " + Limit()) : false;
    case Kind::WAIT_SCENE:
        if (SceneManager::GetActiveScene().Name() == step.text) return true;
        return overdue ? Fail(step, "the scene " + step.text + " did not open within " + Limit()) : false;
    case Kind::TAP:
    case Kind::TWO_FINGER_TAP:
    case Kind::CLICK: {
        const bool done = Gesture(step.kind, n, frame);
        return problem.empty() ? done : Fail(step, problem);
    }
    case Kind::FINGER_DOWN:
        // Remembered because STEER moves the finger on from here and FINGER_UP lifts it at its
        // last place.
        fingers[int(n[0])] = {n[1], n[2]};
        return pushed(Finger(FingerAction::DOWN, int(n[0]), n[1], n[2]));
    case Kind::FINGER_UP: {
        // Where it is: a lift elsewhere would first draw the finger there.
        const std::array<float, 2> at = fingers[int(n[0])];
        return pushed(Finger(FingerAction::UP, int(n[0]), at[0], at[1]));
    }
    case Kind::STEER: {
        if (TextShown(step.text)) return true;
        if (overdue) return Fail(step, "\"" + step.text + "\" was not shown within " + Limit());
        const std::optional<bool> upright = ArrowUpright(step.arrow);
        // While the arrow is not on screen the finger rests where it is, and the time limit runs
        // on.
        if (!upright) return false;
        // Never farther than a small step between two looks at the screen, however long the frame.
        const float travel = std::min(n[1] * Time::UnscaledDeltaTime(), LongestSteerStep);
        std::array<float, 2>& at = fingers[int(n[0])];
        // Shares grow downwards, so up is a smaller value. At speed 0.3 a frame of 1/60 s moves
        // 0.005; one of 0.1 s would move 0.03 and is held to 0.006.
        at[1] += *upright ? -travel : travel;
        // The result can be dropped: a failed push has already set the problem, which Frame
        // checks.
        pushed(Finger(FingerAction::MOVE, int(n[0]), at[0], at[1]));
        return false;
    }
    case Kind::EVERY: {
        // The text is looked for between gestures, so its appearance does not end the step with a
        // finger still pressed.
        if (repeatFrame < 0 && TextShown(step.text)) return true;
        if (overdue) return Fail(step, "\"" + step.text + "\" was not shown within " + Limit());
        const double now = Time::RealtimeSinceStartup();
        // The first gesture begins at once, later ones by the time since the last one began, not
        // since it ended. One still under way is finished first.
        if (repeatFrame < 0 && (repeatStart < 0 || now - repeatStart >= n[0])) {
            repeatStart = now;
            repeatFrame = 0;
        }
        if (repeatFrame < 0) return false;
        const std::vector<float> at(n.begin() + 1, n.end());
        const bool done = Gesture(step.repeated, at, repeatFrame++);
        if (!problem.empty()) return Fail(step, problem);
        if (done) repeatFrame = -1;
        return false;
    }
    case Kind::SCREENSHOT:
        return (Renderer::Current() && Renderer::Current()->Screenshot(step.text)) ||
               Fail(step, "cannot write the screenshot " + step.text);
    // Play reports the step as done, and Frame then returns false for its kind; the empty problem
    // tells this end from a failure.
    case Kind::QUIT: Application::Quit(); return true;
    }
    return true;
}
