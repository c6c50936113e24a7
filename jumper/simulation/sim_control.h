// SimControl: the fixed hand of a test jumper: it pushes off 0.1 s after being started, takes off
// with its configured force where the sensor reaches the in-run's optimal take-off point, and
// moves its flying angle from the start to the end value of its configuration after the take-off.
// On the body "SJRB" of a test jumper, next to its SimTrigger.
#pragma once

#include "engine/core/component.h"
#include "jumper/simulation/control_parameters.h"

#include <cstdint>

class SimControl : public Component {
public:
    void Awake() override;
    void Start() override;

    void SetProperties(const ControlParameters& parameters);
    const ControlParameters& GetProperties() const { return properties; }
    void PlaySim();
    void Bounce();
    void InAir();
    void FlyExt(bool withReRun);
    float GetFlyingAngleLocal() const { return FlyingAngleLocal; }
    void SetFlyingAngleLocal(float angle) { FlyingAngleLocal = angle; }
    void SetBounced(bool value);
    // Where the jumper would land flying on straight along its velocity, measured along the
    // landing profile; -1 when it is not flying or the line misses the landing hill.
    float Shoot() const;
    // Once this test jumper (its own parent: no run adds children) has landed, the hill creator
    // starts its next pass.
    void ReRunChilds() const;

private:
    void ResetSimulation();
    Routine SmoothAngleTransition(float start, float end, float duration);

    uint32_t layer_mask_ground = 0;
    float FlyingAngleLocal = 0;
    ControlParameters properties;
};
