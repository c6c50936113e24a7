#include "engine/core/routine.h"

#include "engine/core/time.h"

bool Routine::await_suspend(Handle parent) {
    // The child starts at once, as a started routine does; a child that ends without waiting
    // lets the parent go straight on.
    Handle child = Release();
    child.resume();
    if (child.promise().done) {
        std::exception_ptr failure = child.promise().failure;
        child.destroy();
        if (failure) parent.promise().failure = failure;
        return failure != nullptr;
    }
    parent.promise().child = child;
    parent.promise().wait = {RoutineWait::Kind::CHILD, 0, 0, {}};
    return true;
}

namespace routine_waits {
int64_t CurrentFrame() { return Time::FrameCount(); }
double CurrentGameTime() { return Time::GameTime(); }
double CurrentRealTime() { return Time::RealtimeSinceStartup(); }
}  // namespace routine_waits
