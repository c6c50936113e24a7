// Vector3S: a storable 3D vector of the hill records (positions, Euler angles, scales), written
// with its fields and a nested "Vector3" mirror.
#pragma once

#include <glm/vec3.hpp>

struct Vector3S {
    float x = 0;
    float y = 0;
    float z = 0;

    Vector3S() = default;
    Vector3S(float x, float y, float z) : x(x), y(y), z(z) {}
    explicit Vector3S(glm::vec3 v) : x(v.x), y(v.y), z(v.z) {}

    glm::vec3 Vector3() const { return {x, y, z}; }
    void SetVector3(glm::vec3 v) {
        x = v.x;
        y = v.y;
        z = v.z;
    }
    glm::vec3 Convert() const { return {x, y, z}; }
    bool operator==(const Vector3S&) const = default;
};
