#include "hill/build/create_collider.h"

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/log.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/games/game_model.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "foundation/timing/extensions.h"
#include "hill/build/bezier_collider_2d.h"
#include "hill/build/collider_to_mesh.h"
#include "hill/build/create_collider_addition.h"
#include "hill/build/create_collider_helper.h"
#include "hill/build/create_collider_inrun.h"
#include "hill/build/create_collider_slope.h"
#include "hill/build/set_position.h"
#include "hill/records/hill_data.h"
#include "hill/venue/hill_complex_manager.h"

#include <algorithm>
#include <string>

namespace {

int LayerOf(const char* name) { return std::max(LayerMask::NameToLayer(name), 0); }

// A profile part: its builder, the helpers that hand lines to its colliders, a polygon collider
// left empty until the build, and the flat mesh of the 2D look.
template <class Builder>
GameObject* Part(const char* name, GameObject* parent, const char* tagAndLayer) {
    GameObject* part = GameObject::Create(name, parent);
    part->SetTag(tagAndLayer);
    part->SetLayer(LayerOf(tagAndLayer));
    part->AddComponent<Builder>();
    part->AddComponent<CreateColliderHelper>();
    part->AddComponent<PolygonCollider2D>()->SetPoints({});
    part->AddComponent<MeshRenderer>();
    part->AddComponent<ColliderToMesh>();
    return part;
}

// The line a jumper slides or lands on. In the creator the hill's test jumpers, dozens at once,
// ride it all the time.
GameObject* Line(const char* name, GameObject* parent, const char* tagAndLayer) {
    GameObject* line = GameObject::Create(name, parent);
    line->SetTag(tagAndLayer);
    line->SetLayer(LayerOf(tagAndLayer));
    line->AddComponent<BezierCollider2D>();
    auto* edge = line->AddComponent<EdgeCollider2D>();
    edge->SetCrowded(CreateCollider::IsCreatorScene());
    edge->SetPoints({});
    return line;
}

// A marker the builders place by its name; a trigger one when it has a tag the jump reacts to.
GameObject* Marker(const char* name, GameObject* parent, const char* tag = nullptr, glm::vec2 size = {0, 0},
                   glm::vec2 offset = {0, 0}) {
    GameObject* marker = GameObject::Create(name, parent);
    marker->AddComponent<SetPosition>();
    if (tag) {
        marker->SetTag(tag);
        auto* trigger = marker->AddComponent<BoxCollider2D>();
        trigger->SetSize(size);
        trigger->SetOffset(offset);
        trigger->SetIsTrigger(true);
    }
    return marker;
}

// A piece of a hill's outline or line that the physics could not take is a hole in that part,
// but the rest of the hill plays, so the hill is kept and the log names the part. A venue read
// from a file keeps its numbers within what single precision holds; this is for hills whose
// numbers did not come through the reader, as the creator's do.
void ReportLeftOutPieces(const GameObject& construction, int hid) {
    for (const Collider2D* collider : construction.GetComponentsInChildren<Collider2D>()) {
        if (collider->LeftOutShapes() == 0) continue;
        Log::Error("HILL " + std::to_string(hid) + ": " + collider->GetGameObject().Name() +
                   " LEFT OUT COLLIDER PIECES THE PHYSICS CANNOT TAKE: " + std::to_string(collider->LeftOutShapes()));
    }
}

}  // namespace

GameObject* CreateCollider::CreateConstruction(GameObject* holder) {
    NameLayers();
    GameObject* construction = GameObject::Create("Construction", holder);
    construction->AddComponent<CreateCollider>();

    GameObject* najazd = Part<CreateColliderInrun>("Najazd", construction, "Track&Flight");
    Line("Tor", najazd, "Track&Flight");
    GameObject::Create("GateImage", Marker("InitialPosition", najazd));
    // Tall, thin triggers standing on the edge, so a jumper crosses them whatever its height.
    Marker("Prog", najazd, "Prog", {0.1f, 3}, {0.05f, 1.5f});
    GameObject* bounce = Marker("BounceController", najazd);
    GameObject::Create("BounceStart", bounce)->transform.SetLocalPosition({-0.1f, 0, 0});
    GameObject::Create("BounceEnd", bounce)->transform.SetLocalPosition({0.5f, 0, 0});
    Marker("Take-Off", najazd, "Take-Off", {0.1f, 3}, {0.05f, 1.5f});
    // Camera zones reach far above and below the profile; the last one, turned by -90 degrees,
    // lies across the whole hill 10 m under the edge.
    for (const char* name : {"CameraSwitchTRS1", "CameraSwitchTRS2", "CameraSwitchTRS3"}) {
        Marker(name, najazd, "CameraTrigger", {0.2f, 1000});
    }

    GameObject* zjazd = Part<CreateColliderSlope>("Zjazd", construction, "Ground");
    Line("Stok", zjazd, "Ground");
    Marker("Meta", zjazd, "Meta", {0.2f, 40});
    Marker("CameraSwitch2", zjazd, "CameraTrigger", {0.2f, 1000});

    GameObject* dodatek = Part<CreateColliderAddition>("Dodatek", construction, "Ground");
    Line("Snieg", dodatek, "Ground");
    return construction;
}

