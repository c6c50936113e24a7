/*
 * Parses model JSON in one forward pass, keeps the result per resource root and path, and builds
 * game objects from it. Each reader consumes one value and reports failure to its caller, which
 * passes it on, so a single bad value rejects the whole model. Checks that need data from
 * elsewhere in the text wait until that data has been read. Instantiate and InstantiateAt do no
 * checks of their own: they rely on the parent order and mesh names that Parse has verified.
 */
#include "engine/render/model_file.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

#include "engine/serial/json_cursor.h"

#include <mutex>

namespace {

using Kind = JsonCursor::Kind;

// Parsed models by resource root and path: the jumper's model is instantiated on every rebuild
// of a venue, and reading its JSON cost more than making its objects.
std::mutex parsedMutex;
// Guarded by parsedMutex. Load hands out copies of these entries, so a caller's changes to a mesh
// don't reach the next caller.
std::map<std::string, ModelData, std::less<>> parsed;

// Copying a ModelData copies only the pointers to its meshes, so each mesh is cloned as well.
ModelData WithOwnMeshes(const ModelData& model) {
    ModelData copy = model;
    for (auto& [name, mesh] : copy.meshes) mesh = std::make_shared<Mesh>(*mesh);
    return copy;
}

// An array of exactly as many numbers as the vector has components.
template <typename Vector>
bool ReadVector(JsonCursor& in, Vector& out) {
    // length() is the component count, 3 for vec3 and 4 for vec4; glm keeps the components side by
    // side, so they can be filled as a float array.
    return in.Peek() == Kind::ARRAY && in.ReadFloats(&out[0], Vector::length());
}

template <typename Vector>
bool ReadVectors(JsonCursor& in, std::vector<Vector>& out) {
    out.clear();
    if (in.Peek() != Kind::ARRAY || !in.BeginArray()) return false;
    Vector value;
    while (in.NextElement()) {
        if (!ReadVector(in, value)) return false;
        out.push_back(value);
    }
    // The loop ends at the closing bracket but also on broken text; Failed() tells the two apart.
    return !in.Failed();
}

// Values stay 64-bit so that the caller can test their range before narrowing: 4294967296 cast
// straight to int would turn into index 0. A number that is not an integer fails the read.
bool ReadIntegers(JsonCursor& in, std::vector<int64_t>& out) {
    out.clear();
    if (in.Peek() != Kind::ARRAY || !in.BeginArray()) return false;
    JsonNumber number;
    while (in.NextElement()) {
        if (in.Peek() != Kind::NUMBER || !in.ReadNumber(number) || number.kind != JsonNumber::Kind::INTEGER)
            return false;
        out.push_back(number.integer);
    }
    return !in.Failed();
}

// A mesh's members may come in any order, so the indices and colours are checked against the
// vertices once the whole mesh is read.
std::shared_ptr<Mesh> ReadMesh(JsonCursor& in) {
    if (in.Peek() != Kind::OBJECT || !in.BeginObject()) return nullptr;
    std::vector<glm::vec3> vertices;
    std::vector<int64_t> indices;
    std::vector<glm::vec4> colors;
    bool hasVertices = false, hasTriangles = false, hasColors = false;
    std::string key;
    while (in.NextMember(key)) {
        bool read = true;
        if (key == "vertices") {
            // Sets both flags at once: read stops this pass on failure, hasVertices remembers that
            // the member was present. If the key is repeated, the last array replaces the earlier
            // one.
            read = hasVertices = ReadVectors(in, vertices);
        } else if (key == "triangles") {
            read = hasTriangles = ReadIntegers(in, indices);
        } else if (key == "colors") {
            read = hasColors = ReadVectors(in, colors);
        } else {
            read = in.Skip();
        }
        if (!read) return nullptr;
    }
    // Seven indices would leave a triangle unfinished, so the count must divide by three. An empty
    // triangle list passes.
    if (in.Failed() || !hasVertices || !hasTriangles || indices.size() % 3 != 0) return nullptr;
    if (hasColors && colors.size() != vertices.size()) return nullptr;
    std::vector<int> triangles;
    triangles.reserve(indices.size());
    for (int64_t index : indices) {
        // With 4 vertices, 0 to 3 pass, while -1 or 4 rejects the mesh and with it the model;
        // SetTriangles alone would merely drop the triangle.
        if (index < 0 || index >= static_cast<int64_t>(vertices.size())) return nullptr;
        triangles.push_back(static_cast<int>(index));
    }
    auto mesh = Mesh::Create();
    // Vertices go in before triangles, because SetTriangles checks its indices against them.
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    if (!colors.empty()) mesh->SetColors(std::move(colors));
    mesh->RecalculateBounds();
    return mesh;
}

bool ReadMeshes(JsonCursor& in, ModelData& model) {
    model.meshes.clear();
    if (in.Peek() != Kind::OBJECT || !in.BeginObject()) return false;
    std::string name;
    while (in.NextMember(name)) {
        std::shared_ptr<Mesh> mesh = ReadMesh(in);
        if (!mesh) return false;
        // When a name occurs twice, the later mesh wins.
        model.meshes.insert_or_assign(name, std::move(mesh));
    }
    return !in.Failed();
}

// A node as read; whether it names a mesh is checked once all the meshes are known.
struct ReadNode {
    ModelNode node;
    bool namesMesh = false;
};

// index is the number of nodes read before this one, which limits the parent: node 0 can only be a
// root, node 3 may take -1 to 2. That also rules out cycles. A name is required; members left out
// keep the defaults of ModelNode.
std::optional<ReadNode> ReadNodeAt(JsonCursor& in, size_t index) {
    if (in.Peek() != Kind::OBJECT || !in.BeginObject()) return std::nullopt;
    ReadNode read;
    ModelNode& node = read.node;
    bool named = false;
    std::string key;
    JsonNumber parent;
    while (in.NextMember(key)) {
        bool ok = true;
        if (key == "name") {
            ok = named = in.Peek() == Kind::STRING && in.ReadString(node.name);
        } else if (key == "parent") {
            ok = in.Peek() == Kind::NUMBER && in.ReadNumber(parent) && parent.kind == JsonNumber::Kind::INTEGER &&
                 parent.integer >= -1 && parent.integer < static_cast<int64_t>(index);
            node.parent = static_cast<int>(parent.integer);
        } else if (key == "position") {
            ok = ReadVector(in, node.position);
        } else if (key == "rotation") {
            ok = ReadVector(in, node.rotation);
        } else if (key == "scale") {
            ok = ReadVector(in, node.scale);
        } else if (key == "mesh") {
            ok = read.namesMesh = in.Peek() == Kind::STRING && in.ReadString(node.mesh);
        } else {
            ok = in.Skip();
        }
        if (!ok) return std::nullopt;
    }
    if (in.Failed() || !named) return std::nullopt;
    return read;
}

bool ReadNodes(JsonCursor& in, std::vector<ReadNode>& nodes) {
    nodes.clear();
    if (in.Peek() != Kind::ARRAY || !in.BeginArray()) return false;
    while (in.NextElement()) {
        std::optional<ReadNode> node = ReadNodeAt(in, nodes.size());
        if (!node) return false;
        nodes.push_back(std::move(*node));
    }
    return !in.Failed();
}

}  // namespace

