/*
 * Sets up the creator, moves between its screens and refreshes the hill after an edit. A screen
 * change runs through SwitchHillCreatorView, which finishes the old screen, records the new one,
 * enters it and then resets the live view, layout and labels. The screens that show the hill go on
 * to RefreshHillView, which updates the points, rebuilds the venue unless told not to, and finds
 * the jumper again. Skoczek and SIMCTR are shared between these steps and have to be renewed after
 * a rebuild. The last known hill pose is also shared, so that the camera can follow a moved hill.
 */
#include "creator/manager/hill_creator_manager.h"

#include "creator/controls/button_advanced.h"
#include "creator/controls/color_picker_temp.h"
#include "creator/manager/hill_creator_live_view_manager.h"
#include "creator/manager/hill_creator_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/game_settings.h"
#include "foundation/scenes/finder.h"
#include "foundation/timing/extensions.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "jumper/control/movement_control.h"
#include "jumper/simulation/simulation_controller.h"
#include "presentation/cameras/universal_camera_control.h"
#include "presentation/themes/theme_controller.h"
#include "ui/layout/orientation.h"
#include "ui/layout/rect_size_change.h"
#include "ui/windows/custom_window_manager.h"

#include <algorithm>

namespace {

constexpr float CreatorFieldOfView = 100;
constexpr float CreatorFarClip = 2000;

bool IsTerrainView(HCView view) { return view == HCView::TERRAIN_ARRANGE || view == HCView::TERRAIN_SHAPER; }

}  // namespace

HillCreatorLiveViewManager* HillCreatorManager::LiveView() const {
    return GetGameObject().GetComponent<HillCreatorLiveViewManager>();
}

CreatorCanvases* HillCreatorManager::Canvases() const { return GetGameObject().GetComponent<CreatorCanvases>(); }

CreatorProfilePoints* HillCreatorManager::Points() const {
    return GetGameObject().GetComponent<CreatorProfilePoints>();
}

// The handle from CallItAwake is tried first. The lookup by name covers an empty handle, and its
// result is not stored, so the search repeats on the next call.
UniversalCameraControl* HillCreatorManager::CameraControl() const {
    if (UniversalCameraControl* control = UCC.Get()) return control;
    GameObject* camera = GameObject::Find(CreatorMainCameraName, true);
    return camera ? camera->GetComponent<UniversalCameraControl>() : nullptr;
}

// Fills the mutable SIMCTR on first use, searching from Skoczek. A rebuild replaces the jumper, so
// callers clear SIMCTR and run FindJumper before they rely on this again.
SimulationController* HillCreatorManager::Simulation() const {
    if (SimulationController* controller = SIMCTR.Get()) return controller;
    SIMCTR = SimulationOf(Skoczek.Get());
    return SIMCTR.Get();
}

void HillCreatorManager::FindJumper() { Skoczek = Finder::GetGameObject(Finder::Object::SKOCZEK); }

// The awake flag makes later calls return at once, so the points are created and the arrange tool
// started a single time by this method.
void HillCreatorManager::CallItAwake() {
    if (awake) return;
    awake = true;
    HCLVM = LiveView();
    if (GameObject* camera = GameObject::Find(CreatorMainCameraName, true)) {
        UCC = camera->GetComponent<UniversalCameraControl>();
        if (Camera* view = camera->GetComponent<Camera>()) {
            view->fieldOfView = CreatorFieldOfView;
            view->farClipPlane = CreatorFarClip;
        }
    }
    if (CreatorProfilePoints* points = Points()) points->CreatePoints();
    ThemeController::SwitchTheme();
    if (CreatorArrangeTools* arrange = HelperFace<CreatorArrangeTools>()) arrange->OnStart();
}

void HillCreatorManager::CallItStart() {
    for (ColorPickerTemp* picker : GameObject::FindObjectsOfType<ColorPickerTemp>(true)) picker->CallItStart(this);
}

