#include "creator/points/point_template.h"

#include "creator/points/point_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/templates.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"

#include <glm/geometric.hpp>

namespace {

// A square of side 1 in the object's z = 0 plane, facing the camera at -z.
std::shared_ptr<Mesh> UnitQuad() {
    static const std::shared_ptr<Mesh> quad = [] {
        auto mesh = Mesh::Create();
        mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
        mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->SetTriangles({0, 3, 2, 0, 2, 1});
        return mesh;
    }();
    return quad;
}

// A white disc with a soft rim and a darker ring, so a point reads against snow and sky alike.
std::shared_ptr<Texture> DiscTexture() {
    static const std::shared_ptr<Texture> disc = [] {
        constexpr int Size = 64;
        std::vector<uint8_t> rgba(Size * Size * 4);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                const float r = glm::length(glm::vec2(x + 0.5f, y + 0.5f) / float(Size) * 2.0f - 1.0f);
                const float alpha = glm::clamp((1.0f - r) * 16.0f, 0.0f, 1.0f);
                const float shade = r > 0.8f ? 0.55f : 1.0f;
                uint8_t* p = &rgba[size_t(y * Size + x) * 4];
                p[0] = p[1] = p[2] = static_cast<uint8_t>(255 * shade);
                p[3] = static_cast<uint8_t>(255 * alpha);
            }
        return Texture::FromPixels(Size, Size, std::move(rgba));
    }();
    return disc;
}

// The label's canvas is laid out in hundredths of a point's size.
constexpr float LabelCanvasScale = 0.01f;

}  // namespace

int PointTemplate::Layer() {
    int layer = LayerMask::NameToLayer(LayerName);
    for (int free = 8; layer < 0 && free < LayerMask::LayerCount; ++free)
        if (LayerMask::LayerToName(free).empty()) {
            LayerMask::SetLayerName(free, LayerName);
            layer = free;
        }
    if (layer < 0) return 0;
    // The collision matrix belongs to the running physics world, so it is checked each time; each
    // change refilters every fixture, so only missing entries are set.
    for (int other = 0; other < LayerMask::LayerCount; ++other)
        if (!Physics2D::GetIgnoreLayerCollision(layer, other)) Physics2D::IgnoreLayerCollision(layer, other);
    return layer;
}

void PointTemplate::Register() {
    if (!Templates::Has(Name)) Templates::Register(Name, Build);
}

GameObject* PointTemplate::Build(GameObject* parent) {
    GameObject* point = GameObject::Create(Name, parent);
    point->SetLayer(Layer());
    auto* sprite = point->AddComponent<MeshRenderer>();
    sprite->SetMesh(UnitQuad());
    auto material = Material::Create("Sprites/Default");
    material->mainTexture = DiscTexture();
    sprite->SetMaterial(material);
    sprite->shadowCastingMode = ShadowCastingMode::OFF;
    sprite->receiveShadows = false;
    point->AddComponent<BoxCollider2D>()->SetSize({1, 1});

    UiNode label = UiNode::Canvas(LabelObjectName, 0, point);
    label.Get<Canvas>()->renderMode = RenderMode::WORLD_SPACE;
    label.Object()->transform.SetLocalScale(glm::vec3(LabelCanvasScale));
    label.Object()->transform.SetLocalPosition({0, 1.1f, 0});
    label.Size(600, 100);
    label.Label("Text", "", 40).Stretch();

    auto* line = point->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->material = Material::Create("Sprites/Default");
    line->sortingOrder = PointsOnTopOrder;
    point->AddComponent<PointManager>();
    return point;
}
