/*
 * Keeps the profile points and the edited hill's model in step in both directions. CreatePoints
 * has to run first: it files each point by type in `points` and by group and element in `groups`,
 * and the other methods look points up there. Positions leave as one ProfilePoints array, which
 * the mapping functions turn into curves, and come back from the model the same way. A released
 * point goes to the creator controller's refresh, while Update resizes the points from the
 * camera's distance as long as the hill view is shown.
 */
#include "creator/points/hill_creator_points.h"

#include "creator/manager/creator_view_state.h"
#include "creator/points/point_manager.h"
#include "creator/points/point_template.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/templates.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/physics2d_raycaster.h"
#include "engine/ui/text.h"
#include "hill/records/hill_data.h"
#include "hill/venue/hill_opened.h"
#include "presentation/cameras/universal_camera_control.h"

#include <glm/geometric.hpp>

namespace {

using P = PointType;
using G = PointGroup;

// Label heights in the label canvas's units per unit of a point's label size.
constexpr float LabelFontUnits = 30;

// The order the groups are recoloured, hidden and sized in.
constexpr std::initializer_list<PointGroup> WalkOrder = {G::IN_RUN,  G::SLOPE,   G::ADDITION,
                                                         G::COLUMNS, G::EXT_BEF, G::EXT_AFT};

// The eight points of the two slope extensions.
constexpr std::initializer_list<PointType> ExtensionPoints = {P::SLm4, P::SLm3, P::SLm2, P::SLm1,
                                                              P::SLp5, P::SLp6, P::SLp7, P::SLp8};

// Goes through PointManager::Line, so a line already marked for destruction counts as absent.
LineRenderer* LineOf(const GameObject& point) {
    const auto* manager = point.GetComponent<PointManager>();
    return manager ? manager->Line() : nullptr;
}

}  // namespace

HillData* HillCreatorPoints::EditedHill() { return HillOpened::current_hill_mutable(); }

// Null for a type that was never created or whose object is gone, so callers can loop over types
// and skip the gaps.
PointManager* HillCreatorPoints::Manager(PointType type) const {
    auto it = points.find(type);
    GameObject* point = it == points.end() ? nullptr : it->second.Get();
    return point ? point->GetComponent<PointManager>() : nullptr;
}

// Slots left empty by a point that could not be instantiated are skipped, so the result holds no
// nulls.
std::vector<PointManager*> HillCreatorPoints::Managers() const {
    std::vector<PointManager*> result;
    for (PointGroup group : WalkOrder)
        for (const Ref<GameObject>& point : groups[static_cast<size_t>(group)])
            if (GameObject* object = point.Get())
                if (auto* manager = object->GetComponent<PointManager>()) result.push_back(manager);
    return result;
}

void HillCreatorPoints::CreatePoints() {
    // The template has to be registered before the loop below instantiates it.
    PointTemplate::Register();
    // The points take presses on their colliders through the camera's ray.
    if (GameObject* camera = GameObject::Find(PointTemplate::CameraObjectName))
        if (!camera->GetComponent<Physics2DRaycaster>())
            camera->AddComponent<Physics2DRaycaster>()->eventMask = LayerMask::Of(PointTemplate::Layer());
    // The groups get their full size up front because points are stored by element index, in
    // whatever order they are created. Assigning also drops references from an earlier call.
    for (int g = 0; g < PointGroupCount; ++g)
        groups[static_cast<size_t>(g)].assign(static_cast<size_t>(GroupSize(static_cast<PointGroup>(g))), {});
    for (PointType type : PointCreationOrder()) {
        const PointInfo& info = GetPointInfo(type);
        // A point with no `lineTo` has no handle to connect, so its line is removed.
        GameObject* point = InstantiatePoint(PointTemplate::Name, info.label, *info.color, type, !info.lineTo,
                                             info.labelSize, info.hiddenAtStart);
        if (point) groups[static_cast<size_t>(info.group)][static_cast<size_t>(info.element)] = point;
    }
}