void HillCreatorManager::OpenStartHill() {
    const ::GameModel* game = GameModeManager::GameModel.get();
    const HillData* hill = game ? game->GetCurrentHill() : nullptr;
    // A CID of -1 stands for "no venue open", while a missing hill gives HID 0.
    CurrentCID = hill ? hill->CID : -1;
    CurrentHID = hill ? hill->HID : 0;
    // Without a venue there is nothing to place points on or simulate, so the cameras are saved
    // under -1 and the template screen opens before any code that needs a hill.
    if (CurrentCID == -1) {
        for (UniversalCameraControl* control : GameObject::FindObjectsOfType<UniversalCameraControl>(true))
            control->SaveCamera(-1);
        SwitchHillCreatorView(HCView::TEMPLATE);
        return;
    }
    ThemeController::SwitchTheme();
    FindJumper();
    // Emptying the handle makes Simulation() search beside the jumper just found instead of
    // returning a controller from an earlier venue.
    SIMCTR = nullptr;
    Simulation();
    if (CreatorProfilePoints* points = Points()) points->SetPointsPositionsOnStart();
    // The loader has just built this venue, so the rebuild is skipped. RefreshHillView then starts
    // the simulation itself, because no rebuild does it.
    SwitchHillCreatorView(HCView::HILL, true);
    SetCurrentHillText();
    const int cid = CurrentCID;
    Ref<UniversalCameraControl> camera = CameraControl();
    // Captures a weak camera handle and a copy of the id, so a delayed call neither touches a
    // destroyed camera nor reads a CurrentCID that has changed since.
    auto restore = [camera, cid] {
        if (UniversalCameraControl* control = camera.Get()) control->LoadLastCameraPosition(cid);
    };
    // The saved pose is loaded after the switch, since ShowHillView also moves the camera and
    // would disturb it. Without the Extensions object it is loaded at once rather than not at all.
    if (Extensions* extensions = FindExtensions())
        extensions->ActionDelayedFrame(restore);
    else
        restore();
}

void HillCreatorManager::TemplatePicked(int CID, int HID) {
    // When no hill could be picked the method stops here, so no rebuild is started for a game that
    // did not begin.
    if (!StartCreatorGame(CID, HID)) return;
    if (HillComplexManager* manager = VenueBuilder()) manager->RefreshHill(true, false, InitializationPhase::CLEAN);
}

void HillCreatorManager::SaveHillCamera() {
    if (UniversalCameraControl* control = CameraControl()) control->SaveCamera(CurrentCID);
}

// The order matters: the old screen saves its work before cur_view changes, and the new screen is
// entered before the camera, live view and labels are brought into line with it.
void HillCreatorManager::SwitchHillCreatorView(HCView type, bool skip_complex_refresh) {
    const HCView old = cur_view;
    LeaveView(old);
    // Applies only when leaving the pair of terrain screens. Going from TERRAIN_ARRANGE to
    // TERRAIN_SHAPER keeps the terrain camera, and the matching test after EnterView does not aim
    // it again.
    if (IsTerrainView(old) && !IsTerrainView(type)) RestoreCameraFromTerrainView();
    // Set before EnterView, so anything called from there that asks GetCreatorViewType gets the
    // new screen.
    cur_view = type;
    FindJumper();
    if (CreatorCanvases* canvases = Canvases()) canvases->SwitchHillCreatorView(type);
    EnterView(type, skip_complex_refresh);
    if (!IsTerrainView(old) && IsTerrainView(type)) AimCameraAtVenue();
    // Must come before LiveRefreshRects, which reads isEnabled(); in the other order the lists
    // would keep the reduced height of a live view that is now off.
    if (HillCreatorLiveViewManager* live = LiveView()) live->TurnLiveView(false);
    LiveRefreshRects();
    Orientation::CalculateAspectRatio();
    SetCurrentHillText();
    BindCustomScripts();
}

