/*
 * Turns the mouse's state in each creator frame into gizmo drags or brush strokes. CreatorViews is
 * the entry: it stores the pointer and chooses by the current view. In the arrange view, held
 * frames run ArrangeRaycast, which picks a part and records it in loop_lock and hit_saved; from
 * then on ArrangeRaycastSecond moves the gizmo until the release runs ArrangeRaycastClear. In the
 * shaper view RaycastSphere works on the height cubes around the terrain point under the pointer,
 * and keeps the pressed and hovered ones in two lists between frames.
 */
#include "creator/mouse/creator_mouse_input.h"

#include "creator/manager/creator_companions.h"
#include "creator/manager/creator_view_state.h"
#include "creator/shaper/hc_shaper_manager.h"
#include "creator/shaper/mrm_point.h"
#include "creator/shaper/mrm_tool_manager.h"
#include "creator/shaper/sheet_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/physics3d/collider.h"
#include "presentation/cameras/mouse_input_manager.h"
#include "ui/windows/custom_tags.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* ArrowsTag = "HC_ARRANGE_ARROWS";
constexpr const char* PlanesTag = "HC_ARRANGE_PLANES";
constexpr const char* CubeTag = "HC_ARRANGE_CUBE";
constexpr const char* FreeObjectsTag = "HC_ARRANGE_FREE_OBJECTS";
constexpr const char* WindowTag = "HC_ARRANGE_WINDOW";
constexpr const char* TerrainTag = "HC_ARRANGE_TERRAIN";
// Values of loop_lock[1], the part a drag has hold of. While it is NoLock, held frames keep
// casting for something to pick.
constexpr int NoLock = -1;
constexpr int ArrowLock = 1;
constexpr int CubeLock = 3;

GameObject& HitObject(const RaycastHit& hit) { return hit.collider->GetGameObject(); }

CreatorArrangeGizmo* GizmoAbove(GameObject& part) { return part.GetComponentInParent<CreatorArrangeGizmo>(); }

// The axis group ("X", "Y" or "Z") directly under the gizmo's root that holds the part.
int AxisOf(GameObject& part) {
    // Climbs until the parent carries the gizmo: a mesh at gizmo/Y/Arrow stops at "Y" and gives 1.
    // With no gizmo above, the climb ends at the topmost object, whose name then decides.
    GameObject* group = &part;
    while (group->Parent() && !group->Parent()->GetComponent<CreatorArrangeGizmo>()) group = group->Parent();
    const std::string& name = group->Name();
    if (name == "X") return 0;
    if (name == "Y") return 1;
    if (name == "Z") return 2;
    return -1;
}

template <class Face>
Face* OnHelper(const Component& self) {
    return self.GetGameObject().GetComponent<Face>();
}

}  // namespace

// The two lists pair pointer speeds with the share of the grab offset a cube drag drops per frame:
// 0.01 at a speed of 3, all of it at 20.
CreatorMouseInput::CreatorMouseInput()
    : lerp_lfc({0, 3, 7.5f, 20}, {0.01f, 0.01f, 0.1f, 1.0f}, true), world(std::make_unique<CreatorMouseWorld>()) {}

void CreatorMouseInput::Start() {
    // The notifiers hold a weak reference and look it up at each call, so an overlay that opens or
    // closes after the mouse manager is gone does nothing.
    Ref<MouseInputManager> mouse = GetGameObject().GetComponent<MouseInputManager>();
    CustomTagsNotifiers::AddNotifier(
        [mouse] {
            if (MouseInputManager* m = mouse.Get()) m->CameraControlActive(false);
        },
        [mouse] {
            if (MouseInputManager* m = mouse.Get()) m->CameraControlActive(true);
        },
        CustomTags::Tag::OVERLAY, true);
}

void CreatorMouseInput::CreatorViews(glm::vec2 pointerDelta) {
    mouseDeltaPositionFix = pointerDelta;
    // One reading serves the picking, dragging and brush steps of this frame, so they agree on
    // position and buttons.
    pointer = world->Pointer();
    if (CreatorViewState::cur_view == HCView::TERRAIN_ARRANGE) {
        // The first frame of a press only shows where it landed; a click alone changes nothing.
        if (pointer.leftDown) return;
        if (pointer.leftHeld)
            ArrangeRaycast();
        else if (pointer.leftUp)
            ArrangeRaycastClear();
    } else if (CreatorViewState::cur_view == HCView::TERRAIN_SHAPER) {
        // Runs with the button up as well, since the cubes in reach are marked on hover.
        RaycastSphere();
    }
}

// Asks for the pointer afresh, not the stored one, so the answer doesn't depend on CreatorViews
// having run.
bool CreatorMouseInput::HitUI() const { return world->OverInterface(world->Pointer().position); }

