// Every model under data/ reads to the very values a reading through the JSON library's document
// gives, and a model's members may come in any order.
#include "engine/render/model_file.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/serial/json.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Narrows each number to float, as the model stores it, so that the comparisons below can ask for
// exact equality instead of a tolerance.
glm::vec3 Vec3(const Json& value) { return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()}; }

// The size checks are ASSERTs because the loops index both sides by the same i. An ASSERT leaves
// only this function, so the caller goes on with the next mesh; the text in where tells which one
// failed.
void ExpectSameMesh(const Mesh& mesh, const Json& json, const std::string& where) {
    const Json& vertices = json["vertices"];
    ASSERT_EQ(mesh.Vertices().size(), vertices.size()) << where;
    for (size_t i = 0; i < vertices.size(); ++i) EXPECT_EQ(mesh.Vertices()[i], Vec3(vertices[i])) << where;
    EXPECT_EQ(mesh.Triangles(), json["triangles"].get<std::vector<int>>()) << where;
    // A mesh without colours in the file counts as an empty list, so the parsed mesh must then
    // have none either, not a default colour.
    const Json colors = json.value("colors", Json::array());
    ASSERT_EQ(mesh.Colors().size(), colors.size()) << where;
    for (size_t i = 0; i < colors.size(); ++i) {
        const Json& c = colors[i];
        EXPECT_EQ(mesh.Colors()[i],
                  glm::vec4(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()))
            << where;
    }
}

// Equal counts together with a lookup of each name prove that both sides hold the same set of
// meshes. Nodes are compared by index instead, because a node's parent is a position in that list
// and their order therefore matters.
void ExpectSameModel(const ModelData& model, const Json& json, const std::string& where) {
    EXPECT_EQ(model.name, json.value("name", std::string())) << where;
    ASSERT_EQ(model.meshes.size(), json["meshes"].size()) << where;
    for (const auto& [name, mesh] : json["meshes"].items()) {
        // Has to stop here when the name is absent, since the next line dereferences the result of
        // find.
        ASSERT_TRUE(model.meshes.contains(name)) << where;
        ExpectSameMesh(*model.meshes.find(name)->second, mesh, where + " " + name);
    }
    const Json& nodes = json["nodes"];
    ASSERT_EQ(model.nodes.size(), nodes.size()) << where;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ModelNode& node = model.nodes[i];
        const Json& n = nodes[i];
        EXPECT_EQ(node.name, n["name"].get<std::string>()) << where;
        // From here on a member may be absent, and the expected value is then its default: parent
        // -1 for a node at the top, position and rotation 0, scale 1 and no mesh name.
        EXPECT_EQ(node.parent, n.value("parent", -1)) << where;
        EXPECT_EQ(node.position, n.contains("position") ? Vec3(n["position"]) : glm::vec3(0)) << where;
        EXPECT_EQ(node.rotation, n.contains("rotation") ? Vec3(n["rotation"]) : glm::vec3(0)) << where;
        EXPECT_EQ(node.scale, n.contains("scale") ? Vec3(n["scale"]) : glm::vec3(1)) << where;
        EXPECT_EQ(node.mesh, n.value("mesh", std::string())) << where;
    }
}

TEST(ModelFile, EveryModelReadsAsTheJsonLibraryReadsIt) {
    // This model lies outside the directory searched below, so it is listed by hand.
    std::vector<std::string> files = {"Models/Jumper.json"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::Root() / "TerrainP" / "Objects"))
        if (entry.path().extension() == ".json")
            files.push_back(std::filesystem::relative(entry.path(), Resources::Root()).string());
    // Keeps the test from passing on next to nothing if the search finds too few files.
    ASSERT_GT(files.size(), 100u);
    for (const std::string& file : files) {
        const std::string text = Resources::ReadText(file).value_or("");
        const std::optional<ModelData> model = ModelFile::Parse(text);
        ASSERT_TRUE(model) << file;
        ExpectSameModel(*model, *ParseJson(text), file);
    }
}

// Puts each thing before what it refers to: a node names mesh M before the meshes appear, and the
// triangles come before their vertices. A parser can therefore check such references only once the
// whole text is read. The second node also carries an unknown member with nested values, which
// must be skipped without upsetting what follows.
TEST(ModelFile, MembersReadInAnyOrder) {
    const std::optional<ModelData> model = ModelFile::Parse(
        R"({"nodes": [{"mesh": "M", "scale": [2, 2, 2], "name": "A"}, {"parent": 0, "name": "B", "extra": {"x": []}}],)"
        R"( "meshes": {"M": {"triangles": [0, 1, 2], "colors": [[1,0,0,1],[0,1,0,1],[0,0,1,1]],)"
        R"( "vertices": [[0,0,0],[1,0,0],[0,1,0]]}}, "name": "Order"})");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name, "Order");
    ASSERT_EQ(model->nodes.size(), 2u);
    EXPECT_EQ(model->nodes[0].mesh, "M");
    EXPECT_EQ(model->nodes[0].scale, glm::vec3(2));
    EXPECT_EQ(model->nodes[1].parent, 0);
    EXPECT_EQ(model->meshes.at("M")->Triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(model->meshes.at("M")->Colors()[2], glm::vec4(0, 0, 1, 1));
}

