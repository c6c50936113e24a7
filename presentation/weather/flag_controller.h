// Area presentation/weather: the play scene's snow and leaves, the ski trails and the wind flag.
// FlagController: the wind flag beside the in-run, 2 m below the gate: a pole with a cloth
// "flagcl" showing the hill's nation, turned and fluttered by the current wind. The play scene's
// venue set-up makes one per built hill (Create); each frame the played hill's main wind turns it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/vec3.hpp>

class Cloth;
class HillProperties;

class FlagController : public Component {
public:
    static constexpr float FastSolver = 6000;
    static constexpr float SlowSolver = 60;

    // The flag of a built hill under "flag_parent" of its in-run, placed, dressed in the hill's
    // nation and started as RENDER_MODE asks.
    static FlagController* Create(HillProperties& hill);

    void Awake() override;
    void Update() override;

    void SetObjectPosition();
    void DisableFlag();
    void SetFlag(int location);
    void ResetFlagPass();
    void StaticFlag();
    void SetFlagDirection(float WindStrength, float WindAngle);

    // The pole's local yaw for a wind angle: 180 - angle, 180 when the angle is not a number.
    static float PoleYaw(float windAngle);
    static glm::vec3 ConstantAcceleration(float windStrength);
    static glm::vec3 RandomAcceleration(float windStrength);

    Ref<GameObject> Pal;
    Ref<GameObject> Flag;
    Ref<Cloth> FlagCloth;
    Ref<HillProperties> hill;

private:
    static GameObject* MakePole(GameObject* parent);
};