bool CreatorMouseInput::CheckIfAnyOverlayActive() const {
    for (const CustomTags* tags : GameObject::FindObjectsOfType<CustomTags>())
        if (std::ranges::find(tags->tags, CustomTags::Tag::OVERLAY) != tags->tags.end()) return true;
    return false;
}

void CreatorMouseInput::ArrangeRaycast() {
    // Over the interface a held frame is skipped but the locks stay, so a drag goes on once the
    // pointer leaves the panel.
    if (HitUI()) return;
    const Ray ray = world->PointerRay(pointer.position);
    // A drag under way skips the picking, so the pointer may run off the arrow or cube without
    // letting go of it.
    if (loop_lock[1] != NoLock) {
        ArrangeRaycastSecond(loop_lock[1], nullptr, ray);
        return;
    }
    if (loop_lock[0] == -1 || loop_lock[0] == 0) {
        if (const auto hit = world->Cast(ray, LayerMask::GetMask({"Hill_Arrange"}))) {
            // Marks that this press has touched the gizmo. From now on a miss no longer falls
            // through to the objects and terrain behind it.
            loop_lock = {0, loop_lock[1]};
            GameObject& part = HitObject(*hit);
            if (part.CompareTag(ArrowsTag)) {
                loop_lock[1] = ArrowLock;
                // The first part hit is kept until ArrangeRaycastClear empties it.
                if (!hit_saved) {
                    hit_saved = &part;
                    // The arrow is dragged by the point of its plane under the pointer itself.
                    hit_offset_saved = glm::vec3(0);
                    arrow_grab.reset();
                }
                ArrangeRaycastSecond(ArrowLock, nullptr, ray);
            } else if (part.CompareTag(PlanesTag)) {
                // A plane only names its axis and takes no lock, so the same press can still slide
                // onto an arrow or the cube.
                if (CreatorArrangeGizmo* gizmo = GizmoAbove(part)) gizmo->PickedArrow(AxisOf(part));
            } else if (part.CompareTag(CubeTag)) {
                loop_lock[1] = CubeLock;
                if (!hit_saved) {
                    hit_saved = &part;
                    const glm::vec3 screen = world->ToScreen(part.transform.Position());
                    // Pointer to cube centre in screen pixels: centre at (410, 300) and pointer at
                    // (400, 295) give (10, 5). Adding it back to the pointer aims at the centre,
                    // so the cube doesn't jump when grabbed.
                    hit_offset_saved = {screen.x - pointer.position.x, screen.y - pointer.position.y, 0};
                }
                ArrangeRaycastSecond(CubeLock, nullptr, ray);
            }
            return;
        }
    }
    // Reached when the gizmo was missed and no earlier frame of this press hit it.
    if (loop_lock[0] == -1) ArrangeAnyLayer(ray);
}

// Sets no lock, so it runs again on each held frame that misses the gizmo, and the attachment
// follows the pointer. A window hit leaves the arrows as they are; anything else but a free object
// hides them.
void CreatorMouseInput::ArrangeAnyLayer(const Ray& ray) {
    const auto hit = world->Cast(ray, LayerMask::Everything);
    if (!hit) return;
    GameObject& object = HitObject(*hit);
    auto* tools = OnHelper<CreatorArrangeTools>(*this);
    if (object.CompareTag(FreeObjectsTag)) {
        if (tools) tools->SpawnArrowsBy(object);
        return;
    }
    if (object.CompareTag(WindowTag)) return;
    if (!tools) return;
    // Hidden before the terrain case places them again; the other order would hide the arrows just
    // placed.
    tools->HideArrows();
    if (object.CompareTag(TerrainTag)) tools->SpawnArrowsAtPoint(hit->point);
}

glm::vec2 CreatorMouseInput::PointerPoint() const {
    // Infinity marks that nothing is grabbed. Adding it would send the ray through an infinite
    // screen point.
    if (std::isinf(hit_offset_saved.x)) return pointer.position;
    return pointer.position + glm::vec2(hit_offset_saved);
}

