// SimTrigger: a test jumper's contacts with the jump: the frame its take-off point reaches the
// in-run's optimal take-off x, passing the take-off edge, and its measured landing, which it hands
// to whoever runs the test jump. On the body "SJRB" of a test jumper.
#pragma once

#include "engine/core/component.h"

#include <functional>

class Collider2D;

class SimTrigger : public Component {
public:
    void Start() override;
    void Update() override;

    void OnTriggerEnter2DReport(Collider2D& collider);
    // Once per flight; `distance` is already measured along the landing profile.
    void LandedProperly(float distance);
    void ResetTrigger();
    void SetBouncedTrigger(bool value) { BouncedTrigger = value; }
    bool HaveLanded() const { return haveLanded; }

    // The run that flies this test jumper hears its distance here.
    std::function<void(float distance)> onLanded;

private:
    bool haveLanded = false;
    bool BouncedTrigger = false;
    float xBouncePosition = 0;
};
