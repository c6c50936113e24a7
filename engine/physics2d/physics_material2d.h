// PhysicsMaterial2D: friction and bounciness of a 2D collider, set in code or loaded by resource
// path from a small JSON file ({"friction": 0.05, "bounciness": 0}), as the skis and the in-run
// ice are. Two touching colliders combine their materials as Box2D does: friction sqrt(a * b),
// bounciness max(a, b). The geometric mean lets a slippery material stay slippery against any
// surface and keeps the result symmetric; the jump's tuning assumes it.
#pragma once

#include <optional>
#include <string_view>

struct PhysicsMaterial2D {
    // The material of a collider that has none of its own (nor its body).
    static constexpr float DefaultFriction = 0.4f;

    float friction = DefaultFriction;
    float bounciness = 0.0f;

    // Nothing (and a logged warning) when the resource is missing or not a material.
    static std::optional<PhysicsMaterial2D> Load(std::string_view resourcePath);
    static std::optional<PhysicsMaterial2D> Parse(std::string_view json);

    static float CombineFriction(float a, float b);
    static float CombineBounciness(float a, float b);

    bool operator==(const PhysicsMaterial2D&) const = default;
};
