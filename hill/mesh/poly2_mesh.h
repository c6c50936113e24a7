// Poly2Mesh: turns one planar polygon (an outline with optional holes, anywhere in 3D) into a
// triangulated mesh. The mesh generator builds every face of the hill bodies with it: quads
// directly, longer outlines through a constrained Delaunay triangulation in the polygon's plane.
#pragma once

#include "hill/mesh/mesh_data.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

class Poly2Mesh {
public:
    struct Polygon {
        std::vector<glm::vec3> outside;
        std::vector<std::vector<glm::vec3>> holes;
        glm::vec3 planeNormal{0};
        // Turns the polygon's plane into the x-y plane.
        glm::quat rotation{1, 0, 0, 0};

        // The normal of the first three outline points, on the side nearest to `hint`.
        void CalcPlaneNormal(glm::vec3 hint = glm::vec3(0, 0, -1));
        void CalcRotation();
    };

    // Four outline points give the quad itself; anything else is triangulated.
    static MeshData CreateMeshNew(Polygon polygon);
    // Outlines of fewer than three points give an empty mesh.
    static MeshData CreateMeshOld(Polygon polygon);
    static std::vector<glm::vec2> ConvertPoints(const std::vector<glm::vec3>& points, glm::quat rotation);
};
