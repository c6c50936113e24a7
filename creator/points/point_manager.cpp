/*
 * Carries one profile point through press, drag and release, and controls how it looks.
 * OnPointerDown stores the pointer and the grab offset, Update then calls Drag each frame while
 * `clicked` is set, and OnPointerUp hands the result to HillCreatorPoints. Drag turns the pointer
 * into a spot on the point's plane, has ApplyDragRule limit it and moves the point. The model is
 * not written during the drag, only through the owner's refresh.
 */
#include "creator/points/point_manager.h"

#include "creator/points/hill_creator_points.h"
#include "creator/points/point_drag_rules.h"
#include "creator/points/point_template.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"

namespace {

// Drawn just in front of the other points while pressed or focused.
constexpr float RaisedDepth = -0.001f;
const glm::vec4 PressedColor{1, 1, 1, 0.6f};
const glm::vec4 FocusedColor{0.7f, 0.7f, 0.7f, 0.6f};
constexpr int PressedOrder = 5;

}  // namespace

float PointManager::lfc_scale(float distance) { return PointSizeForDistance(distance); }

void PointManager::Start() {
    FindCompanions();
    SetValidPosition();
}

// Looks up only what is still missing. OnPointerDown calls it again, so a camera or owner that was
// absent at Start can still be found.
void PointManager::FindCompanions() {
    if (!HCM) HCM = GetGameObject().GetComponentInParent<HillCreatorPoints>();
    if (!cam)
        if (GameObject* camera = GameObject::Find(PointTemplate::CameraObjectName))
            cam = camera->GetComponent<Camera>();
}

void PointManager::SetPointType(PointType type, glm::vec4 color, bool hidden) {
    thisPoint = type;
    my_color = color;
    is_hidden = hidden;
}

void PointManager::SetVisibility(bool val, bool withLineToo) {
    if (auto* sprite = GetComponent<MeshRenderer>()) sprite->SetEnabled(val);
    if (auto* collider = GetComponent<BoxCollider2D>()) collider->SetEnabled(val);
    for (Text* label : GetGameObject().GetComponentsInChildren<Text>()) label->SetEnabled(val);
    // `val` reaches the line only when `withLineToo` is set: (false, true) switches it off, while
    // (false, false) leaves it enabled though the point itself disappears.
    if (auto* line = Line()) line->SetEnabled(!withLineToo || val);
}

void PointManager::SetValidPosition() {
    glm::vec3 p = GetTransform().LocalPosition();
    // Each type gets its own small depth, for example index 7 gives 0.0007, so overlapping points
    // have a fixed order. None is below 0, which keeps RaisedDepth in front of them all.
    p.z = static_cast<float>(Index(thisPoint)) / 10000.0f;
    GetTransform().SetLocalPosition(p);
}

void PointManager::SetValidColor() {
    SetSpriteColor(my_color);
    if (auto* line = Line()) line->SetColors(my_color, my_color);
}

void PointManager::SetSpriteColor(glm::vec4 color) {
    auto* sprite = GetComponent<MeshRenderer>();
    if (Material* material = sprite ? sprite->GetMaterial().get() : nullptr) material->color = color;
}

void PointManager::SetSpriteOrder(int order) {
    if (auto* sprite = GetComponent<MeshRenderer>()) sprite->sortingOrder = PointTemplate::PointsOnTopOrder + order;
}

void PointManager::SetScale(float value, bool hide) {
    is_hidden = hide;
    const float s = is_hidden ? 0.0f : lfc_scale(value);
    GetTransform().SetLocalScale(glm::vec3(s));
    // The line's width is set separately from the transform's scale, so a hidden point gets a line
    // of width 0 too.
    if (auto* line = Line()) line->startWidth = line->endWidth = s * PointTemplate::LineWidth;
}