// Makes one point, sets it up and files it under its type; a second call for the same type
// replaces the entry in `points`. Returns null and files nothing when the template yields no
// object.
GameObject* HillCreatorPoints::InstantiatePoint(std::string_view templateName, std::string_view label, glm::vec4 color,
                                                PointType type, bool destroy, int fontSize, bool hidden) {
    GameObject* point = Templates::Instantiate(templateName, &GetGameObject());
    if (!point) return nullptr;
    point->SetName("Point: " + std::string(label));
    for (Text* text : point->GetComponentsInChildren<Text>(true)) {
        text->SetText(std::string(label));
        // The default size of 3 gives 3 * 30 = 90 canvas units.
        text->fontSize = static_cast<float>(fontSize) * LabelFontUnits;
    }
    auto* manager = point->GetComponent<PointManager>();
    // Type and colour must be set before SetValidColor below, which paints with the stored colour.
    manager->SetPointType(type, color, hidden);
    if (LineRenderer* line = LineOf(*point)) {
        if (destroy) {
            // Disabled as well as destroyed, so it is not drawn if the removal takes effect later.
            // From here on Line() returns null for this point, and SetValidColor colours the
            // sprite alone.
            line->SetEnabled(false);
            Destroy(line);
        } else {
            line->sortingOrder = PointTemplate::PointsOnTopOrder;
        }
    }
    manager->SetValidColor();
    points[type] = point;
    return point;
}

Transform* HillCreatorPoints::GetPointTransform(PointType type) const {
    auto it = points.find(type);
    GameObject* point = it == points.end() ? nullptr : it->second.Get();
    return point ? &point->transform : nullptr;
}

glm::vec3 HillCreatorPoints::GetPointPosition(PointType type) const {
    const Transform* t = GetPointTransform(type);
    return t ? t->LocalPosition() : glm::vec3(0);
}

// A point that does not exist reads as (0, 0). Depth is dropped because it only orders the
// drawing.
ProfilePoints HillCreatorPoints::CurrentPositions() const {
    ProfilePoints positions{};
    for (int i = 0; i < PointTypeCount; ++i) positions[size_t(i)] = glm::vec2(GetPointPosition(PointType(i)));
    return positions;
}

// Moves just the listed points and sets their depth to 0. Both callers finish with
// ResetPointsColor, which gives each point its own depth back.
void HillCreatorPoints::MovePoints(const ProfilePoints& positions, std::initializer_list<PointType> which) {
    for (PointType type : which)
        if (Transform* t = GetPointTransform(type)) t->SetLocalPosition(glm::vec3(At(positions, type), 0));
}

// Model to points, the reverse of SetBeziersAndPointsFromHCPoints. With no hill open the points
// stay where they are.
void HillCreatorPoints::SetPointsPositionsOnStart() {
    const HillData* hill = EditedHill();
    if (!hill) return;
    const ProfilePoints positions = PointsFromHill(*hill);
    for (int i = 0; i < PointTypeCount; ++i)
        if (Transform* t = GetPointTransform(PointType(i))) t->SetLocalPosition(glm::vec3(positions[size_t(i)], 0));
    RefreshLinesPositions();
}

// Reads the curve from the points as they stand now, not from the stored model. The hill supplies
// just the origin, which is zero when none is open.
BezierPoints HillCreatorPoints::GetBezierFromPoints(HillLoader::BezierType type) const {
    const HillData* hill = EditedHill();
    const glm::vec2 origin = hill ? hill->construction.bezier_base_v.Vector2() : glm::vec2(0);
    return ::GetBezierFromPoints(CurrentPositions(), origin, type);
}

void HillCreatorPoints::SetBeziersAndPointsFromHCPoints() {
    // The check for an empty map protects the model: without points, CurrentPositions is all zeros
    // and would overwrite the hill's profile.
    if (HillData* hill = EditedHill(); hill && !points.empty()) WriteHillFromPoints(*hill, CurrentPositions());
}

void HillCreatorPoints::RefreshLinesPositions() {
    for (const auto& [type, ref] : points) {
        GameObject* point = ref.Get();
        const auto& lineTo = GetPointInfo(type).lineTo;
        LineRenderer* line = point ? LineOf(*point) : nullptr;
        const Transform* handle = lineTo ? GetPointTransform(*lineTo) : nullptr;
        // Both ends are world positions, unlike the local ones used for the mapping. The line
        // therefore does not follow a moved point by itself, and this must run again after a move.
        if (line && handle) line->SetPositions({point->transform.Position(), handle->Position()});
    }
}

// Undoes the pressed and focused look on all points: depth, colour and drawing order. PointManager
// calls it before it raises a newly pressed point.
void HillCreatorPoints::ResetPointsColor() {
    for (PointManager* point : Managers()) {
        point->SetValidPosition();
        point->SetValidColor();
        point->SetSpriteOrder(0);
    }
}

