// PostureProperties: a jumper's body shape: the editor's thickness and length steps (stored)
// and the scale factors of the body parts computed from them. It only changes the look.
#pragma once

#include "engine/serial/json.h"
#include "hill/records/vector3_s.h"

struct PostureProperties {
    static constexpr float ThicknessStep = 0.1f;
    static constexpr float LengthStep = 0.05f;

    int param_preset = 0;
    int param_headThic = 0;
    int param_torsoThic = 0;
    int param_armsThic = 0;
    int param_handsThic = 0;
    int param_calvesThic = 0;
    int param_thighsThic = 0;
    int param_bootsThic = 0;
    int param_skisThic = 0;
    int param_bodyLength = 0;
    int param_armsLength = 0;
    int param_legsLength = 0;

    // Not stored: the default part scales, the same for every profile.
    Vector3S head{4, 4, 4};
    Vector3S torso{8, 2.75f, 4};
    Vector3S arms{8, 2, 2};
    Vector3S hands{2, 2, 2};
    Vector3S thighs{6, 2.5f, 2.5f};
    Vector3S calves{5.5f, 2, 2};
    Vector3S boots{2, 2, 2};
    Vector3S skis{3, 0.1f, 0.1f};
    Vector3S bodyLengthScale{1, 1, 1};
    Vector3S armsLengthScale{1, 1, 1};
    Vector3S legsLengthScale{1, 1, 1};

    float headThic = 1;
    float torsoThic = 1;
    float armsThic = 1;
    float handsThic = 1;
    float calvesThic = 1;
    float thighsThic = 1;
    float bootsThic = 1;
    float skisThic = 1;
    float bodyLength = 1;
    float armsLength = 1;
    float legsLength = 1;

    PostureProperties() { Setup(); }
    void Setup();

    Json ToJson() const;
    static PostureProperties FromJson(const Json& json);
};
