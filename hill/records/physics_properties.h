// PhysicsProperties: a hill's flight physics (bounce, lift and drag factors, gravity, skis
// angle, air density bands). Read by the jump's flight model; every member enters the hill hash.
#pragma once

#include "hill/records/hill_limits.h"
#include "hill/records/vector2_s.h"

#include <vector>

struct PhysicsProperties {
    static constexpr const char* XmlName = "PhysicsProperties";

    float bounce_coefficient = 1;
    Vector2S lift_coefficients{1, 1};
    Vector2S drag_coefficients{1, 1};
    Vector2S gravity_modifier{0, -9.81f};
    float ski_angle = 0;
    std::vector<float> air_density = std::vector<float>(9, HillLimits::DefaultAirDensity);

    template <class V>
    void Members(V& v) {
        v.Field("bounce_coefficient", bounce_coefficient);
        v.Field("lift_coefficients", lift_coefficients);
        v.Field("drag_coefficients", drag_coefficients);
        v.Field("gravity_modifier", gravity_modifier);
        v.Field("ski_angle", ski_angle);
        v.Field("air_density", air_density, HillLimits::MaxAirDensities);
    }
    bool operator==(const PhysicsProperties&) const = default;
};
