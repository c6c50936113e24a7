// GameSettings: the wind panel of the levels screen and the hill creator, where the player picks
// the wind of training jumps and of creator test jumps: a direction out of 16 and a strength of
// 0.1..2.5 m/s, kept in the settings store per mode. The play-scene start reads them.
#pragma once

#include "engine/core/component.h"

#include <array>
#include <functional>
#include <string>

class GameSettings : public Component {
public:
    static constexpr float angleStep = 22.5f;
    // Index 0 is 135 degrees, going clockwise.
    static constexpr std::array<float, 16> angleValues = {
        angleStep * 6,  angleStep * 5,  angleStep * 4,  angleStep * 3,  angleStep * 2,  angleStep * 1,
        angleStep * 0,  angleStep * 15, angleStep * 14, angleStep * 13, angleStep * 12, angleStep * 11,
        angleStep * 10, angleStep * 9,  angleStep * 8,  angleStep * 7};
    static constexpr float MaximumStrength = 2.5f;
    static constexpr float MinimumStrength = 0.1f;

    // A step of either stepper sounds, higher up than down; installed by the app.
    static inline std::function<void(bool up)> stepSound;
    static void Reset() { stepSound = nullptr; }

    float windStrength = 2.5f;
    float windAngle = 0;
    int iterator = 1;

    void Awake() override;
    void Start() override;

    void SwitchWindStrength(bool IsUp);
    void SwitchWindDirection(bool IsUp);
    void Refresh() { SetTextAndArrow(); }
    float GetSettingsWindStregth();
    float GetSettingsWindAngle();
    static float GetWindAngle(int index);
    // "TRAINING" on the levels screen, "CREATORTEST" elsewhere.
    static std::string Prefix();

private:
    void LoadWindProp();
    void SaveWindProp();
    void SetDefaultProp();
    void SetTextAndArrow();
};
