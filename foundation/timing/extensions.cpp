/*
 * Builds delayed calls on engine coroutines and reads or writes small text files. The delay
 * methods start a coroutine on this component, which holds the action, or shares the caller's
 * list, until the wait ends. Only actions run by frame count have their errors caught here. The
 * file helpers throw std::runtime_error when they cannot open their source or target.
 */
#include "foundation/timing/extensions.h"

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"

#include <fstream>
#include <stdexcept>
#include <typeinfo>

namespace {

// The parts are joined as plain text with no separator added: path "/logs/" and name "a" append
// "/logs/a.txt" to the data folder, while "logs" would append "logsa.txt".
std::filesystem::path TextFile(std::string_view file_name, std::string_view path) {
    std::string name = std::string(file_name) + ".txt";
    if (path.empty()) return name;
    return std::filesystem::path(Paths::DataDir().string() + std::string(path) + name);
}

}  // namespace

RoutineHandle Extensions::ActionDelayed(Action act, float delayTime) {
    return StartCoroutine(ActionDelayedEnum(std::move(act), delayTime));
}

// The action is taken by value, so the coroutine keeps its own copy alive across the wait.
Routine Extensions::ActionDelayedEnum(Action act, float delayTime) {
    co_await WaitForSeconds(delayTime);
    act();
}

void Extensions::CancelAction(RoutineHandle handle) { StopCoroutine(handle); }

// Catches only what derives from std::exception; any other thrown type passes through to the
// caller.
void Extensions::RunCatching(const Action& act) {
    try {
        act();
    } catch (const std::exception& e) {
        Log::Error(std::string("ActionDelayedFrame error ") + typeid(e).name() + " : " + e.what() + " : " +
                   act.target_type().name());
    }
}

Routine Extensions::FramesRoutine(Action act, int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    RunCatching(act);
}

void Extensions::ActionDelayedFrame(Action act, int frames) {
    if (frames <= 0) {
        RunCatching(act);
        return;
    }
    StartCoroutine(FramesRoutine(std::move(act), frames));
}

Routine Extensions::EndOfFrameRoutine(std::shared_ptr<ActionList> acts) {
    co_await WaitForEndOfFrame();
    Canvas::ForceUpdateCanvases();
    // The size is read again on each turn and the action is copied out first, because a running
    // action may append to the list; that can reallocate the vector and would invalidate an
    // iterator or reference into it.
    for (size_t index = 0; index < acts->size(); ++index) {
        Action act = (*acts)[index];
        act();
    }
    Canvas::ForceUpdateCanvases();
}

Routine Extensions::ScrollRoutine(Ref<ScrollRect> sr, float position) {
    if (ScrollRect* view = sr.Get()) view->SetVerticalNormalizedPosition(position);
    co_await WaitForEndOfFrame();
    Canvas::ForceUpdateCanvases();
    // The view is looked up again after the wait and skipped when the reference gives null, so a
    // raw pointer is never held across frames.
    if (ScrollRect* view = sr.Get()) view->SetVerticalNormalizedPosition(position);
    Canvas::ForceUpdateCanvases();
}

void Extensions::ForceScroll(ScrollRect& sr, bool isTop) {
    float position = isTop ? 1.0f : 0.0f;
    sr.SetVerticalNormalizedPosition(position);
    StartCoroutine(ScrollRoutine(Ref<ScrollRect>(&sr), position));
}

void Extensions::DoAfterEndOfFrame(std::shared_ptr<ActionList> acts) {
    StartCoroutine(EndOfFrameRoutine(std::move(acts)));
}

void Extensions::WriteStringToFile(std::string_view text, std::string_view file_name, bool append,
                                   std::string_view path, bool newlineend) {
    Log::Warning("WRITE TO FILE! " + std::string(file_name));
    std::ofstream file(TextFile(file_name, path), append ? std::ios::app : std::ios::trunc);
    if (!file) throw std::runtime_error("cannot open " + TextFile(file_name, path).string());
    file << text;
    // Without the newline, a later append continues on the same line.
    if (newlineend) file << '\n';
    file.close();
    Log::Warning("WRITE TO FILE ENDED! " + std::string(file_name));
}

std::vector<std::string> Extensions::ReadFileToStringArray(std::string_view file_name, std::string_view path) {
    Log::Warning("READ FILE!");
    std::ifstream file(TextFile(file_name, path));
    if (!file) throw std::runtime_error("cannot open " + TextFile(file_name, path).string());
    std::vector<std::string> lines;
    // A closing newline adds no empty line here: "a\nb\n" gives two lines, where
    // ReadResourceFileToStringArray gives three.
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Extensions::ReadResourceFileToStringArray(std::string_view file_name, std::string_view path) {
    Log::Warning("READ FILE!");
    std::string resource = std::string(path) + std::string(file_name);
    std::optional<std::string> text = Resources::ReadText(resource);
    if (!text) throw std::runtime_error("no resource " + resource);
    std::vector<std::string> lines;
    std::string current;
    for (size_t i = 0; i < text->size(); ++i) {
        char c = (*text)[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            // Steps over the second half of a "\r\n" pair so that it counts as one break: "a\r\nb"
            // gives "a" and "b" with no empty line between them.
            if (c == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    // Added even when empty, so the result has at least one element: an empty resource gives one
    // empty line.
    lines.push_back(current);
    return lines;
}
