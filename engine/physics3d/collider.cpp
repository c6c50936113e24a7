#include "engine/physics3d/collider.h"

#include "engine/core/assert.h"
#include "engine/physics3d/physics3d_world.h"

void Collider::OnEnable() { Physics3DWorld::Get().Add(*this); }

void Collider::OnDisable() {
    if (auto* world = Physics3DWorld::Find()) world->Remove(*this);
}

const TriangleBvh& Collider::Bvh() const {
    if (unbuilt) {
        bvh = TriangleBvh(std::move(unbuilt->vertices), unbuilt->indices);
        unbuilt.reset();
    }
    return bvh;
}

void Collider::SetTriangles(std::vector<glm::vec3> vertices, const std::vector<uint32_t>& indices) {
    // Checked here rather than when the BVH is built, at the first cast: that is far from the
    // code that made the list.
    SKIJUMP_ASSERT(indices.size() % 3 == 0);
    unbuilt = Shape{std::move(vertices), indices};
}
