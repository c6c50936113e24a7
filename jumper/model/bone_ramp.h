// BoneRamp: the timed linear ramps that pose the jumper's model: a value written every frame from
// its start to its end over a duration, then the end value. The animation, the bones animator
// and the fall run theirs as routines of their own components. Also the small bone lookups and
// writes they share.
#pragma once

#include "engine/core/routine.h"

#include <functional>
#include <string_view>

class GameObject;

namespace BoneRamp {

// Writes `write(t)` with t from 0 to 1 over `duration` seconds of frame time, one write a frame,
// then `write(1)` and `onEnd`. A duration of 0 (an instant change) writes 1 at once.
Routine Run(std::function<void(float t)> write, float duration, std::function<void()> onEnd = nullptr);

// The linear value between `start` and `end` at t.
inline float Lerp(float start, float end, float t) { return start + (end - start) * t; }

// A bone's local Euler angle about one axis as the ramps read it: above 180 taken minus 360.
inline float SignedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// The object at `path` under `object`'s parent (beside it), or none.
GameObject* Beside(const GameObject& object, std::string_view path);
// The first object named `name` below `from` (depth first, inactive ones included), or none.
GameObject* FindBelow(const GameObject& from, std::string_view name);

// One axis (0 x, 1 y, 2 z) of an object's local Euler angles, 0..360.
float LocalEulerAxis(const GameObject& object, int axis);
// Sets one axis of an object's local Euler angles, keeping the others.
void SetLocalEulerAxis(GameObject& object, int axis, float degrees);

}  // namespace BoneRamp
