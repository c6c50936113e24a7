// DecorationObject: one built decoration of a hill (columns, stairs, fences, side shapes) as a
// small tree of named, tagged pieces with their meshes and local placement. The decoration
// builders produce it as plain data; Instantiate turns it into scene objects under the hill's
// "INRUN_3D" or "SLOPE_3D" holder.
#pragma once

#include "hill/mesh/mesh_data.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

class GameObject;

struct DecorationObject {
    std::string name;
    std::string tag = "Untagged";
    // Empty for a holder.
    MeshData mesh;
    glm::vec3 localPosition{0};
    glm::vec3 localScale{1};
    std::vector<DecorationObject> children;

    // The scene objects of this tree under `parent`; each piece with a mesh gets a renderer.
    GameObject* Instantiate(GameObject* parent) const&;
    // The same, the meshes' lists taken rather than copied.
    GameObject* Instantiate(GameObject* parent) &&;
};