// Only the terrain screens have exit work. It runs even when the next screen is the other terrain
// screen, so the sheet is deleted and, for TERRAIN_SHAPER, created again on entry.
void HillCreatorManager::LeaveView(HCView old) {
    if (!IsTerrainView(old)) return;
    if (CreatorArrangeTools* arrange = HelperFace<CreatorArrangeTools>()) {
        arrange->SaveAllObjects();
        arrange->UnspawnArrows();
    }
    SaveOpenVenue();
    if (CreatorCanvases* canvases = Canvases()) {
        canvases->SwitchHillCreatorViewAll(true);
        canvases->RefreshItemPickers();
    }
    if (CreatorTerrainSheet* sheet = HelperFace<CreatorTerrainSheet>()) sheet->DeleteSheet();
}

void HillCreatorManager::ShowHillView(bool skip_complex_refresh) {
    RefreshHillView(false, true, skip_complex_refresh);
    if (CreatorProfilePoints* points = Points()) points->ResetPointsColor();
    // Comes after the refresh and moves the camera by the difference between the stored hill pose
    // and the present one.
    RecalculatecameraPass();
}

// The view and model types are set first because the rebuild inside ShowHillView follows them. It
// passes false, so the caller's wish to skip the rebuild has no effect on terrain screens.
void HillCreatorManager::EnterTerrainView() {
    ViewType = ViewTypeEnum::COMPLEX_TERRAIN;
    GameModeManager::SetHillModelType(HillModel::FULL_3D);
    ShowHillView(false);
    // ShowHillView repositions and rescales the points, so they are shrunk and hidden afterwards;
    // done earlier, the refresh could undo it.
    if (CreatorProfilePoints* points = Points()) {
        points->RefreshScale(0, true);
        points->HidePoints(true);
    }
}

void HillCreatorManager::EnterView(HCView type, bool skip_complex_refresh) {
    switch (type) {
    case HCView::HILL: ShowHillView(skip_complex_refresh); break;
    case HCView::HILL_PARAMETERS:
        BreakSimulationPass();
        RefreshProperties(false);
        if (const HillData* hill = HillOpened::current_hill())
            SetInputFieldText(HillNameFieldName, hill->construction.hill_name);
        // Remembers where the hill stood before its parameters are edited. If hill_position goes
        // from (0, 0, 0) to (0, 10, 0) here, the next ShowHillView hands both values to the
        // camera.
        StoreCameraForRecalculation();
        break;
    case HCView::WIND_TEST:
        BreakSimulationPass();
        for (GameSettings* panel : GameObject::FindObjectsOfType<GameSettings>(true)) panel->Refresh();
        break;
    case HCView::TEMPLATE: BreakSimulationPass(); break;
    case HCView::COPLEX_PARAMETERS:
        if (HillOpened::current_complex)
            SetInputFieldText(ComplexNameFieldName, HillOpened::current_complex->complex_name);
        break;
    case HCView::TERRAIN_ARRANGE: EnterTerrainView(); break;
    case HCView::TERRAIN_SHAPER:
        EnterTerrainView();
        if (CreatorTerrainSheet* sheet = HelperFace<CreatorTerrainSheet>()) sheet->CreateSheet();
        break;
    // Nothing happens on entry: the simulate button's click handler switches to SIMULATION and
    // then sends the request itself.
    case HCView::SIMULATION:
    case HCView::ERROR_VIEW: break;
    }
}

// The new type is stored before the switch, so the rebuild that comes with the hill screen already
// uses it. A null button only leaves the label as it was.
void HillCreatorManager::SwitchComplexView(Transform* button) {
    SetViewType(static_cast<int>(NextViewType(ViewType)));
    SwitchHillCreatorView(HCView::HILL);
    if (button) SetChildText(button->Owner(), ViewTypeLabel(ViewType));
}

// Writes the label from the game's present model_type and leaves the type itself unchanged.
void HillCreatorManager::SwitchModelView(Transform* button) {
    const ::GameModel* game = GameModeManager::GameModel.get();
    if (!button || !game) return;
    SetChildText(button->Owner(), game->model_type == HillModel::FULL_3D ? "3D\nVIEW" : "2D\nVIEW");
}

