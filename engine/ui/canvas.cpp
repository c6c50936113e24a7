#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_changes.h"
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

Canvas::Frame Canvas::FrameFor(glm::ivec2 screenSize) const {
    Frame frame{screenSize, 1, renderMode, IsRootCanvas()};
    if (auto* scaler = GetGameObject().GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        frame.scale = scaler->ScaleFactorFor(glm::vec2(screenSize));
    return frame;
}

void Canvas::UpdateLayoutIfChanged(glm::ivec2 screenSize, const std::vector<GameObject*>& changedParts) {
    const Frame frame = FrameFor(screenSize);
    if (settledAt == LayoutChanges::Count() && settledIn == frame) {
        // A part's pass that moves something unsettles the canvas, which then has a whole pass.
        for (GameObject* part : changedParts) LayoutTree(*part);
        return;
    }
    const uint64_t before = LayoutChanges::Count();
    UpdateLayout(screenSize);
    // A pass that moved something may leave work for the next one (a list that fits its content
    // is measured before its entries are), so only a pass that changed nothing settles the canvas.
    settledAt = LayoutChanges::Count() == before ? std::optional<uint64_t>(before) : std::nullopt;
    settledIn = frame;
}

void Canvas::UpdateLayout(glm::ivec2 screenSize) {
    RectTransform& rect = Rect();
    if (IsRootCanvas() && renderMode != RenderMode::WORLD_SPACE) {
        const float scale = FrameFor(screenSize).scale;
        const glm::vec2 size = glm::vec2(screenSize) / scale;
        rect.SetRootRect(UiRect{-size * 0.5f, size});
        // Root canvas units times the scale are screen pixels, (0,0) at the bottom-left.
        // Set only when they differ: every write counts as a change of the layout.
        Transform& t = GetTransform();
        const glm::vec3 position{glm::vec2(screenSize) * 0.5f, 0};
        const glm::quat upright{1, 0, 0, 0};
        const glm::vec3 scaled{scale, scale, 1};
        if (t.LocalPosition() != position) t.SetLocalPosition(position);
        if (t.LocalRotation() != upright) t.SetLocalRotation(upright);
        if (t.LocalScale() != scaled) t.SetLocalScale(scaled);
    }
    LayoutTree(GetGameObject());
}

void Canvas::ForceUpdateCanvases() {
    if (UiModule* module = UiModule::Find()) module->LayoutAll();
}
