// MRMToolManager: the shaper brush's panel and its two values, on the shaper panel. `val` is the
// height step in metres that every cube in reach gets in each frame the left button is held (0
// flattens the cubes back to offset 0), `rad` the brush radius in metres. Both are shared by the
// brush and stored in the settings, so they outlast the scene and the run.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <string>
#include <string_view>

class InputField;
class GameObject;

class MRMToolManager : public Component {
public:
    static constexpr const char* ValueKey = "MRMToolValue";
    static constexpr const char* RadiusKey = "MRMToolRadius";
    static constexpr float ValueMin = -10, ValueMax = 10;
    static constexpr float RadiusMin = 1, RadiusMax = 9999;
    static constexpr const char* DisplayPattern = "+0.00;-0.00;RESET";

    // Before the panel has started.
    static constexpr float Unstarted = 0.1f;
    static inline float val = Unstarted;
    static inline float rad = Unstarted;
    static inline Ref<InputField> valIFtxt;
    static inline Ref<InputField> radIFtxt;

    static float Val() { return val; }
    static float Rad() { return rad; }
    // Clamps, shows in the field and stores.
    static void Val(float value);
    static void Rad(float value);
    // 0 for a text that is not a number.
    static float ConvertStrToFloat(std::string_view str);
    static std::string Shown(float value);

    // Wires the step row (child 0) and the radius row (child 1), then loads both values.
    void Start() override;

    static void Reset();

private:
    static void WireRow(GameObject& row, float plus, float minus, void (*set)(float), float (*get)(),
                        Ref<InputField>& field);
};
