/*
 * Reads a material from JSON text and works out the values that two touching materials share. Load
 * fetches the text and leaves the reading to Parse, which checks both numbers with the same
 * helper, so a bad one rejects the whole material.
 */
#include "engine/physics2d/physics_material2d.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A missing key gives the fallback, but a key that is present with a null, a string, a negative or
// a non-finite number gives nothing.
std::optional<float> ReadNonNegative(const nlohmann::json& object, const char* key, float fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) return std::nullopt;
    float value = it->get<float>();
    if (!std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PhysicsMaterial2D> PhysicsMaterial2D::Parse(std::string_view json) {
    // With exceptions turned off, malformed text comes back as a discarded value, tested below.
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    auto friction = ReadNonNegative(document, "friction", DefaultFriction);
    auto bounciness = ReadNonNegative(document, "bounciness", 0.0f);
    if (!friction || !bounciness) return std::nullopt;
    return PhysicsMaterial2D{*friction, *bounciness};
}

std::optional<PhysicsMaterial2D> PhysicsMaterial2D::Load(std::string_view resourcePath) {
    auto text = Resources::ReadText(resourcePath);
    if (!text) {
        Log::Warning("PHYSICS MATERIAL NOT FOUND: " + std::string(resourcePath));
        return std::nullopt;
    }
    auto material = Parse(*text);
    if (!material) Log::Warning("PHYSICS MATERIAL UNREADABLE: " + std::string(resourcePath));
    return material;
}

// For example, 0.4 against 0.1 gives sqrt(0.04) = 0.2, and zero on either side gives zero.
float PhysicsMaterial2D::CombineFriction(float a, float b) { return std::sqrt(a * b); }
float PhysicsMaterial2D::CombineBounciness(float a, float b) { return std::max(a, b); }