// Works from hit_saved and casts its own ray through the offset pointer, so the object and ray
// handed in are not used.
void CreatorMouseInput::ArrangeRaycastSecond(int lock_value, GameObject*, const Ray&) {
    const glm::vec2 point = PointerPoint();
    const float speed = glm::length(mouseDeltaPositionFix);
    // Arrows are left out because their screen offset is zero, and a pointer at rest keeps its
    // offset.
    if (lock_value != ArrowLock && speed != 0 && !std::isinf(hit_offset_saved.x)) {
        // A slow drag keeps the grab offset, a fast one lets the cube jump under the pointer.
        const float decay = std::clamp(lerp_lfc.CalculateParameter(speed), 0.0f, 1.0f);
        // With a decay of 0.1 an offset of 50 pixels shrinks to 45; with 1 it is gone at once. The
        // point for this frame was taken above, so the change shows in the next one.
        hit_offset_saved.x -= hit_offset_saved.x * decay;
        hit_offset_saved.y -= hit_offset_saved.y * decay;
    }
    const Ray ray = world->PointerRay(point);
    GameObject* grabbed = hit_saved.Get();
    CreatorArrangeGizmo* gizmo = grabbed ? GizmoAbove(*grabbed) : nullptr;
    if (!gizmo) return;
    if (lock_value == ArrowLock) {
        const int axe = AxisOf(*grabbed);
        gizmo->PickedArrow(axe);
        const auto hit = world->Cast(ray, LayerMask::GetMask({"Hill_Arrange_Planes"}));
        // A ray that misses the planes moves nothing, but the lock holds and a later frame can go
        // on.
        if (!hit || !HitObject(*hit).CompareTag(PlanesTag)) return;
        CreatorArrangeGizmo* planes = GizmoAbove(HitObject(*hit));
        if (!planes) return;
        // The plane point first grabbed keeps its offset from the gizmo's centre, so the object
        // moves by what the pointer covers along the axis and does not jump at the grab.
        if (!arrow_grab) arrow_grab = hit->point - planes->GetTransform().Position();
        // Grabbed at (12, 0, 5) with the centre at (10, 0, 5), the offset is (2, 0, 0). With the
        // pointer at (15, 0, 5) the gizmo gets (13, 0, 5), three units along X.
        planes->MoveMeNew(axe, hit->point - *arrow_grab);
    } else if (lock_value == CubeLock) {
        gizmo->PickedCube();
        // The cube follows the ground itself; with no terrain under the point it stays where it
        // was.
        if (const auto hit = world->Cast(ray, LayerMask::GetMask({"Hill_Terrain"}))) gizmo->SetMyPosition(hit->point);
    }
}

// Ends a press. The locks and the saved part must all be cleared here, since the next press stores
// a new part only where none is held.
void CreatorMouseInput::ArrangeRaycastClear() {
    for (CreatorArrangeGizmo* gizmo : GameObject::FindObjectsOfType<CreatorArrangeGizmo>()) gizmo->MouseUp();
    loop_lock = {-1, -1};
    hit_saved = nullptr;
    hit_offset_saved = glm::vec3(NoOffset);
    arrow_grab.reset();
}

std::vector<Ref<MRMPoint>> CreatorMouseInput::CubesInReach(glm::vec3 point) const {
    // The sphere starts under the ground and sweeps straight up, so cubes are found whatever their
    // height. For a point at height 40 it runs from -210 to 290.
    const Ray column{point - glm::vec3(0, BrushColumnHalf, 0), glm::vec3(0, 1, 0)};
    const uint32_t cubes = LayerMask::Of(SheetTemplates::CubeLayer());
    std::vector<Ref<MRMPoint>> reach;
    for (const RaycastHit& hit : world->SweepSphere(column, MRMToolManager::rad, 2 * BrushColumnHalf, cubes))
        if (auto* cube = HitObject(hit).GetComponent<MRMPoint>()) reach.emplace_back(cube);
    return reach;
}

void CreatorMouseInput::RaycastSphere() {
    const auto hit = world->Cast(world->PointerRay(pointer.position), LayerMask::GetMask({"Hill_Terrain"}));
    if (!hit || !HitObject(*hit).CompareTag(TerrainTag)) return;
    if (auto* sphere = OnHelper<HCShaperManager>(*this)) sphere->SpawnArrowsAtPoint(hit->point);
    const auto reach = CubesInReach(hit->point);
    if (pointer.leftHeld) {
        if (HitUI()) return;
        // The cubes of the last stroke frame are let go before the new ones are pressed, so a cube
        // in both sets ends up pressed.
        for (const Ref<MRMPoint>& cube : savedCubePoints)
            if (MRMPoint* left = cube.Get()) left->LeftMe();
        savedCubePoints = reach;
        for (const Ref<MRMPoint>& cube : savedCubePoints)
            if (MRMPoint* pressed = cube.Get()) pressed->ChangeMyPosition();
    }
    // Old marks go before new ones are set; the other way round, a cube that stays in reach would
    // lose its mark.
    for (const Ref<MRMPoint>& cube : savedCubePoints_Hover)
        if (MRMPoint* hovered = cube.Get()) hovered->ResetScale();
    savedCubePoints_Hover = reach;
    for (const Ref<MRMPoint>& cube : savedCubePoints_Hover)
        if (MRMPoint* hovered = cube.Get()) hovered->ImOnSelectRange();
}
