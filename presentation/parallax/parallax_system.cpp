/*
 * Creates the two background objects and passes each request on to whichever of their controllers
 * exist. InitParallax stores the record, after which Update polls the jumper's height and calls
 * LoadParallax once it is positive; that builds the layers and then places both objects along z.
 * LateUpdate watches the main camera's zoom and forwards changes only.
 */
#include "presentation/parallax/parallax_system.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "hill/build/create_collider.h"
#include "hill/build/create_collider_slope.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/values_meter.h"
#include "presentation/cameras/follow_object.h"
#include "presentation/parallax/parallax_art.h"
#include "presentation/parallax/parallax_controller.h"

namespace {

constexpr const char* NormalName = "ParallaxBackground";
constexpr const char* MirroredName = "ParallaxBackgroundMirrored";

// The world depth of a hill's finish "Meta" and its landing slope's greatest depth.
struct HillDepth {
    float z = 0;
    float d = 0;
};

// Walks from the hill through its properties and zjazd_tr to "Meta". A missing link yields
// nullopt, on which SetPositions moves neither background.
std::optional<HillDepth> DepthOf(GameObject* hill) {
    auto* hp = hill ? hill->GetComponent<HillProperties>() : nullptr;
    GameObject* zjazd = hp ? hp->tr.zjazd_tr.Get() : nullptr;
    GameObject* meta = zjazd ? zjazd->FindChild("Meta") : nullptr;
    if (!meta) return std::nullopt;
    return HillDepth{meta->transform.Position().z, hp->HD.slope.GetMaxDepth()};
}

void ShowObject(ParallaxController* controller, bool shown) {
    // Shown and hidden by activity: the scale is the field of view's.
    if (controller) controller->GetGameObject().SetActive(shown);
}

}  // namespace

ParallaxSystem* ParallaxSystem::Build() {
    GameObject* root = GameObject::Create(ObjectName);
    for (const char* name : {NormalName, MirroredName}) {
        GameObject* background = GameObject::Create(name, root);
        background->AddComponent<ParallaxController>();
        for (int k = 0; k < ParallaxArt::MaxLayers; ++k) GameObject::Create("Layer" + std::to_string(k), background);
        background->AddComponent<FollowObject>();
    }
    // Added last, when the children are in place, because Awake finds them by name.
    return root->AddComponent<ParallaxSystem>();
}

void ParallaxSystem::Awake() {
    GameObject* normal = GetGameObject().FindChild(NormalName);
    GameObject* mirrored = GetGameObject().FindChild(MirroredName);
    parallax = normal ? normal->GetComponent<ParallaxController>() : nullptr;
    parallaxMirrored = mirrored ? mirrored->GetComponent<ParallaxController>() : nullptr;
}

// Keeps the record and the training flag, since the layers can't be built before the height is
// known. Nothing in this class sets loaded back to false, so after the first load Update won't
// rebuild the layers for a new record; that takes a direct LoadParallax call.
void ParallaxSystem::InitParallax(const Background& record, bool training) {
    background = record;
    isTrainingSession = training;
    if (parallax) parallax->InitParallax(record, training, false);
    if (parallaxMirrored) parallaxMirrored->InitParallax(record, training, true);
    initialised = true;
}

void ParallaxSystem::LoadParallax(const Background& record, float height, bool training) {
    for (ParallaxController* controller : {parallax.Get(), parallaxMirrored.Get()})
        if (controller) controller->LoadParallax(record, height, training, controller->IsMirrored());
    // Comes after the loop so that the layer count and depth scale it reads are those of the
    // loaded normal controller.
    SetPositions();
    loaded = true;
}

void ParallaxSystem::Update() { LoadWhenMeasured(); }

// The layers are built for the jumper's height at the gate, which the sensor knows from the
// jumper's first measured frame on.
void ParallaxSystem::LoadWhenMeasured() {
    // The normal controller's meter supplies the height for both sides, so without that controller
    // this path loads nothing.
    if (loaded || !initialised || !parallax) return;
    ValuesMeter* meter = parallax->VM.Get();
    // A height of 0 or less counts as not measured yet, and the next frame tries again.
    if (!meter || meter->GetHeight() <= 0) return;
    LoadParallax(background, meter->GetHeight(), isTrainingSession);
}

void ParallaxSystem::LateUpdate() { FollowCameraZoom(); }

