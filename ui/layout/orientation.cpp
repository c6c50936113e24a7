#include "ui/layout/orientation.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "jumper/control/movement_control.h"
#include "ui/hud/hud_layout.h"
#include "ui/layout/layout_splitted.h"
#include "ui/layout/rect_size_change.h"

#include <string>

namespace {

// The heads-up display's rows in landscape, where the screen is short.
constexpr float LandscapeHudScale = 0.8f;

GameObject* RootOf(GameObject& object) {
    GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    return root;
}

RectTransform* RectAt(GameObject& holder, const char* path) {
    GameObject* part = holder.FindChild(path);
    return part ? part->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

int Orientation::ReferenceHeight() { return static_cast<int>(GlobalVariables::GetAspectRatio_HW() * 1080.0f); }

ScreenShape Orientation::CurrentShape() {
    ScreenShape shape;
    shape.scene = GlobalVariables::GetActiveSceneBuildIndex();
    shape.n = ReferenceHeight();
    shape.hw = GlobalVariables::GetAspectRatio_HW();
    shape.wide = GlobalVariables::GetAspectRatio_WH() > 0.59f;
    return shape;
}

void Orientation::Start() {
    instance = this;
    lastSize = {Screen::Width(), Screen::Height()};
    SetOrientation();
}

void Orientation::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

void Orientation::Update() {
    const glm::ivec2 size{Screen::Width(), Screen::Height()};
    if (size == lastSize) return;
    lastSize = size;
    CallSetOrientation();
}

void Orientation::CallSetOrientation() {
    CancelInvoke(PassName);
    Invoke(PassName, SettleDelay, [this] { SetOrientation(); });
}

void Orientation::SetOrientationPublicPass() {
    if (Orientation* service = Instance()) service->SetOrientation();
}

// Every scene carries the persistent camera holder, so the aspect-ratio part runs in every pass. The
// jumper measures its gestures against the screen, so it is told of the new shape.
void Orientation::SetOrientation() {
    if (!GetComponent<RectTransform>()) return;
    ++passes;
    CalculateAspectRatio();
    if (GlobalVariables::GetActiveSceneBuildIndex() == ScenesNumeration::PlayScene)
        for (MovementControl* jumper : GameObject::FindObjectsOfType<MovementControl>())
            jumper->RefreshGesturesDistances({Screen::Width(), Screen::Height()});
    const bool portrait = GlobalVariables::IsOrientationPortrait();
    for (LayoutSplitted* split : GameObject::FindObjectsOfType<LayoutSplitted>()) split->SetLayout(portrait);
}

void Orientation::CalculateAspectRatio() {
    for (RectSizeChange* list : GameObject::FindObjectsOfType<RectSizeChange>()) list->RefreshSize();
    for (CanvasScaler* scaler : GameObject::FindObjectsOfType<CanvasScaler>(true)) SetMyAspectRatio(*scaler);
}

void Orientation::SetMyAspectRatio(CanvasScaler& cs) {
    const std::string& root = RootOf(cs.GetGameObject())->Name();
    const bool portrait = GlobalVariables::IsOrientationPortrait();
    // Templates name their instances "<name>(Clone)"; the rule goes by the template's name.
    const std::string name = root.ends_with("(Clone)") ? root.substr(0, root.size() - 7) : root;
    if (name == "HUDPanels") {
        ArrangeHud(portrait);
    } else if (name == "CanvasCameraController") {
        cs.screenMatchMode = ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT;
        cs.matchWidthOrHeight = portrait ? 0.0f : 0.75f;
    } else if (name == "CanvasJumperSkin") {
        if (GameObject* camera = GameObject::Find("Main Camera"))
            if (auto* c = camera->GetComponent<Camera>()) c->fieldOfView = 132;
    } else if (name == "CanvasLoadingScreen") {
        cs.matchWidthOrHeight = 0;
    } else if (name == "CanvasValidation") {
        // The validation window is laid out from its edges: its reference area turns with the screen.
        cs.screenMatchMode = ScreenMatchMode::EXPAND;
        cs.referenceResolution = portrait ? glm::vec2(1080, 1920) : glm::vec2(1920, 1080);
    } else if (name == "CanvasDialog") {
        cs.screenMatchMode = portrait ? ScreenMatchMode::EXPAND : ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT;
        if (portrait)
            cs.referencePixelsPerUnit = 100;
        else
            cs.matchWidthOrHeight = 0;
    } else {
        cs.screenMatchMode = ScreenMatchMode::EXPAND;
    }
}

void Orientation::ArrangeHud(bool portrait) {
    GameObject* hud = GameObject::Find("HUDPanels");
    if (!hud) return;
    // Both rows keep their places inside the safe margin, the top one under the canvas's buttons
    // and wind line (lower still in online games); landscape makes them smaller, no further than
    // their titles stay readable.
    if (RectTransform* top = RectAt(*hud, "CanvasPanelTop/PanelsHolder/PanelTop")) {
        const bool online = GameModeManager::GameModel && GameModeManager::GameModel->IsOnlineMode();
        top->GetTransform().SetLocalScale(glm::vec3(portrait ? 1.0f : LandscapeHudScale));
        top->SetAnchoredPosition({0, HudLayout::TopRowY - (portrait && online ? 80 : 0)});
    }
    if (RectTransform* bottom = RectAt(*hud, "CanvasPanelBottom/PanelsHolder/PanelBottom"))
        bottom->GetTransform().SetLocalScale(glm::vec3(portrait ? 1.0f : LandscapeHudScale));
}
