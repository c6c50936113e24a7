/*
 * Turns a centre and a size into the eight corners and twelve triangles that the base collider
 * casts against, again after each change of either.
 */
#include "engine/physics3d/box_collider.h"

BoxCollider::BoxCollider() { Rebuild(); }

void BoxCollider::SetCenter(glm::vec3 value) {
    center = value;
    Rebuild();
}

void BoxCollider::SetSize(glm::vec3 value) {
    size = value;
    Rebuild();
}

void BoxCollider::Rebuild() {
    glm::vec3 h = size * 0.5f;
    std::vector<glm::vec3> corners;
    // Corner 5, binary 101, lies at +x, -y, +z of the centre.
    for (int i = 0; i < 8; ++i)
        corners.push_back(center + glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
    // Two triangles per face, corners numbered by their x, y, z bits.
    SetTriangles(std::move(corners), {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                      2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
}
