/*
 * Steps a value over frames as a coroutine, and finds or turns single bones for the ramps. Run
 * hands t to the caller's writer and waits a frame between writes; the Euler helpers work on one
 * axis at a time.
 */
#include "jumper/model/bone_ramp.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace BoneRamp {

Routine Run(std::function<void(float t)> write, float duration, std::function<void()> onEnd) {
    float elapsed = 0;
    // A 1 s ramp at 0.25 s a frame writes 0, 0.25, 0.5, 0.75 here and 1 below; a duration of 0
    // skips the loop, so nothing is divided by it.
    while (elapsed < duration) {
        write(std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await NextFrame{};
        elapsed += Time::DeltaTime();
    }
    write(1);
    if (onEnd) onEnd();
}

GameObject* Beside(const GameObject& object, std::string_view path) {
    return object.transform.Parent() ? object.transform.Parent()->Owner().FindChild(path) : nullptr;
}

GameObject* FindBelow(const GameObject& from, std::string_view name) {
    for (Transform* child : from.transform.Children()) {
        GameObject& object = child->Owner();
        if (object.Name() == name) return &object;
        if (GameObject* found = FindBelow(object, name)) return found;
    }
    return nullptr;
}

float LocalEulerAxis(const GameObject& object, int axis) {
    // fmod keeps the sign: -390 gives -30, which the next line turns into 330.
    float degrees = std::fmod(object.transform.LocalEulerAngles()[axis], 360.0f);
    return degrees < 0 ? degrees + 360 : degrees;
}

void SetLocalEulerAxis(GameObject& object, int axis, float degrees) {
    glm::vec3 euler = object.transform.LocalEulerAngles();
    euler[axis] = degrees;
    object.transform.SetLocalEulerAngles(euler);
}

}  // namespace BoneRamp
