// Vector2S: a storable 2D point of the hill records (profile points, coefficient pairs). It is
// written to the hill file with its fields and a nested "Vector2" mirror of them.
#pragma once

#include <glm/vec2.hpp>

struct Vector2S {
    float x = 0;
    float y = 0;

    Vector2S() = default;
    Vector2S(float x, float y) : x(x), y(y) {}
    explicit Vector2S(glm::vec2 v) : x(v.x), y(v.y) {}

    glm::vec2 Vector2() const { return {x, y}; }
    void SetVector2(glm::vec2 v) {
        x = v.x;
        y = v.y;
    }
    glm::vec2 Convert() const { return {x, y}; }

    Vector2S operator+(const Vector2S& o) const { return {x + o.x, y + o.y}; }
    Vector2S operator-(const Vector2S& o) const { return {x - o.x, y - o.y}; }
    Vector2S operator*(int n) const { return {x * static_cast<float>(n), y * static_cast<float>(n)}; }
    bool operator==(const Vector2S&) const = default;
};