// Solves normal · (origin + t * direction) + distance = 0 for t. With normal (0, 0, 1), distance
// 0, origin z -10 and direction (0, 0, 1), t is 10. Gives nothing without a camera, for a ray
// almost parallel to the plane, or for a hit at or behind the ray's origin.
std::optional<glm::vec3> PointManager::PlaneHit(glm::vec2 screen) const {
    const Camera* camera = cam.Get();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screen);
    const float facing = glm::dot(plane.normal, ray.direction);
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    const float t = -(glm::dot(plane.normal, ray.origin) + plane.distance) / facing;
    if (t <= 0) return std::nullopt;
    glm::vec3 hit = ray.GetPoint(t);
    // Points are moved by local position, so the world hit is converted into the parent's space.
    if (const Transform* parent = GetTransform().Parent()) hit = parent->InverseTransformPoint(hit);
    return hit;
}

// Follows the finger that pressed the point; id -1 stands for the mouse. Nothing is returned once
// that finger is gone, and Drag then leaves the point in place.
std::optional<glm::vec2> PointManager::PointerPosition() const {
    for (const Touch& touch : Input::Touches())
        if (touch.fingerId == pointerId) return touch.position;
    if (pointerId == -1 && Input::MousePresent()) return Input::MousePosition();
    return std::nullopt;
}

void PointManager::OnPointerDown(PointerEventData& data) {
    FindCompanions();
    pointerId = data.pointerId;
    if (auto hit = PlaneHit(data.position)) {
        const glm::vec3 local = GetTransform().LocalPosition();
        // Keeps the point from jumping to the pointer: pressed at 10.4 with the point at 10, the
        // offset is 0.4, and a later hit at 12.4 gives a target of 12.
        offsetHold = glm::vec3(hit->x - local.x, hit->y - local.y, 0);
    }
    // A second press during a drag has already replaced the pointer and offset above, so the drag
    // follows the new pointer without repeating the setup.
    if (clicked) return;
    // Has to precede the raising below, because the reset covers this point as well.
    if (HillCreatorPoints* points = HCM.Get()) points->ResetPointsColor();
    clicked = true;
    glm::vec3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({p.x, p.y, RaisedDepth});
    SetSpriteColor(PressedColor);
    SetSpriteOrder(PressedOrder);
}

void PointManager::Update() {
    if (clicked) Drag();
}

void PointManager::Drag() {
    HillCreatorPoints* points = HCM.Get();
    const auto screen = PointerPosition();
    if (!points || !screen) return;
    // A ray that misses the plane leaves the point where it is.
    const auto hit = PlaneHit(*screen);
    if (!hit) return;
    const glm::vec2 target = glm::vec2(*hit) - glm::vec2(offsetHold);
    const DragOutcome outcome = ApplyDragRule(thisPoint, target, points->CurrentPositions());
    if (outcome.expandsAddition) {
        // Cleared first, so the later pointer-up returns at once and does not start another
        // refresh.
        clicked = false;
        points->ExpandAddition();
        return;
    }
    // Collected over the whole drag and passed on at release.
    haveToRefreshSimulation |= outcome.movesInRun;
    GetTransform().SetLocalPosition({outcome.position.x, outcome.position.y, 0});
    points->RefreshLinesPositions();
}

void PointManager::OnPointerUp(PointerEventData&) {
    if (!clicked) return;
    clicked = false;
    // Runs before the flag is cleared, since it passes the flag on, and before the focused look is
    // set, so the refresh cannot overwrite that look.
    if (HillCreatorPoints* points = HCM.Get()) points->PointReleased(haveToRefreshSimulation);
    haveToRefreshSimulation = false;
    glm::vec3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({p.x, p.y, RaisedDepth});
    SetSpriteColor(FocusedColor);
}

// Inverse of SetSpriteOrder: the order relative to the points' base, or 0 without a sprite.
int PointManager::SpriteOrder() const {
    const auto* sprite = GetComponent<MeshRenderer>();
    return sprite ? sprite->sortingOrder - PointTemplate::PointsOnTopOrder : 0;
}

// A component marked for destruction may still be found on the object, so it is filtered out here
// and callers need only a null check.
LineRenderer* PointManager::Line() const {
    LineRenderer* line = GetComponent<LineRenderer>();
    return line && !line->IsDestroyRequested() ? line : nullptr;
}
