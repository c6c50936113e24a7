/*
 * Shows the edited hill live behind the creator's panels and rebuilds it shortly after edits.
 * CallChangeMade starts a delay that further edits restart; when it runs out, ChangeMade starts
 * RebuildRoutine, which has the controller on the same object refresh the hill. The enabled flag
 * set by TurnLiveView decides whether that rebuild happens. Camera changes are separate and take
 * effect at once, from the geometry of the hill being played.
 */
#include "creator/manager/hill_creator_live_view_manager.h"

#include "creator/manager/hill_creator_objects.h"

#include "creator/manager/creator_companions.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "foundation/games/game_mode_manager.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "presentation/cameras/universal_camera_controller.h"

#include <glm/geometric.hpp>

namespace {

constexpr float DimmedBackgroundAlpha = 100 / 255.0f;

glm::vec3 Flat(glm::vec2 p) { return {p.x, p.y, 0}; }

}  // namespace

// Collects the geometry the camera views are computed from. With no played hill the view keeps its
// defaults, and the two point functions are set only when their data allows it, so they can be
// missing.
LiveViewHill HillCreatorLiveViewManager::OpenHill() {
    LiveViewHill view;
    const HillProperties* played = HillComplexManager::PlayedHill();
    if (!played) return view;
    const JumpHill& hill = played->jumpHill;
    view.inRun = {Flat(hill.initialPosition), Flat(hill.takeOffEdge)};
    view.slopeLong = hill.measurementLine;
    view.kPoint = static_cast<float>(hill.kPoint);
    view.hillSize = static_cast<float>(hill.hillSize);
    // A copy, because the lambda below outlives this call and must not refer to a hill that a
    // rebuild may replace.
    const std::vector<glm::vec3> line = hill.measurementLine;
    if (!line.empty())
        view.landingPoint = [line](float distance) {
            return MeasurementFunctions::GetPointData(line, distance, glm::vec3(0)).point;
        };
    // The in-run as the straight track from the gate to the edge, measured from the gate.
    const glm::vec2 gate = hill.initialPosition;
    const glm::vec2 edge = hill.takeOffEdge;
    const float length = glm::distance(gate, edge);
    // Equal gate and edge would divide by zero. With the gate at (-80, 60) and the edge at (0, 0)
    // the length is 100, so 25 along gives (-60, 45).
    if (length > 0)
        view.inRunLengthPoint = [gate, edge, length](float along) { return gate + (edge - gate) * (along / length); };
    return view;
}

void HillCreatorLiveViewManager::CallItAwake() {
    // The canvas is created only once; a later call reuses it and just turns the view off.
    if (!Canvas.Get()) Load();
    TurnLiveView(false);
}

void HillCreatorLiveViewManager::Load() {
    GameObject* canvas =
        Templates::Has(CanvasTemplate) ? Templates::Instantiate(CanvasTemplate) : GameObject::Create(CanvasName);
    canvas->SetName(CanvasName);
    Canvas = canvas;
    if (!Templates::Has(CameraTemplate)) return;
    GameObject* camera = Templates::Instantiate(CameraTemplate, canvas);
    camera->transform.SetSiblingIndex(0);
    if (auto* rect = camera->GetComponent<RectTransform>()) rect->SetAnchoredPosition(glm::vec2(0));
    camera->transform.SetLocalScale(glm::vec3(1));
}

// Turning the view off only restores the backdrop and hides the canvas and sign. Turning it on
// also rebuilds the hill, after the model type has been changed to FULL_3D so that the rebuild
// starts with it.
void HillCreatorLiveViewManager::TurnLiveView(bool isOn) {
    enabled = isOn;
    if (GameObject* canvas = Canvas.Get()) canvas->SetActive(isOn);
    if (GameObject* params = GameObject::Find("CanvasParams", true)) {
        Transform* background = params->transform.Find("Background");
        // The backdrop keeps the theme's colour and only thins, so the hill shows through it.
        if (UiImage* image = background ? background->Owner().GetComponent<UiImage>() : nullptr)
            image->SetAlpha(isOn ? DimmedBackgroundAlpha : 1.0f);
    }
    TurnRefreshImage(isOn);
    if (!isOn) return;
    ::GameModel* game = GameModeManager::GameModel.get();
    if (game && game->model_type != HillModel::FULL_3D) game->SetHillModelType(HillModel::FULL_3D);
    if (HillComplexManager* manager = VenueBuilder()) manager->RefreshHill(false, false, InitializationPhase::CLEAN);
}

void HillCreatorLiveViewManager::TurnRefreshImage(bool shown) {
    // The sign shows by its scale; a layout that starts it switched off leaves that to the scale.
    if (GameObject* sign = GameObject::Find(ReloadingSignName, true)) {
        sign->SetActive(true);
        sign->transform.SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
    }
}

// Cancelling first means a burst of edits ends in one rebuild. The first edit waits
// FirstChangeDelay and each one after it restarts the wait with LaterChangeDelay, until a finished
// rebuild sets iter back to 0.
void HillCreatorLiveViewManager::CallChangeMade() {
    CancelCallChangeMade();
    const bool first = iter == 0;
    ++iter;
    Invoke(ChangeMadeName, first ? FirstChangeDelay : LaterChangeDelay, [this] { ChangeMade(); });
}

// Drops the waiting call but leaves iter alone, so the next edit still counts as a later one. A
// rebuild routine that has already started is not stopped.
void HillCreatorLiveViewManager::CancelCallChangeMade() {
    CancelInvoke();
    TurnRefreshImage(false);
}

void HillCreatorLiveViewManager::ChangeMade() {
    if (enabled) StartCoroutine(RebuildRoutine());
}

Routine HillCreatorLiveViewManager::RebuildRoutine() {
    TurnRefreshImage(true);
    // The refresh below runs within one frame; without this wait the sign would be shown and
    // hidden again before it could be drawn.
    co_await NextFrame();
    if (CreatorController* controller = GetGameObject().GetComponent<CreatorController>())
        controller->RefreshHillView(false, true, false);
    TurnRefreshImage(false);
    iter = 0;
    if (CreatorController* controller = GetGameObject().GetComponent<CreatorController>())
        controller->RecalculatecameraPass();
}

// The geometry is read afresh on each call, so the camera fits the hill as last built.
void HillCreatorLiveViewManager::ChangeCamera(CameraView view) {
    const LiveViewProperties p = HillCreatorLiveViewCamera::GetViewProperties(view, OpenHill());
    UniversalCameraController::SetAllProperties(p.position, p.rotation, p.lookAt, p.fov);
}

// Without a key the property's own view is used. With one, the parent of the key decides, and
// parents other than SLOPE and INRUN give UNDEFINED.
HillCreatorLiveViewManager::CameraView HillCreatorLiveViewManager::ViewOf(const HCMP::HCMProperty& property,
                                                                          std::optional<PropertyKey> key) {
    if (!key) return property.live_cam_view;
    switch (key->parent) {
    case ItemParentType::SLOPE: return CameraView::SLOPE_MID;
    case ItemParentType::INRUN: return CameraView::INRUN_THRESHOLD;
    default: return CameraView::UNDEFINED;
    }
}

void HillCreatorLiveViewManager::ChangeCamera(const HCMP::HCMProperty& property, const PropertyKey& key) {
    ChangeCamera(property, std::optional<PropertyKey>(key));
}

void HillCreatorLiveViewManager::ChangeCamera(const HCMP::HCMProperty& property, std::optional<PropertyKey> key) {
    ChangeCamera(ViewOf(property, key));
}