void CreateCollider::NameLayers() {
    for (const char* name : {"Track&Flight", "Ground", "Hill_Objects", "Hill_Terrain", "GroundModel", "PointsOnTop"}) {
        if (LayerMask::NameToLayer(name) >= 0) continue;
        for (int layer = 8; layer < LayerMask::LayerCount; ++layer) {
            if (LayerMask::LayerToName(layer).empty()) {
                LayerMask::SetLayerName(layer, name);
                break;
            }
        }
    }
}

CreateCollider::CreateCollider()
    : hill(std::make_unique<HillData>()), venueSpecial(std::make_unique<ComplexSpecialProperties>()) {}
CreateCollider::~CreateCollider() = default;

void CreateCollider::Create(const HillData& _HD, const ComplexSpecialProperties& _special, bool _is_hill_to_play,
                            HillModel _hill_model, TransparencyBudget* _budget) {
    NameLayers();
    *hill = _HD;
    *venueSpecial = _special;
    is_hill_to_play = _is_hill_to_play;
    hill_model = _hill_model;
    budget = _budget;

    if (GameObject* old = model_3d_tr.Get()) {
        GameObject* top = old;
        while (top->Parent()) top = top->Parent();
        Log::Info("HILL3DPARENT: " + old->Name() + " : " + top->Name());
        Destroy(old);
    }
    GameObject* root =
        GameObject::Create("HILL_" + std::to_string(hill->HID), HillComplexManager::HillComplexModels.Get());
    model_3d_tr = root;
    GameObject* whole = GameObject::Create("HILL_3D", root);
    HILL_MODEL_3D_PARTS = {GameObject::Create("INRUN_3D", whole), GameObject::Create("SLOPE_3D", whole),
                           GameObject::Create("ADDITION_3D", whole)};

    GameObject* extension = GameObject::Find(Extensions::ObjectName, true);
    MG = extension ? extension->GetComponent<MeshGenerator>() : nullptr;
    const int stored = GlobalVariables::GetSettings(SettingsType::RENDER_MODE);
    render_mode = static_cast<Settings::RenderMode>(std::clamp(stored, 0, 2));

    if (CreateColliderInrun* inRun = InRun()) inRun->Create(is_hill_to_play);
    if (CreateColliderSlope* slope = Slope()) slope->Create(is_hill_to_play);
    if (CreateColliderAddition* addition = Addition()) addition->Create(is_hill_to_play);
    ReportLeftOutPieces(GetGameObject(), hill->HID);
}

void CreateCollider::AddObjectToParent(GameObject* go, PolygonType _type) {
    const int index = static_cast<int>(_type);
    if (!go || index < 0 || index >= static_cast<int>(HILL_MODEL_3D_PARTS.size())) return;
    go->SetParent(HILL_MODEL_3D_PARTS[index].Get(), false);
}

void CreateCollider::SwitchAllColliders(bool isOn) {
    for (auto* polygon : GetGameObject().GetComponentsInChildren<PolygonCollider2D>()) polygon->SetEnabled(isOn);
    for (auto* edge : GetGameObject().GetComponentsInChildren<EdgeCollider2D>()) edge->SetEnabled(isOn);
}

void CreateCollider::DeleteChildren() {
    for (const Ref<GameObject>& part : HILL_MODEL_3D_PARTS) {
        if (!part) continue;
        for (Transform* child : part->transform.Children()) Destroy(&child->Owner());
    }
}

CreateColliderInrun* CreateCollider::InRun() const {
    return GetGameObject().GetComponentInChildren<CreateColliderInrun>(true);
}
CreateColliderSlope* CreateCollider::Slope() const {
    return GetGameObject().GetComponentInChildren<CreateColliderSlope>(true);
}
CreateColliderAddition* CreateCollider::Addition() const {
    return GetGameObject().GetComponentInChildren<CreateColliderAddition>(true);
}

bool CreateCollider::With3DModel() const {
    return render_mode != Settings::RenderMode::RENDER_2D && hill_model == HillModel::FULL_3D;
}

bool CreateCollider::IsCreatorScene() { return GlobalVariables::CompareScene(ScenesNumeration::CreatorScene); }

void CreateCollider::Reset() {
    MG = {};
    render_mode = Settings::RenderMode::RENDER_3D_FULL;
}
