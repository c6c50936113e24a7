/*
 * Assembles the marker post from ready-made meshes and switches its parts on and off.
 * CreateTemplate creates the children before it adds the component, so Awake can find them; it
 * looks them up by path, so the names in both methods must match. PickIndicator then works only on
 * the references Awake stored and skips those it did not find.
 */
#include "hill/build/indicator_manager.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "hill/build/indicator_label.h"
#include "hill/mesh/mesh_upload.h"
#include "hill/mesh/solid_shapes.h"

namespace {

constexpr float PoleHeight = 8;
// A top of half-height 2.5 centred here, at 10.5, reaches from 8 to 13 and so rests on the pole's
// end.
constexpr float TopCentre = PoleHeight + 2.5f;
constexpr float TopDepth = 0.4f;

GameObject* Shape(const char* name, GameObject* parent, const MeshData& mesh) {
    GameObject* shape = GameObject::Create(name, parent);
    auto* renderer = shape->AddComponent<MeshRenderer>();
    renderer->SetMesh(UploadMesh(mesh));
    renderer->SetMaterial(MaterialFor(mesh));
    return shape;
}

}  // namespace

IndicatorManager::Shapes IndicatorManager::Shapes::Make(glm::vec4 color) {
    return {color, SolidShapes::Box({-0.25f, 0}, {0.25f, PoleHeight}, 0.5f, color),
            SolidShapes::Disc({0, TopCentre}, 2.5f, TopDepth, color),
            SolidShapes::Box({-2.5f, TopCentre - 2.5f}, {2.5f, TopCentre + 2.5f}, TopDepth, color),
            SolidShapes::Box({-2, -2}, {2, 2}, TopDepth, color)};
}

GameObject* IndicatorManager::CreateTemplate(GameObject* parent, const Shapes& shapes) {
    GameObject* model = GameObject::Create("Indicator_model_3Dv2", parent);
    GameObject* look = GameObject::Create("indicator", model);
    Shape("bot", look, shapes.bot);
    Shape("topC", look, shapes.topCylinder);
    Shape("topS", look, shapes.topSquare);
    GameObject* turned = Shape("topS45", look, shapes.topSquareRot);
    // This square was made around the origin so that the turn spins it about its own centre; its
    // height comes from the position. The half-diagonal of 2.83 brings the lower corner to about
    // 7.67, inside the pole.
    turned->transform.SetLocalPosition({0, TopCentre, 0});
    turned->transform.SetLocalEulerAngles({0, 0, 45});
    // A label on each face of the top, so the number reads from either side of the hill.
    for (const float side : {-1.0f, 1.0f}) {
        GameObject* label = GameObject::Create(side < 0 ? "label_front" : "label_back", model);
        label->AddComponent<IndicatorLabel>();
        // The label sits 0.26 from the middle: half the top's depth of 0.4, plus 0.06 in front of
        // the face.
        label->transform.SetLocalPosition({0, TopCentre, side * (TopDepth / 2 + 0.06f)});
        label->transform.SetLocalEulerAngles({0, side < 0 ? 0.0f : 180.0f, 0});
        label->transform.SetLocalScale(glm::vec3(LabelScale));
    }
    model->AddComponent<IndicatorManager>();
    return model;
}

void IndicatorManager::Awake() {
    const GameObject& post = GetGameObject();
    bot = post.FindChild("indicator/bot");
    topCylinder = post.FindChild("indicator/topC");
    topSquare = post.FindChild("indicator/topS");
    topSquareRot = post.FindChild("indicator/topS45");
}

// Everything is hidden first so that a second call leaves no earlier top showing.
void IndicatorManager::PickIndicator(Type type) {
    for (const Ref<GameObject>& part : {bot, topCylinder, topSquare, topSquareRot}) {
        if (part) part->SetActive(false);
    }
    auto show = [](const Ref<GameObject>& part) {
        if (part) part->SetActive(true);
    };
    switch (type) {
    case Type::ORIGINAL:
        show(bot);
        show(topCylinder);
        break;
    case Type::ORIGINAL_F: show(topCylinder); break;
    case Type::SQUARE:
        show(bot);
        show(topSquare);
        break;
    case Type::SQUARE_F: show(topSquare); break;
    case Type::SQUARE_ROT:
        show(bot);
        show(topSquareRot);
        break;
    case Type::SQUARE_ROT_F: show(topSquareRot); break;
    }
}
