#include "online/account/offline_indicator.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "presentation/themes/screen_palette.h"

namespace {

constexpr const char* CanvasName = "CanvasOfflineMode";
// Above the screens, below the validation windows and the dialogs.
constexpr int SortingOrder = 90;
constexpr float Width = 160;
constexpr float Height = 72;
constexpr float FontSize = 32;

}  // namespace

GameObject* OfflineIndicator::FindOrMake() {
    if (GameObject* existing = GameObject::Find(ObjectName, true)) return existing;
    const ScreenPalette palette;
    UiNode canvas = UiNode::Canvas(CanvasName, SortingOrder);
    DontDestroyOnLoad(canvas.Object());
    // Anchored at the top right corner, so that its position counts from that corner.
    UiNode sign = canvas.Image(ObjectName, palette.card);
    sign.Anchor({1, 1}).Pivot({1, 1}).Size(Width, Height);
    sign.Label("Text", "OFFLINE", FontSize).Stretch().Color(palette.text);
    sign.Active(false);
    return sign.Object();
}

void OfflineIndicator::Place(GameObject& sign, int scene) {
    // The reference area turns with the screen, as the screens' own canvases do.
    if (auto* scaler = sign.Root().GetComponent<CanvasScaler>())
        scaler->referenceResolution =
            GlobalVariables::IsOrientationPortrait() ? glm::vec2(1080, 1920) : glm::vec2(1920, 1080);
    glm::vec2 position{-192, -82};
    if (scene == ScenesNumeration::PlayScene) position = {-45, -440};
    if (scene == ScenesNumeration::Intro2) position = {550, 5550};
    if (auto* rect = sign.GetComponent<RectTransform>()) rect->SetAnchoredPosition(position);
}
