#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"

namespace {

void LayoutTree(GameObject& node) {
    if (auto* rect = node.GetComponent<RectTransform>()) rect->ApplyLayout();
    // A group places its children before they place theirs.
    for (auto* group : node.GetComponents<LayoutGroup>())
        if (group->Enabled() && node.ActiveInHierarchy()) group->SetLayout();
    for (Transform* child : node.transform.Children()) LayoutTree(child->Owner());
}

}  // namespace

void Canvas::Awake() {
    if (!GetGameObject().GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { sequence = UiModule::Get().Register(*this); }

void Canvas::OnDisable() {
    if (UiModule* module = UiModule::Find()) module->Unregister(*this);
}

void Canvas::OnDestroy() {
    if (UiModule* module = UiModule::Find()) module->Unregister(*this);
}

bool Canvas::IsRootCanvas() const {
    for (GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

const Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) root = c;
    return root;
}

float Canvas::ScaleFactor() const {
    if (renderMode == RenderMode::WORLD_SPACE) return 1;
    const Canvas* root = RootCanvas();
    if (auto* scaler = root->GetGameObject().GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        return scaler->ScaleFactorFor(glm::vec2(Screen::Width(), Screen::Height()));
    return 1;
}

RectTransform& Canvas::Rect() const {
    GameObject& owner = GetGameObject();
    if (auto* rect = owner.GetComponent<RectTransform>()) return *rect;
    return *owner.AddComponent<RectTransform>();
}

void Canvas::UpdateLayout(glm::ivec2 screenSize) {
    RectTransform& rect = Rect();
    if (IsRootCanvas() && renderMode != RenderMode::WORLD_SPACE) {
        float scale = 1;
        if (auto* scaler = GetGameObject().GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
            scale = scaler->ScaleFactorFor(glm::vec2(screenSize));
        const glm::vec2 size = glm::vec2(screenSize) / scale;
        rect.SetRootRect(UiRect{-size * 0.5f, size});
        // Root canvas units times the scale are screen pixels, (0,0) at the bottom-left.
        Transform& t = GetTransform();
        t.SetLocalPosition(glm::vec3(glm::vec2(screenSize) * 0.5f, 0));
        t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        t.SetLocalScale(glm::vec3(scale, scale, 1));
    }
    LayoutTree(GetGameObject());
}

void Canvas::ForceUpdateCanvases() {
    if (UiModule* module = UiModule::Find()) module->LayoutAll();
}
