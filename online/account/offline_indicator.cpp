#include "online/account/offline_indicator.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/scenes_numeration.h"
#include "presentation/themes/screen_palette.h"

namespace {

constexpr const char* CanvasName = "CanvasOfflineMode";
// Above the screens, below the validation windows and the dialogs.
constexpr int SortingOrder = 90;
constexpr float Width = 260;
constexpr float Height = 72;
constexpr float FontSize = 36;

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

glm::vec2 OfflineIndicator::PositionIn(int scene) {
    if (scene == ScenesNumeration::PlayScene) return {-45, -440};
    if (scene == ScenesNumeration::Intro2) return {550, 5550};
    return {-50, -580};
}