std::optional<ModelData> ModelFile::Parse(std::string_view text) {
    JsonCursor in(text);
    if (in.Peek() != Kind::OBJECT || !in.BeginObject()) return std::nullopt;
    ModelData model;
    std::vector<ReadNode> nodes;
    bool hasNodes = false;
    std::string key;
    while (in.NextMember(key)) {
        bool ok = true;
        if (key == "name") {
            // A name that is not a string leaves the model unnamed.
            if (in.Peek() == Kind::STRING) {
                ok = in.ReadString(model.name);
            } else {
                model.name.clear();
                ok = in.Skip();
            }
        } else if (key == "meshes") {
            ok = ReadMeshes(in, model);
        } else if (key == "nodes") {
            ok = hasNodes = ReadNodes(in, nodes);
        } else {
            ok = in.Skip();
        }
        if (!ok) return std::nullopt;
    }
    // AtEnd also rejects text that follows the closing brace. Nodes are required, though the array
    // may be empty; meshes may be missing as long as no node names one.
    if (!in.AtEnd() || !hasNodes) return std::nullopt;
    model.nodes.reserve(nodes.size());
    for (ReadNode& read : nodes) {
        // Done here since "nodes" may precede "meshes" in the text. MakeNode depends on it when it
        // uses the result of find without a test.
        if (read.namesMesh && !model.meshes.contains(read.node.mesh)) return std::nullopt;
        model.nodes.push_back(std::move(read.node));
    }
    return model;
}

