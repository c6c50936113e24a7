/*
 * Builds the gizmo's object tree in code and registers it as a template. Each axis gets a drawn
 * arrow with a matching collider and a thin, wide plane for drags; the cube and the button window
 * are added beside them. The names and the order of children are a contract with
 * ArrangeObjectArrowsManager, which finds its parts by path, by button name and by child index.
 */
#include "creator/arrange/arrange_templates.h"

#include "creator/arrange/arrange_arrow_properties.h"
#include "creator/arrange/arrange_object_arrows_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/templates.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "ui/layout/world_space_overlay_ui.h"

#include <string>
#include <vector>

namespace ArrangeTemplates {
namespace {

constexpr float ShaftWidth = 1;
constexpr float HeadWidth = 3;
constexpr float HeadLength = 4;
constexpr float CubeSide = 3;
constexpr float PlaneSide = 6000;
// Window units to metres: at the gizmo's scale 1 (175 m from the camera) the 720-unit window
// takes about a quarter of the screen's height.
constexpr float WindowUnit = 0.07f;

// Gathers boxes into one vertex and index list, so that a shape of several boxes can serve both as
// a single mesh and as a collider.
struct Solid {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;

    void AddBox(glm::vec3 min, glm::vec3 max) {
        const auto first = static_cast<uint32_t>(vertices.size());
        // The bits of i choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is
        // (max.x, min.y, max.z).
        for (int i = 0; i < 8; ++i)
            vertices.push_back({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z});
        // Twelve triangles, two to a face, all wound the same way as seen from outside; changed
        // entries must keep that winding.
        constexpr uint32_t faces[] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                      2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
        // Shifts the indices past earlier boxes: the second box starts at vertex 8.
        for (uint32_t index : faces) indices.push_back(first + index);
    }
    std::shared_ptr<Mesh> ToMesh() const {
        auto mesh = Mesh::Create();
        mesh->SetVertices(vertices);
        mesh->SetTriangles(std::vector<int>(indices.begin(), indices.end()));
        return mesh;
    }
};

// Sets one component to `along` and the other two to `across`: (Y, 4, 1.5) gives (1.5, 4, 1.5).
glm::vec3 Along(Axis axe, float along, float across) {
    glm::vec3 v(across);
    v[static_cast<int>(axe)] = along;
    return v;
}

void Place(GameObject& object, const char* layer, const char* tag) {
    object.SetLayer(LayerMask::NameOrAdd(layer));
    object.SetTag(tag);
}

void Draw(GameObject& object, const Solid& solid, glm::vec4 colour, bool transparent) {
    auto* renderer = object.AddComponent<MeshRenderer>();
    renderer->SetMesh(solid.ToMesh());
    auto material = Material::Create(transparent ? "Unlit/Transparent" : "Unlit/Color", colour);
    // The cube's alpha of about 0.14 and the reduced alpha of dimmed arrows need blending, hence
    // the transparent shader and queue.
    if (transparent) material->SetRenderQueue(RenderQueue::Transparent);
    renderer->SetMaterial(std::move(material));
    renderer->shadowCastingMode = ShadowCastingMode::OFF;
    renderer->receiveShadows = false;
}

void BuildAxis(GameObject& root, Axis axe, const char* name) {
    GameObject* axis = GameObject::Create(name, &root);
    GameObject* scale = GameObject::Create("scale", axis);
    GameObject* arrow = GameObject::Create("obj", scale);
    Solid solid;
    // The shaft ends exactly where the wider head begins, so the two boxes meet without
    // overlapping.
    solid.AddBox(Along(axe, 0, -ShaftWidth / 2), Along(axe, ArrowLength - HeadLength, ShaftWidth / 2));
    solid.AddBox(Along(axe, ArrowLength - HeadLength, -HeadWidth / 2), Along(axe, ArrowLength, HeadWidth / 2));
    Draw(*arrow, solid, ArrangeObjectArrowsManager::GetArrowColor(axe), true);
    // Uses the same vertices as the drawn mesh, so the arrow is grabbed where it is seen.
    arrow->AddComponent<MeshCollider>()->SetMesh(solid.vertices, solid.indices);
    Place(*arrow, ArrangeLayer, ArrowsTag);
    // Left at its defaults here; the manager's OnStart fills in the axis and both colliders.
    arrow->AddComponent<ArrangeArrowProperties>();

    // X and Z drags follow a level plane through the gizmo, Y drags an upright one.
    GameObject* plane = GameObject::Create("plane", axis);
    auto* box = plane->AddComponent<BoxCollider>();
    // A slab 0.01 thick reaching 3000 units each way from the centre at the gizmo's scale 1, so a
    // ray still meets it far from the arrow.
    box->SetSize(axe == Axis::Y ? glm::vec3(PlaneSide, PlaneSide, 0.01f) : glm::vec3(PlaneSide, 0.01f, PlaneSide));
    Place(*plane, PlanesLayer, PlanesTag);
}

void BuildCube(GameObject& root) {
    GameObject* cube = GameObject::Create("CUBE", &root);
    cube->AddComponent<BoxCollider>()->SetSize(glm::vec3(CubeSide));
    Place(*cube, ArrangeLayer, CubeTag);
    // The collider sits on CUBE and the mesh on its child; the manager looks up both, measuring
    // the camera distance from the first and recolouring the second.
    GameObject* mesh = GameObject::Create("obj", cube);
    Solid solid;
    solid.AddBox(glm::vec3(-CubeSide / 2), glm::vec3(CubeSide / 2));
    Draw(*mesh, solid, ArrangeObjectArrowsManager::AddCubeColor, true);
}

UiNode Bold(UiNode label) {
    label.Get<Text>()->font = Font::Bold();
    return label;
}

// Tags the whole subtree, so it has to run after the last part of the window has been created.
void TagWindow(GameObject& object) {
    object.SetTag(WindowTag);
    for (Transform* child : object.transform.Children()) TagWindow(child->Owner());
}

// Rows from the top of the window: the labels, then Edit, Delete and Params, then the +/- pairs.
void BuildWindow(GameObject& root) {
    GameObject* window = GameObject::Create("WINDOW_PARENT", &root);
    // WINDOW_PARENT, "1" and "Canvas" must each keep the next level as their first child, because
    // OnStart walks down by index to reach "Hold".
    GameObject* offset = GameObject::Create("1", window);
    offset->transform.SetLocalPosition({CubeSide * 2, CubeSide * 2, 0});
    UiNode canvas(GameObject::Create("Canvas", offset));
    canvas.Object()->AddComponent<RectTransform>();
    canvas.Object()->AddComponent<Canvas>()->renderMode = RenderMode::WORLD_SPACE;
    // The window stands among the venue's objects and must stay readable in front of them.
    canvas.Object()->AddComponent<WorldSpaceOverlayUI>();
    // With the pivot in the lower left corner the window grows up and to the right when the
    // manager switches between its two sizes.
    canvas.Pivot({0, 0}).Size(ArrangeObjectArrowsManager::EditWindowSize.x,
                              ArrangeObjectArrowsManager::EditWindowSize.y);
    canvas.Object()->transform.SetLocalScale(glm::vec3(WindowUnit));
    UiNode hold = canvas.Image("Hold", {0.08f, 0.09f, 0.12f, 0.85f}).Stretch();
    // The title, rotation and scale lines must be created in this order, since ShowLabels picks
    // its lines by index.
    UiNode labels = hold.Node("Labels").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-20, 150).Position(0, -6);
    Bold(labels.Label("Title", "OBJECT", 40)).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 50);
    labels.Label("Rotation", "", 32).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -50).Size(0, 48);
    labels.Label("Scale", "", 32).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -98).Size(0, 48);
    for (UiNode line : {labels.Find("Title"), labels.Find("Rotation"), labels.Find("Scale")}) line.Color(glm::vec4(1));

    const glm::vec4 key{0.93f, 0.94f, 0.96f, 1};
    // Takes up the same area as the buttons below; the manager shows either this one or the
    // others.
    hold.Button("Add", "+ ADD", {0.13f, 0.69f, 0.3f, 1}, 44).Stretch(10, 10, 10, 10);
    const char* top[] = {"Edit", "Delete", "Params"};
    const char* topLabels[] = {"EDIT", "DEL", "PARAMS"};
    // The left edges fall at 10, 180 and 350, so the last button ends at 510 of the window's 520
    // units.
    for (int i = 0; i < 3; ++i)
        hold.Button(top[i], topLabels[i], key, 30)
            .Anchor({0, 1})
            .Pivot({0, 1})
            .Position(10.0f + 170.0f * static_cast<float>(i), -160)
            .Size(160, 100);
    // These names must match ButtonNames, or the manager will neither clear nor wire the button.
    const char* pairs[][2] = {{"RotX+", "RotX-"}, {"RotY+", "RotY-"}, {"RotZ+", "RotZ-"}, {"Scale+", "Scale-"}};
    // Rows start at -270, -380, -490 and -600; the last ends at -700, within the height of 720.
    for (int row = 0; row < 4; ++row)
        for (int side = 0; side < 2; ++side)
            hold.Button(pairs[row][side], pairs[row][side], key, 36)
                .Anchor({0, 1})
                .Pivot({0, 1})
                .Position(10.0f + 255.0f * static_cast<float>(side), -270.0f - 110.0f * static_cast<float>(row))
                .Size(245, 100);
    TagWindow(*window);
}

}  // namespace

GameObject* BuildArrows(GameObject* parent) {
    GameObject* root = GameObject::Create("Arrange_arrows", parent);
    BuildAxis(*root, Axis::X, "X");
    BuildAxis(*root, Axis::Y, "Y");
    BuildAxis(*root, Axis::Z, "Z");
    BuildCube(*root);
    BuildWindow(*root);
    // Added after all the children, so that they exist when OnStart looks them up.
    root->AddComponent<ArrangeObjectArrowsManager>();
    return root;
}

void Register() {
    // The check makes a repeated call do nothing instead of registering the template twice.
    if (!Templates::Has(ArrowsTemplate)) Templates::Register(ArrowsTemplate, BuildArrows);
}

}  // namespace ArrangeTemplates
