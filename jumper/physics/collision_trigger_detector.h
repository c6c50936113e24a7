// CollisionTriggerDetector: turns the jumper body's contacts with the hill into jump events:
// passing the take-off edge, a proper touchdown on the landing hill (measured along the landing
// profile), and a crash onto the in-run track or onto the landing hill while still sliding. On the
// body "SJRB"; hands the events to the player's controls or to the test jumper's SimTrigger.
#pragma once

#include "engine/core/component.h"

#include <functional>

class CollisionTriggerDetector : public Component {
public:
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D& other) override;

    // The player's controls hear the events here (a test jumper's go to its SimTrigger).
    std::function<void()> onInAir;
    std::function<void(float distance)> onLandedProperly;
    std::function<void()> onLandedWrong;

    // Test jumpers are measured a little short: 0.5 % of the distance, between 0.25 and 5 m.
    static float SimulationShortening(float distance);

private:
    // The landing's figures, for whoever records test jumps.
    void ReportTouchdown(const Collision2D& collision, float distance);
};