// The root is part of the key, so the same path under another root is a separate entry. The
// newline keeps the parts apart: "a" with "bc" and "ab" with "c" would otherwise share a key.
std::optional<ModelData> ModelFile::Load(std::string_view resourcePath) {
    const std::string key = Resources::Root().string() + '\n' + std::string(resourcePath);
    // Held while reading and parsing too, so two threads asking for the same file parse it once;
    // loads of other files wait meanwhile.
    std::lock_guard lock(parsedMutex);
    if (auto held = parsed.find(key); held != parsed.end()) return WithOwnMeshes(held->second);
    auto text = Resources::ReadText(resourcePath);
    std::optional<ModelData> model = text ? Parse(*text) : std::nullopt;
    // A failure is not stored, so the next call tries the file again and warns again if it still
    // fails.
    if (!model) {
        Log::Warning("MODEL NOT LOADED: " + std::string(resourcePath));
        return model;
    }
    // The first caller gets copies as well, which leaves the stored meshes untouched.
    return WithOwnMeshes(parsed.emplace(key, std::move(*model)).first->second);
}

// Models handed out earlier stay valid, as they own their meshes.
void ModelFile::Reset() {
    std::lock_guard lock(parsedMutex);
    parsed.clear();
}

namespace {

GameObject* MakePlaced(const std::string& name, const ModelNode& placement, GameObject* under) {
    GameObject* object = GameObject::Create(name, under);
    object->transform.SetLocalPosition(placement.position);
    object->transform.SetLocalEulerAngles(placement.rotation);
    object->transform.SetLocalScale(placement.scale);
    return object;
}

// Name and mesh come from node, position, rotation and scale from placement; the two differ just
// for the first node of InstantiateAt. The renderer shares the mesh held by model, so recolouring
// it shows on every object made from the same ModelData.
GameObject* MakeNode(const ModelData& model, const ModelNode& node, const ModelNode& placement, GameObject* under,
                     bool drawn) {
    GameObject* object = MakePlaced(node.name, placement, under);
    if (drawn && !node.mesh.empty()) {
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetMesh(model.meshes.find(node.mesh)->second);
        renderer->SetMaterial(Material::Create("Lit/VertexColor"));
    }
    return object;
}

}  // namespace

// made grows in step with model.nodes, so a node with parent 2 goes under made[2]. This needs
// parents to come before their children.
std::vector<GameObject*> ModelFile::Instantiate(const ModelData& model, GameObject* parent, bool drawn) {
    std::vector<GameObject*> made;
    std::vector<GameObject*> roots;
    made.reserve(model.nodes.size());
    for (const ModelNode& node : model.nodes) {
        GameObject* under = node.parent < 0 ? parent : made[static_cast<size_t>(node.parent)];
        GameObject* object = MakeNode(model, node, node, under, drawn);
        made.push_back(object);
        if (node.parent < 0) roots.push_back(object);
    }
    return roots;
}

// Only the position, rotation and scale of first are used. Further roots in the file go under
// parent at their own places: first does not move them, and they are not returned.
GameObject* ModelFile::InstantiateAt(const ModelData& model, GameObject* parent, bool drawn, const ModelNode& first) {
    if (model.nodes.empty()) return MakePlaced(model.name, first, parent);
    GameObject* root = MakeNode(model, model.nodes.front(), first, parent, drawn);
    // Most scattered models are one node: the list of made nodes is only needed below the first.
    if (model.nodes.size() == 1) return root;
    std::vector<GameObject*> made{root};
    made.reserve(model.nodes.size());
    for (size_t i = 1; i < model.nodes.size(); ++i) {
        const ModelNode& node = model.nodes[i];
        GameObject* under = node.parent < 0 ? parent : made[static_cast<size_t>(node.parent)];
        made.push_back(MakeNode(model, node, node, under, drawn));
    }
    return root;
}
