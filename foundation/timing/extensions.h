// Extensions: the one shared service for work that must wait: an action after some seconds of
// game time, after some frames, or at the end of the frame. It sits on the persistent object
// "ExtensionObject", so a delayed action still fires after a scene change that happened while
// it waited. It also holds the small text-file helpers of the developer tools and the loaders.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ScrollRect;

class Extensions : public Component {
public:
    static constexpr const char* ObjectName = "ExtensionObject";
    using Action = std::function<void()>;
    using ActionList = std::vector<Action>;

    // Runs `act` once `delayTime` seconds of game time have passed (it stands still at time scale
    // 0), on a later frame, never within the call. The handle cancels it.
    RoutineHandle ActionDelayed(Action act, float delayTime);
    // The same wait, not started: the caller starts it on this component.
    static Routine ActionDelayedEnum(Action act, float delayTime);
    // The action of a pending wait never runs; a finished wait's handle has no effect.
    void CancelAction(RoutineHandle handle);
    // Runs `act` `frames` frames later, or within the call for 0 or less. An error it raises is
    // logged ("ActionDelayedFrame error ...") and goes no further.
    void ActionDelayedFrame(Action act, int frames = 1);
    // Runs the list at the end of this frame, in order, with the UI layout brought up to date
    // before and after; actions the list gains while it runs run too. The caller's list itself is
    // run, not a copy.
    void DoAfterEndOfFrame(std::shared_ptr<ActionList> acts);
    // Scrolls the view to its top or bottom now and again at the end of the frame, so it lands on
    // its end even when its content grew during the frame.
    void ForceScroll(ScrollRect& sr, bool isTop);

    // The file is file_name + ".txt" in the working folder, or under the data folder + path.
    static void WriteStringToFile(std::string_view text, std::string_view file_name = "MyFile", bool append = false,
                                  std::string_view path = "", bool newlineend = true);
    static std::vector<std::string> ReadFileToStringArray(std::string_view file_name = "MyFile",
                                                          std::string_view path = "");
    // The lines of the text resource path + file_name, split at "\r\n", "\r" and "\n" with empty
    // pieces kept; throws std::runtime_error when the resource does not exist.
    static std::vector<std::string> ReadResourceFileToStringArray(std::string_view file_name = "MyFile",
                                                                  std::string_view path = "");

private:
    static Routine FramesRoutine(Action act, int frames);
    static Routine EndOfFrameRoutine(std::shared_ptr<ActionList> acts);
    static Routine ScrollRoutine(Ref<ScrollRect> sr, float position);
    static void RunCatching(const Action& act);
};
