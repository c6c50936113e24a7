// Physics3DWorld: the engine module that knows the enabled 3D colliders and answers ray casts
// over them (each collider's own BVH, walked in its local space).
#pragma once

#include "engine/core/engine.h"
#include "engine/physics3d/physics.h"

#include <vector>

class Physics3DWorld : public EngineModule {
public:
    ~Physics3DWorld() override;
    // The running engine's 3D physics, added on first use.
    static Physics3DWorld& Get();
    // Never creates it.
    static Physics3DWorld* Find();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    std::vector<RaycastHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, bool all) const;
    std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, uint32_t layerMask) const;

private:
    std::vector<Collider*> colliders;
};