void HillCreatorManager::SwitchLive() {
    if (HillCreatorLiveViewManager* live = LiveView()) live->TurnLiveView(!live->isEnabled());
    LiveRefreshRects();
}

// Writes absolute values, 450 with the live view on and 0 with it off or missing, so repeated
// calls do not add up. It has to run after each change of the live view's state.
void HillCreatorManager::LiveRefreshRects() {
    HillCreatorLiveViewManager* live = LiveView();
    const bool on = live && live->isEnabled();
    for (RectSizeChange* adapter : GameObject::FindObjectsOfType<RectSizeChange>(true)) {
        adapter->height_minuser = on ? static_cast<int>(LiveViewListHeight) : 0;
        adapter->RefreshSize();
    }
    if (CreatorCanvases* canvases = Canvases()) canvases->MakeRoomForLiveView(on ? LiveViewListHeight : 0);
}

void HillCreatorManager::OpenHelp() {
    if (!Templates::Has(CustomWindowManager::TemplatePath)) return;
    GameObject* window = Templates::Instantiate(CustomWindowManager::TemplatePath);
    window->transform.SetPosition(glm::vec3(0));
    if (auto* manager = window->GetComponentInChildren<CustomWindowManager>(true))
        manager->SetWindowType(CustomWindowType::IMAGE);
}

// One refresh cycle: points, hill parts, optional rebuild, jumper, then the simulate button.
// Handles taken before the rebuild are looked up again after it.
void HillCreatorManager::RefreshHillView(bool was_call_from_points, bool refreshSimulation, bool skip_complex_refresh) {
    CreatorProfilePoints* points = Points();
    if (points) {
        // After a drag the points hold the newest shape, so they are read before
        // SetPointsPositionsOnStart places them again; otherwise the drag could be lost.
        if (was_call_from_points) points->SetBeziersAndPointsFromHCPoints();
        points->SetPointsPositionsOnStart();
        points->SetBeziersAndPointsFromHCPoints();
        points->RefreshScaleForce();
        points->RefreshLinesPositions();
    }
    MoveHillPartsToOrigin();
    // A rebuild makes a new jumper and starts its background simulation itself.
    HillComplexManager* builder = skip_complex_refresh ? nullptr : VenueBuilder();
    // The builder is null both when the caller skips the rebuild and when the scene has none. Both
    // cases keep the present jumper and count as not rebuilt.
    const bool rebuilt = builder != nullptr;
    if (rebuilt) {
        builder->RefreshHill(false, false, InitializationPhase::CLEAN);
        // The old controller belongs to the jumper the rebuild replaced; the next Simulation()
        // call finds the new one.
        SIMCTR = nullptr;
    }
    FindJumper();
    if (GameObject* jumper = Skoczek.Get())
        if (auto* control = jumper->GetComponentInChildren<MovementControl>(true)) control->Reset(false);
    if ((points = Points())) points->RefreshLinesPositions();
    CheckHashes();
    // With a rebuild, a second start here would restart the simulation already begun. With
    // skip_complex_refresh set and refreshSimulation true, this is the only start.
    if (refreshSimulation && !rebuilt) PlayNewSimulationPass();
}

// Collects once and keeps a non-empty list as it is. The entries are weak, so buttons destroyed
// later read as null and are passed over.
void HillCreatorManager::FillButtons() {
    if (!allButtons.empty()) return;
    for (ButtonAdvanced* button : GameObject::FindObjectsOfType<ButtonAdvanced>(true)) allButtons.emplace_back(button);
}

void HillCreatorManager::RefreshProperties(bool onlyColors) {
    if (!onlyColors) FillButtons();
    for (ColorPickerTemp* picker : GameObject::FindObjectsOfType<ColorPickerTemp>(true)) picker->RefreshColor();
}

// Works on the list FillButtons made, so it does nothing until RefreshProperties(false) has run
// with buttons in the scene.
void HillCreatorManager::RevertPropertiesValues() {
    for (const Ref<ButtonAdvanced>& button : allButtons)
        if (ButtonAdvanced* control = button.Get()) control->RevertDefaultValue();
}

