/*
 * Finds the frame and wires its close controls in Awake, then colours and places it in Start. Both
 * ways of closing pass through RunShared, which sets the closing flag, runs toRun and then the
 * subclass's RunCloseActions. CloseWindow removes the window after a delay, CloseNow without one.
 * Removal and layers work on the object found by Root, not on the component's own object.
 */
#include "ui/windows/custom_window.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/theme_controller.h"
#include "ui/layout/orientation.h"

#include <algorithm>
#include <exception>

namespace {

constexpr float SafeMargin = 48;
constexpr glm::vec2 OpenPosition{0, -200};

void Tint(GameObject* holder, const char* name, uint32_t packed) {
    GameObject* part = holder ? holder->FindChild(name) : nullptr;
    if (UiImage* image = part ? part->GetComponent<UiImage>() : nullptr)
        image->SetColor(ColorsLibrary::FromPacked(packed));
}

}  // namespace

void CustomWindow::Awake() {
    allItemsHolder = GetGameObject().FindChild("All");
    for (const char* name : {"CloseOverlay", "CloseButton"}) {
        GameObject* part = allItemsHolder ? allItemsHolder->FindChild(name) : nullptr;
        if (Button* button = part ? part->GetComponent<Button>() : nullptr)
            button->onClick.AddListener([self = Ref<CustomWindow>(this)] {
                if (CustomWindow* window = self.Get()) window->CloseWindow();
            });
    }
}

void CustomWindow::Start() {
    SetColors();
    Orientation::CalculateAspectRatio();
    Place();
}

RectTransform* CustomWindow::WindowRect() const { return GetComponent<RectTransform>(); }

void CustomWindow::Place() {
    RectTransform* rect = WindowRect();
    if (!rect) return;
    // A window made during a frame has a canvas not laid out for the screen yet.
    Canvas::ForceUpdateCanvases();
    const glm::vec2 screen = rect->ParentRect().size;
    const glm::vec2 size = rect->SizeDelta();
    const glm::vec2 room = screen - 2.0f * SafeMargin;
    // Never enlarges, and the floor of 1 avoids a division by zero. On a 1080 x 1920 screen the
    // room is 984 x 1824, so a window 1200 wide and 1000 high gets scale 0.82.
    const float scale = std::min({1.0f, room.x / std::max(size.x, 1.0f), room.y / std::max(size.y, 1.0f)});
    GetTransform().SetLocalScale(glm::vec3(scale));
    // Half the height left over is how far the centre may move. A window 900 x 1600 on that screen
    // has 112 to spare, so -200 becomes -112. The floor of zero keeps the clamp's bounds in order.
    const float reach = std::max(0.0f, (room.y - size.y * scale) * 0.5f);
    rect->SetAnchoredPosition({OpenPosition.x, std::clamp(OpenPosition.y, -reach, reach)});
}

void CustomWindow::SetColors() {
    Tint(allItemsHolder, "Background", ThemeController::GetBackgroundColor());
    Tint(allItemsHolder, "Frame", ThemeController::GetTextColor());
    const glm::vec4 ink = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    // Inactive labels are coloured too, so they are right when shown later; those with
    // IgnoreTheming keep their own colour.
    for (Text* label : GetGameObject().GetComponentsInChildren<Text>(true))
        if (!label->GetComponent<IgnoreTheming>()) label->SetColor(ink);
}

void CustomWindow::LogRun(bool ok, const char* error) {
    if (ok)
        Log::Info("Run FUNCTION OK");
    else
        Log::Error(std::string("Run FUNCTION ERR ") + error);
}

void CustomWindow::RunShared() {
    // Set before the actions run, so an action that closes this window again does not start them a
    // second time.
    closing = true;
    for (const Action& action : toRun) {
        if (!action) continue;
        // Each action has its own catch: one that throws is logged, and the remaining ones and the
        // removal still go on.
        try {
            action();
            LogRun(true, "");
        } catch (const std::exception& e) {
            LogRun(false, e.what());
        }
    }
    RunCloseActions();
}

void CustomWindow::CloseWindow() {
    if (closing) return;
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    // The hide animation has RemovalDelay to play before the root is destroyed.
    if (UiAnimator* animator = GetGameObject().GetComponentInChildren<UiAnimator>()) animator->Play(HideState);
    RunShared();
    Destroy(Root(GetGameObject()), RemovalDelay);
}

void CustomWindow::CloseNow() {
    // For a window already closing, the actions are skipped but the removal is still requested
    // without the delay.
    if (!closing) RunShared();
    Destroy(Root(GetGameObject()));
}

GameObject* CustomWindow::Root(GameObject& part) {
    GameObject* top = &part;
    // Climbs from the part itself, so the nearest tagged object wins; with no tag on the way, the
    // topmost parent is returned.
    for (GameObject* o = &part; o; o = o->Parent()) {
        top = o;
        if (o->CompareTag(WindowTag)) return o;
    }
    return top;
}

int CustomWindow::Layer(GameObject& root) {
    const Canvas* canvas = root.GetComponentInChildren<Canvas>(true);
    return canvas ? canvas->sortingOrder : 0;
}

void CustomWindow::SetLayer(GameObject& root, int layer) {
    if (Canvas* canvas = root.GetComponentInChildren<Canvas>(true)) canvas->sortingOrder = layer;
}

void CustomWindow::ReplaceOthers(const CustomWindow& keep) {
    GameObject* kept = Root(keep.GetGameObject());
    for (GameObject* root : GameObject::FindGameObjectsWithTag(WindowTag, true)) {
        if (root == kept || root->IsDestroyRequested()) continue;
        // A tagged root without a CustomWindow has no close actions and is simply destroyed.
        if (CustomWindow* other = root->GetComponentInChildren<CustomWindow>(true))
            other->CloseNow();
        else
            Destroy(root);
    }
}
