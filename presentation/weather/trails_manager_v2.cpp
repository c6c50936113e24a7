/*
 * Draws the skis' tracks by moving trail renderers along the slope under the jumper. Build makes
 * the objects, and Start finds them again by name, colours them and drops them where trails are
 * not wanted. SwitchTrails turns a state change into a mode, and TurnTrails applies that mode's
 * switches. Update then moves the trails each frame while the mode follows the skis, and suspends
 * drawing whenever the jumper leaves the ground.
 */
#include "presentation/weather/trails_manager_v2.h"

#include "engine/core/game_object.h"
#include "engine/render/trail_renderer.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/settings/global_variables.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/physics/values_meter.h"

namespace {

constexpr float SkiTrailWidth = 0.125f;
constexpr float CentreTrailWidth = 0.35f;
// Long enough to stay on the slope until the jumper has stopped.
constexpr float TrailSeconds = 30;

// Makes two nested objects: the outer one, called name, is what Place moves in the world, while
// the inner one carries the renderer and keeps its own small local offset.
TrailRenderer* MakeTrail(GameObject& holder, const char* name, float width) {
    GameObject* parent = GameObject::Create(name, &holder);
    GameObject* object = GameObject::Create(std::string(name) + "Trail", parent);
    auto* trail = object->AddComponent<TrailRenderer>();
    trail->time = TrailSeconds;
    trail->startWidth = trail->endWidth = width;
    trail->minVertexDistance = 0.2f;
    auto material = Material::Create("Unlit/Transparent");
    material->SetRenderQueue(RenderQueue::Transparent);
    trail->material = material;
    return trail;
}

}  // namespace

TrailsManagerv2* TrailsManagerv2::Build() {
    GameObject* holder = GameObject::Create(ObjectName);
    MakeTrail(*holder, "Left", SkiTrailWidth);
    MakeTrail(*holder, "Right", SkiTrailWidth);
    MakeTrail(*holder, "Center", CentreTrailWidth);
    return holder->AddComponent<TrailsManagerv2>();
}

void TrailsManagerv2::FindSkis() {
    GameObject* jumper = GameObject::Find(JumperObjectNames::Root);
    GameObject* left = jumper ? jumper->FindChild(LeftSkiPath) : nullptr;
    GameObject* right = jumper ? jumper->FindChild(RightSkiPath) : nullptr;
    // A jumper drawn without its model trails under its body.
    GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    // With no ski model both sides fall back to the body, so the two ski trails then run along the
    // same line.
    SkiL = Fall = left ? left : body;
    SkiR = right ? right : body;
    // Only a real ski is shifted in depth; the body used in its place must stay where it is.
    // AlignThem later copies this z to the left and centre trails.
    if (GameObject* ski = SkiL.Get(); ski && left) {
        const glm::vec3 p = ski->transform.Position();
        ski->transform.SetPosition({p.x, p.y, -0.1f});
    }
}

void TrailsManagerv2::Start() {
    trailsEnabledInSettings = GlobalVariables::GetSettings(SettingsType::PLAYER_TRAILS) == 1;
    FindSkis();
    auto find = [this](const char* name) -> TrailRenderer* {
        GameObject* child = GetGameObject().FindChild(name);
        return child ? child->GetComponentInChildren<TrailRenderer>(true) : nullptr;
    };
    TrailSkiL = find("Left");
    TrailSkiR = find("Right");
    TrailFall = find("Center");
    const glm::vec4 season = GlobalVariables::GetColorOfCurrentSeason().Color();
    const Gradient gradient = ColorsLibrary::GetGradient(glm::vec4(glm::vec3(season) * 0.7f, 1), 0.3f);
    for (TrailRenderer* trail : {TrailSkiL.Get(), TrailSkiR.Get(), TrailFall.Get()}) {
        if (!trail) continue;
        trail->GetGameObject().transform.SetLocalPosition({0, 0.015f, 0});
        trail->colorGradient = gradient;
    }
    if (TrailRenderer* centre = TrailFall.Get()) {
        // Set after the loop above, which puts z back to 0; the small lift in y is kept.
        glm::vec3 p = centre->GetGameObject().transform.LocalPosition();
        centre->GetGameObject().transform.SetLocalPosition({p.x, p.y, -0.13f});
    }
    if (GlobalVariables::IsPlayScene()) {
        GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        VM = body ? body->GetComponent<ValuesMeter>() : nullptr;
    }
    if (GlobalVariables::GetSettings(SettingsType::RENDER_MODE) == 0 || !trailsEnabledInSettings) {
        // This flag stops Update and SwitchTrails from doing anything once the renderers are gone.
        trailsRenderEnabled = false;
        for (TrailRenderer* trail : {TrailSkiL.Get(), TrailSkiR.Get(), TrailFall.Get()})
            if (trail) Destroy(trail);
        TrailSkiL = TrailSkiR = TrailFall = nullptr;
    }
}

