// Bounds: an axis-aligned box (centre and size), the extent of meshes and renderers.
#pragma once

#include <glm/glm.hpp>

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    glm::vec3 Min() const { return center - size * 0.5f; }
    glm::vec3 Max() const { return center + size * 0.5f; }
    glm::vec3 Extents() const { return size * 0.5f; }
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) { return {(min + max) * 0.5f, max - min}; }
    void Encapsulate(const glm::vec3& point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    bool Contains(const glm::vec3& point) const {
        return glm::all(glm::greaterThanEqual(point, Min())) && glm::all(glm::lessThanEqual(point, Max()));
    }
    // The box around this one after `matrix` moved it.
    Bounds Transformed(const glm::mat4& matrix) const;
};
