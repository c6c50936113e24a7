#include "engine/render/model_file.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace {

using nlohmann::json;

// Parsed models by resource root and path: the jumper's model is instantiated on every rebuild
// of a venue, and reading its JSON cost more than making its objects.
std::mutex parsedMutex;
std::map<std::string, ModelData, std::less<>> parsed;

ModelData WithOwnMeshes(const ModelData& model) {
    ModelData copy = model;
    for (auto& [name, mesh] : copy.meshes) mesh = std::make_shared<Mesh>(*mesh);
    return copy;
}

std::optional<glm::vec3> Vec3(const json& value) {
    if (!value.is_array() || value.size() != 3) return std::nullopt;
    for (const json& v : value)
        if (!v.is_number()) return std::nullopt;
    return glm::vec3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
}

std::optional<glm::vec3> Vec3Or(const json& node, const char* key, glm::vec3 fallback) {
    auto it = node.find(key);
    return it == node.end() ? std::optional(fallback) : Vec3(*it);
}

std::shared_ptr<Mesh> ReadMesh(const json& m) {
    if (!m.is_object() || !m.contains("vertices") || !m.contains("triangles")) return nullptr;
    const json& vs = m["vertices"];
    const json& ts = m["triangles"];
    if (!vs.is_array() || !ts.is_array() || ts.size() % 3 != 0) return nullptr;
    std::vector<glm::vec3> vertices;
    for (const json& v : vs) {
        std::optional<glm::vec3> p = Vec3(v);
        if (!p) return nullptr;
        vertices.push_back(*p);
    }
    std::vector<int> triangles;
    for (const json& t : ts) {
        if (!t.is_number_integer() || t.get<int64_t>() < 0 || t.get<int64_t>() >= static_cast<int64_t>(vertices.size()))
            return nullptr;
        triangles.push_back(t.get<int>());
    }
    std::vector<glm::vec4> colors;
    if (auto cs = m.find("colors"); cs != m.end()) {
        if (!cs->is_array() || cs->size() != vertices.size()) return nullptr;
        for (const json& c : *cs) {
            if (!c.is_array() || c.size() != 4) return nullptr;
            for (const json& channel : c)
                if (!channel.is_number()) return nullptr;
            colors.emplace_back(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>());
        }
    }
    auto mesh = Mesh::Create();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    if (!colors.empty()) mesh->SetColors(std::move(colors));
    mesh->RecalculateBounds();
    return mesh;
}

std::optional<ModelNode> ReadNode(const json& n, size_t index, const ModelData& model) {
    if (!n.is_object() || !n.contains("name") || !n["name"].is_string()) return std::nullopt;
    ModelNode node;
    node.name = n["name"].get<std::string>();
    if (auto parent = n.find("parent"); parent != n.end()) {
        if (!parent->is_number_integer()) return std::nullopt;
        int64_t p = parent->get<int64_t>();
        if (p < -1 || p >= static_cast<int64_t>(index)) return std::nullopt;
        node.parent = static_cast<int>(p);
    }
    std::optional<glm::vec3> position = Vec3Or(n, "position", glm::vec3(0.0f));
    std::optional<glm::vec3> rotation = Vec3Or(n, "rotation", glm::vec3(0.0f));
    std::optional<glm::vec3> scale = Vec3Or(n, "scale", glm::vec3(1.0f));
    if (!position || !rotation || !scale) return std::nullopt;
    node.position = *position;
    node.rotation = *rotation;
    node.scale = *scale;
    if (auto mesh = n.find("mesh"); mesh != n.end()) {
        if (!mesh->is_string() || !model.meshes.contains(mesh->get<std::string>())) return std::nullopt;
        node.mesh = mesh->get<std::string>();
    }
    return node;
}

}  // namespace

std::optional<ModelData> ModelFile::Parse(std::string_view text) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("nodes") || !doc["nodes"].is_array())
        return std::nullopt;
    ModelData model;
    if (auto name = doc.find("name"); name != doc.end() && name->is_string()) model.name = name->get<std::string>();
    if (auto meshes = doc.find("meshes"); meshes != doc.end()) {
        if (!meshes->is_object()) return std::nullopt;
        for (const auto& [name, m] : meshes->items()) {
            std::shared_ptr<Mesh> mesh = ReadMesh(m);
            if (!mesh) return std::nullopt;
            model.meshes.emplace(name, std::move(mesh));
        }
    }
    const json& nodes = doc["nodes"];
    for (size_t i = 0; i < nodes.size(); ++i) {
        std::optional<ModelNode> node = ReadNode(nodes[i], i, model);
        if (!node) return std::nullopt;
        model.nodes.push_back(std::move(*node));
    }
    return model;
}

std::optional<ModelData> ModelFile::Load(std::string_view resourcePath) {
    const std::string key = Resources::Root().string() + '\n' + std::string(resourcePath);
    std::lock_guard lock(parsedMutex);
    if (auto held = parsed.find(key); held != parsed.end()) return WithOwnMeshes(held->second);
    auto text = Resources::ReadText(resourcePath);
    std::optional<ModelData> model = text ? Parse(*text) : std::nullopt;
    if (!model) {
        Log::Warning("MODEL NOT LOADED: " + std::string(resourcePath));
        return model;
    }
    return WithOwnMeshes(parsed.emplace(key, std::move(*model)).first->second);
}

void ModelFile::Reset() {
    std::lock_guard lock(parsedMutex);
    parsed.clear();
}

std::vector<GameObject*> ModelFile::Instantiate(const ModelData& model, GameObject* parent) {
    std::vector<GameObject*> made;
    std::vector<GameObject*> roots;
    made.reserve(model.nodes.size());
    for (const ModelNode& node : model.nodes) {
        GameObject* under = node.parent < 0 ? parent : made[static_cast<size_t>(node.parent)];
        GameObject* object = GameObject::Create(node.name, under);
        object->transform.SetLocalPosition(node.position);
        object->transform.SetLocalEulerAngles(node.rotation);
        object->transform.SetLocalScale(node.scale);
        if (!node.mesh.empty()) {
            auto* renderer = object->AddComponent<MeshRenderer>();
            renderer->SetMesh(model.meshes.find(node.mesh)->second);
            renderer->SetMaterial(Material::Create("Lit/VertexColor"));
        }
        made.push_back(object);
        if (node.parent < 0) roots.push_back(object);
    }
    return roots;
}