void TrailsManagerv2::Update() {
    // trailsEnabled is false until a mode that follows the skis is set, so parked trails stay
    // parked.
    if (!trailsRenderEnabled || !trailsEnabled) return;
    ValuesMeter* meter = VM.Get();
    if (meter && !meter->IsTouchingTheGround()) {
        // Repeating this on each frame in the air does no harm: SUSPEND leaves previouslyEnabled
        // alone. A bounce after a clean landing goes SKIIS, SUSPEND, then back to SKIIS on
        // touching the ground.
        TurnTrails(Trails::SUSPEND);
    } else if (currentlyEnabled == Trails::SUSPEND) {
        TurnTrails(previouslyEnabled);
    }
    AlignThem();
}

void TrailsManagerv2::SwitchTrails(State state, LandingType landing) {
    if (!trailsRenderEnabled) return;
    if (const std::optional<Trails> mode = TrailsModes::ForState(state, landing)) TurnTrails(*mode);
}

void TrailsManagerv2::TurnTrails(Trails mode) {
    currentlyEnabled = mode;
    const TrailsModes::Switches s = TrailsModes::For(mode);
    TurnSingleTrail(TrailFall.Get(), s.centreEmits);
    TurnSingleTrail(TrailSkiL.Get(), s.skisEmit);
    TurnSingleTrail(TrailSkiR.Get(), s.skisEmit);
    trailsEnabled = s.follow;
    // SUSPEND has no previous mode; storing it here would make the return from the air lead back
    // to SUSPEND.
    if (s.previous) previouslyEnabled = *s.previous;
    if (s.park) {
        // The mode that parks also stops all three trails above, so the long move to alignOffTo
        // leaves no streak.
        AlignOff();
    } else {
        AlignThem();
    }
}

void TrailsManagerv2::TurnSingleTrail(TrailRenderer* trail, bool isOn) {
    if (trail) trail->emitting = isOn;
}

std::vector<TrailRenderer*> TrailsManagerv2::GetTrails(Trails mode) const {
    // The entries are null when Start has dropped the trails, so callers must check them.
    if (mode == Trails::SKIIS) return {TrailSkiL.Get(), TrailSkiR.Get()};
    return {TrailFall.Get()};
}

void TrailsManagerv2::Place(TrailRenderer* trail, glm::vec3 position) {
    if (!trail) return;
    // Moves the parent, not the trail's own object, so the local offsets set in Start survive.
    if (GameObject* parent = trail->GetGameObject().Parent()) parent->transform.SetPosition(position);
}

void TrailsManagerv2::AlignThem() {
    ValuesMeter* meter = VM.Get();
    auto below = [&](GameObject* ski) {
        if (!ski) return alignOffTo;
        const glm::vec3 p = ski->transform.Position();
        glm::vec3 point = meter ? meter->FindSlopePointBelowForTrails(p, alignOffTo) : alignOffTo;
        // The slope point gives x and y only; the depth stays the ski's own, which keeps the trail
        // in the ski's layer.
        point.z = p.z;
        return point;
    };
    const glm::vec3 left = below(SkiL.Get());
    Place(TrailSkiL.Get(), left);
    // The centre trail shares the left ski's point and differs only by its local offset and width.
    Place(TrailFall.Get(), left);
    Place(TrailSkiR.Get(), below(SkiR.Get()));
}

void TrailsManagerv2::AlignOff() {
    for (TrailRenderer* trail : {TrailSkiL.Get(), TrailSkiR.Get(), TrailFall.Get()}) Place(trail, alignOffTo);
}
