// ColliderToMesh: the component on each hill part object that shows the part's 2D polygon
// collider as a flat mesh, the hill's look in the 2D render mode. The in-run, slope and addition
// builders rebuild it after every build.
#pragma once

#include "engine/core/component.h"
#include "hill/mesh/mesh_data.h"

#include <glm/vec2.hpp>

#include <vector>

class PolygonCollider2D;

class ColliderToMesh : public Component {
public:
    // Rebuilds the object's mesh from its polygon collider; the mesh renderer keeps its material.
    void RenderAgain();
    // The outline at z = 0, facing -z, with the points themselves as texture coordinates.
    static MeshData FlatMesh(const std::vector<glm::vec2>& points);

    PolygonCollider2D* pc2 = nullptr;
};
