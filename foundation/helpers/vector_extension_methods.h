// VectorExtensionMethods: copies of vectors with one component replaced or moved, and offsets
// of the storable hill points; shorthand for the hill builders and the cameras.
#pragma once

#include "hill/records/vector2_s.h"
#include "hill/records/vector3_s.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class VectorExtensionMethods {
public:
    static glm::vec2 xy(glm::vec3 v) { return {v.x, v.y}; }

    static glm::vec3 ReplaceX(glm::vec3 v, float x) { return {x, v.y, v.z}; }
    static glm::vec3 ReplaceY(glm::vec3 v, float y) { return {v.x, y, v.z}; }
    static glm::vec3 ReplaceZ(glm::vec3 v, float z) { return {v.x, v.y, z}; }
    static glm::vec2 ReplaceX(glm::vec2 v, float x) { return {x, v.y}; }
    static glm::vec2 ReplaceY(glm::vec2 v, float y) { return {v.x, y}; }

    static glm::vec3 ModifyX(glm::vec3 v, float amount) { return {v.x + amount, v.y, v.z}; }
    static glm::vec3 ModifyY(glm::vec3 v, float amount) { return {v.x, v.y + amount, v.z}; }
    static glm::vec3 ModifyZ(glm::vec3 v, float amount) { return {v.x, v.y, v.z + amount}; }
    static glm::vec2 ModifyX(glm::vec2 v, float amount) { return {v.x + amount, v.y}; }
    static glm::vec2 ModifyY(glm::vec2 v, float amount) { return {v.x, v.y + amount}; }

    static glm::vec3 Offset(glm::vec3 v, glm::vec3 offset) { return v + offset; }
    static Vector2S Offset(const Vector2S& v, const Vector2S& offset) { return {v.x + offset.x, v.y + offset.y}; }
    // The offset's z is ignored: the point stays in the play plane.
    static Vector2S Offset(const Vector2S& v, const Vector3S& offset) { return {v.x + offset.x, v.y + offset.y}; }
};