void ParallaxSystem::FollowCameraZoom() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Size and angle share one variable, so the projection flag is remembered beside it: a switch
    // from angle 5 to size 5 must still count as a change.
    const float value = camera->orthographic ? camera->orthographicSize : camera->fieldOfView;
    // zoomSeen lets the first camera through whatever its values are. Exact float comparison is
    // enough because the stored value is an unaltered copy.
    if (zoomSeen && value == zoomFieldOfView && camera->orthographic == zoomOrthographic) return;
    zoomSeen = true;
    zoomOrthographic = camera->orthographic;
    zoomFieldOfView = value;
    SetParallaxScale(zoomOrthographic, zoomFieldOfView);
}

void ParallaxSystem::ResetBackground() {
    for (ParallaxController* controller : {parallax.Get(), parallaxMirrored.Get()})
        if (controller) controller->ResetBackground();
}

void ParallaxSystem::RefeshParallaxScales() {
    for (ParallaxController* controller : {parallax.Get(), parallaxMirrored.Get()})
        if (controller) controller->RefeshParallaxScales();
}

void ParallaxSystem::SetParallaxScale(bool isOrtographic, float fieldOfView) {
    for (ParallaxController* controller : {parallax.Get(), parallaxMirrored.Get()})
        if (controller) controller->SetParallaxScale(isOrtographic, fieldOfView);
}

// An active normal background answers first, also when both sides are shown. Otherwise the
// mirrored one answers, then an inactive normal one, and white stands in when neither exists.
glm::vec4 ParallaxSystem::GetBackgroundColor() const {
    ParallaxController* normal = parallax.Get();
    if (normal && normal->GetGameObject().ActiveSelf()) return normal->GetBackgroundColor();
    if (ParallaxController* mirrored = parallaxMirrored.Get()) return mirrored->GetBackgroundColor();
    return normal ? normal->GetBackgroundColor() : glm::vec4(1);
}

void ParallaxSystem::EnableParallaxOnSide(ParallaxSide side) {
    switch (side) {
    case ParallaxSide::LEFT:
        ShowObject(parallax.Get(), true);
        ShowObject(parallaxMirrored.Get(), false);
        break;
    case ParallaxSide::RIGHT:
        ShowObject(parallax.Get(), false);
        ShowObject(parallaxMirrored.Get(), true);
        break;
    case ParallaxSide::BOTH:
        ShowObject(parallax.Get(), true);
        ShowObject(parallaxMirrored.Get(), true);
        break;
    }
}

// Works through the root's scale rather than its activity, so the side chosen in
// EnableParallaxOnSide is kept and this component goes on updating while the background is hidden.
void ParallaxSystem::TurnParallaxGlobal(bool isOn) {
    GetGameObject().transform.SetLocalScale(glm::vec3(isOn ? 1.0f : 0.0f));
}

void ParallaxSystem::SetPositions() {
    GameObject* venue = HillComplexManager::HillComplex.Get();
    // An empty venue has to stop here, as the last child's index would be -1. With a single hill,
    // first and last are the same one.
    if (!venue || venue->transform.ChildCount() == 0) return;
    const auto first = DepthOf(&venue->transform.GetChild(0)->Owner());
    const auto last = DepthOf(&venue->transform.GetChild(venue->transform.ChildCount() - 1)->Owner());
    if (!first || !last) return;
    const auto place = [](ParallaxController* controller, float z) {
        GameObject* object = controller ? &controller->GetGameObject() : nullptr;
        if (auto* follower = object ? object->GetComponent<FollowObject>() : nullptr)
            follower->SetOriginalPosition(-6.25f, 1, z);
    };
    // The mirrored side uses the normal controller's count and scale too. Without that controller
    // n is 0, so the layer offset vanishes whatever the scale.
    const float n = parallax ? static_cast<float>(parallax->GetLayersQuantity()) : 0.0f;
    const float scale = parallax ? parallax->GetParallaxScaleZValue() : 5.0f;
    // With scale 5, 7 layers, a last hill at z 100 and depth 60, the normal background lands at 35
    // + 100 + 30 = 165. For a first hill at z 0 and depth 60, the mirrored one lands at 0 - 30 -
    // 35 = -65.
    place(parallax.Get(), scale * n + last->z + last->d / 2);
    place(parallaxMirrored.Get(), first->z - first->d / 2 - scale * n);
}