TEST(ModelFile, BrokenModelsAreRefused) {
    // A fragment without the outer braces, so that different node lists can be joined to the same
    // valid mesh.
    const char* mesh = R"("meshes": {"M": {"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0, 1, 2]}})";
    // The cases go from the node list to the meshes. Types are strict: 1.0 is no parent and 0.0 no
    // triangle index, although both are whole numbers. Counts are strict too: two indices make no
    // triangle, and an empty colour list is refused for a mesh with one vertex, while leaving the
    // colours out is fine. The last case names a mesh N that the file does not hold.
    for (const std::string& text : {
             std::string(R"({"meshes": {}})"),
             std::string(R"({"nodes": {}})"),
             std::string(R"({"nodes": [{"parent": -1}]})"),
             std::string(R"({"nodes": [{"name": 1}]})"),
             std::string(R"({"nodes": [{"name": "A", "parent": 1.0}]})"),
             std::string(R"({"nodes": [{"name": "A", "parent": -2}]})"),
             std::string(R"({"nodes": [{"name": "A", "position": [1, 2]}]})"),
             std::string(R"({"nodes": [{"name": "A", "scale": [1, 2, "3"]}]})"),
             std::string(R"({"nodes": [{"name": "A", "mesh": 1}]})"),
             std::string(R"({"nodes": [{"name": "A", "mesh": "M"}]} )") + "x",
             std::string(R"({"meshes": [], "nodes": []})"),
             std::string(R"({"meshes": {"M": {"vertices": [[0,0,0]]}}, "nodes": []})"),
             std::string(R"({"meshes": {"M": {"vertices": [[0,0,0]], "triangles": [0, 0]}}, "nodes": []})"),
             std::string(R"({"meshes": {"M": {"vertices": [[0,0,0]], "triangles": [0, 0, -1]}}, "nodes": []})"),
             std::string(R"({"meshes": {"M": {"vertices": [[0,0,0]], "triangles": [0, 0, 0.0]}}, "nodes": []})"),
             std::string(R"({"meshes": {"M": {"vertices": [[0,0,0]], "triangles": [], "colors": []}}, "nodes": []})"),
             std::string(
                 R"({"meshes": {"M": {"vertices": [[0,0,0]], "triangles": [], "colors": [[1,1,1]]}}, "nodes": []})"),
             '{' + std::string(mesh) + R"(, "nodes": [{"name": "A", "mesh": "N"}]})",
         })
        EXPECT_FALSE(ModelFile::Parse(text)) << text;
    // The counterpart of the last case above: only the mesh name differs, so that refusal came
    // from the unknown name and not from the shared fragment.
    EXPECT_TRUE(ModelFile::Parse('{' + std::string(mesh) + R"(, "nodes": [{"name": "A", "mesh": "M"}]})"));
}

// A copy placed where it is asked stands as a copy made where the file puts it and then moved:
// the first node takes the placement whole, the nodes under it keep their own.
TEST(ModelFile, APlacedCopyIsTheCopyMovedAfterwards) {
    Engine engine{EngineOptions{}};
    // The first node has a placement of its own, which must be replaced and not added to; the
    // second hangs under it and must keep its own.
    const std::optional<ModelData> model = ModelFile::Parse(
        R"({"name": "Tree", "meshes": {"M": {"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0, 1, 2]}},)"
        R"( "nodes": [{"name": "Trunk", "position": [1, 2, 3], "rotation": [10, 20, 30], "scale": [2, 2, 2], "mesh": "M"},)"
        R"( {"name": "Crown", "parent": 0, "position": [0, 4, 0], "rotation": [0, 45, 0], "mesh": "M"}]})");
    ASSERT_TRUE(model);
    // Only position, rotation and scale are filled in. The placed object must still take its name
    // from the model, as the name check below shows.
    ModelNode placement;
    placement.position = {5.5f, -1.25f, 7.0f};
    placement.rotation = {3.0f, 123.4f, -8.0f};
    placement.scale = {1.3f, 1.4f, 1.5f};
    // The second model has no nodes at all. Placing it must still give an object, named after the
    // model and with the same placement.
    for (const ModelData& copy : {*model, ModelData{"Empty", {}, {}}}) {
        for (const bool drawn : {false, true}) {
            GameObject* moved = GameObject::Create("Moved");
            const std::vector<GameObject*> roots = ModelFile::Instantiate(copy, moved, drawn);
            // Without nodes there is no root to move, so the expected object is made by hand under
            // the same parent.
            GameObject* expected = roots.empty() ? GameObject::Create(copy.name, moved) : roots.front();
            expected->transform.SetLocalPosition(placement.position);
            expected->transform.SetLocalEulerAngles(placement.rotation);
            expected->transform.SetLocalScale(placement.scale);
            GameObject* placed = ModelFile::InstantiateAt(copy, GameObject::Create("Placed"), drawn, placement);
            ASSERT_EQ(placed->Name(), expected->Name());
            // Walks both trees in step with a stack. It starts at the copies and not at their
            // parents, whose names differ on purpose.
            std::vector<std::pair<const GameObject*, const GameObject*>> pending{{placed, expected}};
            while (!pending.empty()) {
                // Takes a copy of the pair, since pop_back destroys the element and a reference to
                // it would dangle.
                const auto [a, b] = pending.back();
                pending.pop_back();
                EXPECT_EQ(a->Name(), b->Name());
                EXPECT_EQ(a->transform.LocalPosition(), b->transform.LocalPosition()) << a->Name();
                EXPECT_EQ(a->transform.LocalRotation(), b->transform.LocalRotation()) << a->Name();
                EXPECT_EQ(a->transform.LocalScale(), b->transform.LocalScale()) << a->Name();
                EXPECT_EQ(a->GetComponent<MeshRenderer>() != nullptr, b->GetComponent<MeshRenderer>() != nullptr);
                // Stops on different child counts, because the loop below indexes both lists by
                // the same i. Children must also come in the same order.
                ASSERT_EQ(a->transform.Children().size(), b->transform.Children().size()) << a->Name();
                for (size_t i = 0; i < a->transform.Children().size(); ++i)
                    pending.emplace_back(&a->transform.Children()[i]->Owner(), &b->transform.Children()[i]->Owner());
            }
        }
    }
}

}  // namespace
