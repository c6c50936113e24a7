// Area terrain/skirts: the land around each hill.
// TGHelp1: the terrain skirts around the hills of the open venue. Until the skirts are
// triangulated, the holder "AroundHillParent" is made empty, so the venue builder's steps after
// it run unchanged.
#pragma once

#include <glm/vec3.hpp>

class GameObject;

class TGHelp1 {
public:
    static GameObject* CreateTerrainAroundEachHill();
    // (x, y, z) with y the height at (x, z) of the plane through a, b and c; a vertical plane
    // has no finite height.
    static glm::vec3 GetPointOnPlaneCalculation(float x, float z, glm::vec3 a, glm::vec3 b, glm::vec3 c);
};
