// Area presentation/weather: the play scene's snow and leaves, the ski trails and the wind flag.
// FlagController: the wind flag beside the in-run, 2 m below the gate: a pole with a cloth
// "flagcl" showing the hill's nation, turned and fluttered by the current wind. It is the shared
// flag template, which the hill builder makes for every built hill and places, dresses and
// starts through WindFlag; each frame its hill's main wind turns it.
#pragma once

#include "engine/core/object.h"
#include "hill/build/wind_flag.h"

#include <glm/vec3.hpp>

class Cloth;
class HillProperties;

class FlagController : public WindFlag {
public:
    static constexpr float FastSolver = 6000;
    static constexpr float SlowSolver = 60;

    // The pole with its cloth as the shared flag template's path names it.
    static void RegisterTemplate();

    void Awake() override;
    void Update() override;

    void SetObjectPosition() override;
    void DisableFlag() override;
    void SetFlag(int location) override;
    void ResetFlagPass() override;
    void StaticFlag() override;
    void SetFlagDirection(float WindStrength, float WindAngle);

    // The pole's local yaw for a wind angle: 180 - angle, 180 when the angle is not a number.
    static float PoleYaw(float windAngle);
    static glm::vec3 ConstantAcceleration(float windStrength);
    static glm::vec3 RandomAcceleration(float windStrength);

    Ref<GameObject> Pal;
    Ref<GameObject> Flag;
    Ref<Cloth> FlagCloth;
    // The hill the flag stands on, found when it is placed; its main wind turns the flag.
    Ref<HillProperties> hill;

private:
    static GameObject* MakePole(GameObject* parent);
};
