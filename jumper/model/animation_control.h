// Area jumper/model: what the jumper looks like.
// AnimationControl: turns the 2D jump into the pose of the 3D jumper, on the model's "Skin". The
// skeletal clips pose the body first; every late frame this writes the procedural layer over
// them: the spine's pitch from the flying angle and the profile's silhouette, the V of the skis
// with their waving, the spread of legs and arms, the skin's offsets. Each state change of the
// player's jumper ramps the pose (SetNarty3D). It also plays the fall (the tumble, the snow, the
// drag steps that stop the body) and resets the model before each attempt. It only reads the
// body; the drag steps of a fall come after the landing has been measured.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "jumper/model/fall_phases.h"
#include "jumper/states/state.h"

#include <glm/glm.hpp>

#include <array>
#include <random>
#include <string_view>
#include <vector>

class Animator;
class BodyController;
class FollowScriptSkin;
class MovementControl;
class ParticleSystem;
class SomeBonesAnimator;
class StateManager;
class ValuesMeter;
struct SkiJumperProfile;

struct SkiWave {
    glm::vec3 waveValue{0.0f};
    std::array<bool, 3> isWaving{};
};

class AnimationControl : public Component {
public:
    // The model's parts and the body's components; the body is the sibling "SJRB".
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void SetNarty3D(State state, bool instant);
    void RefreshAnimationProperties(bool set3DProfie);
    void RefreshSJP() { RefreshAnimationProperties(false); }
    // Holds the profile preview's jumper in the flight pose, its skis waving; after the frame's
    // other starts when `delayedOneFrame`, so that the objects it finds are all there.
    void RefreshProfileView(bool delayedOneFrame);
    // The take-off's strength: a weak one opens the V more slowly.
    void SetBounceMultiplier(bool wasGood, float value);
    void SetHandsIKPosition(float value) { HandsIKPositionY = value; }
    float GetCurrentToChangeAngle() const;
    // The first particle system named `name` below `from` (the skin's parent when none).
    ParticleSystem* GetParticlesSystem(std::string_view name, GameObject* from = nullptr) const;

    // The attempt's reset: bones, routines and particles back, this attempt's sideways drift,
    // the clip "Sitting".
    void ResetFunction();
    void StopAllParticles(GameObject* from = nullptr);
    void SimulateFall();
    void ReverseFallRotation() { reverse_fall_rotation = true; }
    void SetMoveSkinToSideValue(float value);

    // The waving of the skis by the profile's ski stability; shared by all jumpers.
    static void SetStabilityValues(int skisStability);
    static void Reset();
    static inline float howOften = 1.0f;
    static inline float minValueMachania = 5;
    static inline float maxValueMachania = 17.5f;
    static inline float minDurationMachania = 0.2f;
    static inline float maxDurationMachania = 0.75f;
    static constexpr float narty3dDurationONInitial = 0.4f;

    // Transition times, s.
    float Skoczek3DSpreadTransitionDurationON = 2.25f;
    float Skoczek3DSpreadTransitionDurationOFF = 0.5f;
    float AnglesAndHandsTransitionDurationON = 0.1f;
    float AnglesAndHandsTransitionDurationOFF = 0.4f;
    float narty3dDurationON = narty3dDurationONInitial;
    float narty3dDurationOFF = 0.25f;
    float Pose3DFactorSincePrebounceDOn = 0.25f;
    float Pose3DFactorSincePrebounceDOff = 0.75f;
    float landing_time_lerp = 0.5f;
    // Spine angles between which the fallen body's limbs reach one way rather than the other.
    float threshold1 = 168;
    float threshold2 = 353;

    // The pose, as the ramps and the late frame leave it.
    float Pose3DFactorSincePrebounce = 0;
    bool Pose3DFactorSincePrebounceP = false;
    bool narty3D = false;
    float Skoczek3DFactor = 0;
    float skiis3d_rot_value = 0;
    std::array<float, 4> Skoczek3DSpreadValues{};
    float HandsIKPositionY = 0;
    float Spine_CalvesAngle = 0;
    float angleToChange = 0;
    float skinPositionY = 0;
    bool moveSkinDown = false;
    float moveSide = 0;
    float lastMoveSide = 0;
    SkiWave leftWave, rightWave;
    glm::vec3 waveScaler{0.15f, 0.3f, 1.0f};
    bool reverse_fall_rotation = false;
    float velCopy = 0;
    // The fall's phases, from its start to the next reset.
    FallPhases fall;
    bool falling = false;

private:
    // The jumper's root, holding the skin beside the body, the control and the particles.
    GameObject* ModelRoot() const;
    const SkiJumperProfile* Profile() const;
    StateManager* SM() const;
    ValuesMeter* VM() const;
    MovementControl* MVC() const;
    BodyController* Body() const;
    Animator* SkinAnimator() const;
    FollowScriptSkin* FSS() const;
    SomeBonesAnimator* SBA() const;
    ParticleSystem* SnowFall() const;
    void FindObjects();
    void RefreshPosture();
    void FactorDown(bool instant);
    void FactorUp(bool instant);
    void SetSJ3D(bool isOn, bool instant, State state);
    void TurnPlayerSpread(bool isOn, bool instant);
    void Smooth3DSkiis(bool start, bool instant);
    void MoveSkinDown(bool down, bool instant);
    void HandsIKPosition(bool isOn, float end, bool instant);
    void SetSkoczek3DSpreadIE(GameObject& item, bool isOn, float end, int index, bool instant);
    void MachajNartami();
    void HandsMovement();
    Routine SkiisMachanie(SkiWave& wave, int axis, float m, float d);
    void ApplySpine(State state, float stateTime);
    void ApplySkis();
    void ApplyPoseOffsets(State state);

    void ResetFall();
    float SideDriftRange() const;
    Routine PlayerFallEnum();
    Routine Prostuj();
    Routine ProfileViewNextFrame();
    void RotateSpine(bool settle);
    void MoveCircle(GameObject& target, bool reversed);
    void AimLimbs();
    float Random01();
    float RandomRange(float min, float max);

    Ref<GameObject> SKIN, Skoczek, SJRB;
    Ref<GameObject> Spine, ThighsR, ThighsL, CalvesR, CalvesL, HingeRArm, HingeLArm, bodyLengthTr;
    Ref<GameObject> HeadTr, ArmRTr, ArmLTr, HandRTr, HandLTr, BootsRTr, BootsLTr;
    std::array<Ref<GameObject>, 2> Narty3DObjects, SkisMeshes;
    std::array<Ref<GameObject>, 4> Skoczek3DSpreadItems;
    Ref<GameObject> HandsIKHinge;
    std::array<Ref<GameObject>, 3> IK;
    bool profileView = false;
    RoutineHandle Pose3DFactorSincePrebounceC = 0;
    RoutineHandle smooth3DSkiisCO = 0;
    std::vector<Ref<GameObject>> BonesObjects;
    std::vector<glm::vec3> OriginalPositions;
    std::vector<glm::quat> OriginalRotations;
    // The model's own draws, apart from the jump's, so that showing it changes no jump.
    std::mt19937 random{20261227u};
};
