// PointsFunctions: angles and distances between points of the play plane and the scene, used
// by the hill builders, the measurement and the cameras.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class Transform;

class PointsFunctions {
public:
    // Degrees of the direction from `first` to `second`, in (-180, 180]; 0 along +x, 90 along +y.
    static float PointsAngle(glm::vec2 first, glm::vec2 second);
    static float PointsAngleRad(glm::vec2 first, glm::vec2 second);
    // Without `abs` the distance is negative when `first` lies at smaller x than `second`.
    static float PointsDistance(glm::vec3 first, glm::vec3 second, bool abs = true, bool ignoreZ = false);
    // The 3D distance between two objects' world positions.
    static float PointsDistance(const Transform& t1, const Transform& t2);
};
