#include "terrain/skirts/tg_help1.h"

#include "engine/core/game_object.h"

GameObject* TGHelp1::CreateTerrainAroundEachHill() { return GameObject::Create("AroundHillParent"); }

glm::vec3 TGHelp1::GetPointOnPlaneCalculation(float x, float z, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 ab = b - a, ac = c - a;
    const float nx = ab.y * ac.z - ab.z * ac.y;
    const float ny = ab.z * ac.x - ab.x * ac.z;
    const float nz = ab.x * ac.y - ab.y * ac.x;
    return {x, c.y - (nx * (x - c.x) + nz * (z - c.z)) / ny, z};
}
