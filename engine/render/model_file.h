// ModelFile: a model of named nodes (position, rotation, scale, parent) with flat-shaded coloured
// meshes, read from JSON under data/ and made into game objects. The jumper's model is one; its
// generator is tools/jumper_model. Format:
//   {"name": "Jumper",
//    "meshes": {"Helmet": {"vertices": [[x, y, z], ...], "colors": [[r, g, b, a], ...],
//                          "triangles": [i, j, k, ...]}, ...},
//    "nodes": [{"name": "Skin", "parent": -1, "position": [x, y, z], "rotation": [x, y, z] (Euler
//               degrees), "scale": [x, y, z], "mesh": "Helmet"}, ...]}
// A node's parent is the index of an earlier node, or -1 for a root.
#pragma once

#include "engine/render/mesh.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

struct ModelNode {
    std::string name;
    int parent = -1;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
    std::string mesh;  // empty: no mesh
};

struct ModelData {
    std::string name;
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes;
    std::vector<ModelNode> nodes;
};

class ModelFile {
public:
    // Nothing when the text is not such a model: bad JSON, a parent that is not an earlier node,
    // a mesh that is not listed, or a triangle index outside its vertices.
    static std::optional<ModelData> Parse(std::string_view json);
    // By resource path; nothing (and a logged warning) when missing or unreadable. A file is
    // parsed once; every call gets meshes of its own, since callers may recolour them.
    static std::optional<ModelData> Load(std::string_view resourcePath);
    // Forgets the parsed files.
    static void Reset();
    // The model's nodes as game objects under `parent`, each mesh drawn by a MeshRenderer with
    // the lit vertex-colour material (unless not `drawn`: then the nodes alone, where nothing is
    // drawn); returns the roots in file order.
    static std::vector<GameObject*> Instantiate(const ModelData& model, GameObject* parent, bool drawn = true);
    // One copy of the model among the many a scene scatters: its nodes as Instantiate makes them,
    // the first one placed at `first` instead of where the file puts it. Returns the first node's
    // object, or an empty object named after the model when it has no nodes.
    static GameObject* InstantiateAt(const ModelData& model, GameObject* parent, bool drawn, const ModelNode& first);
};