void HillCreatorPoints::HidePoints(bool value) {
    for (PointManager* point : Managers()) point->SetHidden(value);
}

// Does work only when `value` differs from the last one, which lets Update call it every frame.
// The comparison ignores `hide`: the same value with another `hide` changes nothing.
void HillCreatorPoints::RefreshScale(float value, bool hide) {
    if (value == last_points_scale_value) return;
    for (PointManager* point : Managers()) point->SetScale(value, hide);
    last_points_scale_value = value;
}

void HillCreatorPoints::RefreshScaleForce() {
    const float value = last_points_scale_value;
    // Clearing the remembered value makes the same distance count as new. With 40 remembered, 40
    // is compared with 0 and applied again; with 0 remembered, nothing happens.
    last_points_scale_value = 0;
    RefreshScale(value, false);
}

void HillCreatorPoints::Update() {
    if (points.empty()) return;
    if (CreatorViewState::cur_view != HCView::HILL) {
        // Hides the points once. The 0 is remembered, so later frames return early, and the first
        // distance measured back in the hill view differs from it and brings the points back.
        RefreshScale(0, true);
        return;
    }
    const HillData* hill = EditedHill();
    if (!mainCamera) mainCamera = GameObject::Find(PointTemplate::CameraObjectName);
    GameObject* camera = mainCamera.Get();
    // Without a hill, an in-run curve or a camera there is no distance to measure, so the points
    // keep their last size.
    if (!hill || !hill->construction.bezier_in_run_v || !camera) return;
    const auto* control = camera->GetComponent<UniversalCameraControl>();
    const glm::vec3 eye = control ? control->position_to_set : camera->transform.Position();
    RefreshScale(glm::distance(eye, hill->construction.GetThresholdWorldPosition(false)), false);
}

// Locked switches off every point together with its line. Unlocked works from the general to the
// special: all points on, then the extensions by `advanced`, then the two extension ends off.
void HillCreatorPoints::SwitchPointsVisibility(bool locked, bool advanced) {
    if (locked) {
        for (const auto& [type, ref] : points)
            if (PointManager* point = Manager(type)) point->SetVisibility(false, true);
        return;
    }
    for (const auto& [type, ref] : points)
        if (PointManager* point = Manager(type)) point->SetVisibility(true, true);
    if (advanced) HidePoints(false);
    // Must come before the next loop: SLm1 and SLp5 are in this list too, and with `advanced` set
    // they would otherwise end up visible.
    for (PointType type : ExtensionPoints)
        if (PointManager* point = Manager(type)) point->SetVisibility(advanced);
    // The extensions' own ends lie on the landing slope's ends and are never read.
    for (PointType type : {P::SLm1, P::SLp5})
        if (PointManager* point = Manager(type)) point->SetVisibility(false);
}

void HillCreatorPoints::ExpandExtension() {
    ProfilePoints positions = CurrentPositions();
    // Extensions that already have a place are left alone, so calling this again does not undo the
    // user's layout.
    if (!ExtensionsUnplaced(positions)) return;
    ::ExpandExtension(positions);
    MovePoints(positions, ExtensionPoints);
    ResetPointsColor();
}

// Reached from PointManager::Drag when AD1 is pulled while the addition is collapsed.
void HillCreatorPoints::ExpandAddition() {
    ProfilePoints positions = CurrentPositions();
    ::ExpandAddition(positions);
    MovePoints(positions, {P::AD1, P::AD2, P::AD3, P::AD4});
    RefreshLinesPositions();
    // The points must be in their new places by now, because the refresh writes the hill from
    // them. Simulation is requested as well.
    RunRefreshCycle(true);
    // Last, so that the pressed look of the dragged point goes and the moved points regain their
    // depths.
    ResetPointsColor();
}

void HillCreatorPoints::PointReleased(bool refreshSimulation) { RunRefreshCycle(refreshSimulation); }

// The controller is looked up on the same object; without one the moved points stay but no refresh
// runs.
void HillCreatorPoints::RunRefreshCycle(bool refreshSimulation) const {
    if (auto* controller = GetComponent<CreatorController>()) controller->RefreshHillView(true, refreshSimulation);
}

HillCreatorPoints* BuildCreatorPoints(GameObject& creator) {
    PointTemplate::Register();
    // Adds the component only; the points appear when CreatePoints is called.
    return creator.AddComponent<HillCreatorPoints>();
}
