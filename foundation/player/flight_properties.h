// FlightProperties: a jumper's flight silhouette: the editor's integer steps (stored) and the
// angles, spreads and ski values the animation uses, recomputed from them by Setup.
#pragma once

#include "engine/serial/json.h"

struct FlightProperties {
    static constexpr float propertiesMult = 3.5f;
    // Hands-motion range of the animation by hands stability 0..3.
    static constexpr float HandsMotionRanges[4] = {0.1f, 0.05f, 0.01f, 0.005f};

    int param_preset = 0;
    int param_legsAngle = -2;
    int param_spineAngle = 4;
    int param_handsAngle = 0;
    int param_skisAngle = 7;
    int param_legsSpread = 3;
    int param_handsSpread = 2;
    int param_handsStability = 1;
    int param_skisStability = 1;
    int param_skisBindings = 0;
    int param_skisLength = 0;
    int param_skiOffsetL = 5;
    int param_skiOffsetR = -5;
    float handsAngle = 0;
    float spineAngle = 0;
    float skiStability = 0;
    float skiBindings = 0.52f;
    float skiLength = 3.0f;
    float skiOffsetL = 0;
    float skiOffsetR = 0;
    int handsStability = 0;
    int skisStability = 0;

    // Not stored.
    float legsAngle = 5;
    float legsSpread = 20;
    float skisAngle = 10;
    float handsSpread = 5;
    bool isOldStyle = false;
    float HMrandomRange = 1;
    float HMlayerWeight = 1;

    void Setup();

    Json ToJson() const;
    static FlightProperties FromJson(const Json& json);
};