// The keys are a private copy that is used up: each one randomizes at most one button. With keys
// {A, B} and two buttons of key A, the first is randomized and the second finds A already erased.
void HillCreatorManager::RandomizeProperties(std::vector<PropertyKey> keys) {
    for (ButtonAdvanced* control : GameObject::FindObjectsOfType<ButtonAdvanced>(true)) {
        const std::optional<PropertyKey> own = control->GetKey();
        auto key = own ? std::find(keys.begin(), keys.end(), *own) : keys.end();
        if (key == keys.end()) continue;
        keys.erase(key);
        control->Randomize();
    }
    RefreshProperties(false);
    // One request after the whole batch, once the values and colours are in place.
    if (HillCreatorLiveViewManager* live = LiveView()) live->CallChangeMade();
}

// This and the forwards below do nothing while the canvases companion is missing.
void HillCreatorManager::TriggerBlock(const PropertyKey& key, float value) {
    if (CreatorCanvases* canvases = Canvases()) canvases->Block(key, value);
}

void HillCreatorManager::AmITouchingAButton(bool touching) {
    if (CreatorCanvases* canvases = Canvases()) canvases->AmITouchingAButton(touching);
}

void HillCreatorManager::StopScroll() {
    if (CreatorCanvases* canvases = Canvases()) canvases->StopScroll();
}

void HillCreatorManager::StartScroll() {
    if (CreatorCanvases* canvases = Canvases()) canvases->StartScroll();
}

void HillCreatorManager::RefreshItemPickers() {
    if (CreatorCanvases* canvases = Canvases()) canvases->RefreshItemPickers();
}

void HillCreatorManager::RefreshElementColor(std::string_view cell, int index) {
    if (CreatorCanvases* canvases = Canvases()) canvases->RefreshElementColor(cell, index);
}

// Despite the name, it stores the hill's position and rotation, not the camera's. They are the
// "before" pose for RecalculatecameraPass.
void HillCreatorManager::StoreCameraForRecalculation() {
    const HillData* hill = HillOpened::current_hill();
    if (!hill) return;
    helper_hill_last_pos = hill->construction.hill_position.Vector3();
    helper_hill_last_rot = hill->construction.hill_rotation.Vector3();
}

void HillCreatorManager::RecalculatecameraPass() {
    const HillData* hill = HillOpened::current_hill();
    if (!hill) return;
    const glm::vec3 pos = hill->construction.hill_position.Vector3();
    const glm::vec3 rot = hill->construction.hill_rotation.Vector3();
    if (UniversalCameraControl* control = CameraControl())
        control->RecalculateCameraPosition(helper_hill_last_pos, helper_hill_last_rot, pos, rot);
    // The present pose becomes the new starting point, so a second pass without an edit passes
    // equal poses. It is stored even if no camera was found.
    helper_hill_last_pos = pos;
    helper_hill_last_rot = rot;
}

void HillCreatorManager::BindCustomScripts() {
    GameObject* object = GameObject::Find(CustomScriptsName, true);
    InputField* field = object ? object->GetComponent<InputField>() : nullptr;
    const HillData* hill = HillOpened::current_hill();
    if (!field || !hill) return;
    // Filled without notifying, because a listener from an earlier binding may still be attached
    // and would take this for typing.
    field->SetTextWithoutNotify(hill->special.customsString);
    // Binding runs on every screen switch; without the removal each switch would add another
    // listener.
    field->onValueChanged.RemoveAllListeners();
    field->onValueChanged.RemovePersistentListeners();
    // Looks the hill up at each keystroke instead of capturing the pointer, so text goes to the
    // hill being edited then and not to one that has been replaced.
    field->onValueChanged.AddListener([](const std::string& text) {
        if (HillData* edited = HillOpened::current_hill_mutable()) edited->special.customsString = text;
    });
}
