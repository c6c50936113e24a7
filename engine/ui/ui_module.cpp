/*
 * Keeps raw pointers to the registered canvases and layout groups and drives them twice a frame.
 * BeginFrame lays out before input is processed, so that input meets current rectangles, and
 * EndFrame lays out again before drawing, to take in what changed in between. LayOutAround only
 * queues a node; LayoutAll turns the queue into parts and hands each root canvas its own.
 */
#include "engine/ui/ui_module.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_changes.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_draw_lists.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace {

// The canvas whose pass reaches the node: the topmost enabled one above it.
const Canvas* RootCanvasOf(const GameObject& node) {
    // The climb goes on past the first match, so the last one found wins; null means no enabled
    // canvas holds the node.
    const Canvas* root = nullptr;
    for (const GameObject* o = &node; o; o = o->Parent())
        if (const auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->Enabled()) root = canvas;
    return root;
}

// What a pass over the node's own subtree cannot settle is placed by the layout groups above it:
// a group's cells follow its entries, and a group fitting its content follows its cells.
GameObject& PlacingPart(GameObject& node) {
    // For a label placed by a row group, which a list group places in turn under a plain panel,
    // the climb ends at the list's object.
    GameObject* part = &node;
    while (part->Parent() && !part->GetComponent<Canvas>() && LayoutChanges::PlacedByGroup(part->transform))
        part = part->Parent();
    return *part;
}

struct ChangedPart {
    const Canvas* canvas;
    GameObject* part;
};

// Each changed node's part once, none inside another.
std::vector<ChangedPart> PartsOf(const std::vector<Ref<GameObject>>& nodes) {
    std::unordered_set<const GameObject*> marked;
    std::vector<GameObject*> candidates;
    for (const Ref<GameObject>& ref : nodes)
        if (GameObject* node = ref.Get(); node && !node->IsDestroyRequested())
            if (GameObject& part = PlacingPart(*node); marked.insert(&part).second) candidates.push_back(&part);
    // Needs the complete set of marked parts: if a row is queued before the list that holds it,
    // the row is still dropped here.
    std::vector<ChangedPart> parts;
    for (GameObject* part : candidates) {
        bool inside = false;
        for (const GameObject* above = part->Parent(); above && !inside; above = above->Parent())
            inside = marked.contains(above);
        if (const Canvas* canvas = RootCanvasOf(*part); canvas && !inside) parts.push_back({canvas, part});
    }
    return parts;
}

}  // namespace

UiModule::UiModule() = default;
UiModule::~UiModule() = default;

UiModule& UiModule::Get() {
    if (UiModule* module = Find()) return *module;
    // Reached only when the module is absent, and needs a running engine; Find can be called
    // without one.
    return *Engine::Current().AddModuleBefore<UiModule, Renderer>();
}

UiModule* UiModule::Find() { return Engine::Exists() ? Engine::Current().GetModule<UiModule>() : nullptr; }

uint64_t UiModule::Register(Canvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
    // A new number is given even when the canvas is already listed.
    return nextSequence++;
}

void UiModule::Unregister(Canvas& canvas) { std::erase(canvases, &canvas); }

std::vector<Canvas*> UiModule::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases)
        if (c->IsActiveAndEnabled() && !c->IsDestroyRequested() && c->IsRootCanvas()) roots.push_back(c);
    // Equal sorting orders fall back to the sequence: orders 0, 0 and 5 with sequences 3, 1 and 2
    // come out as 1, 3, 2.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->Sequence() < b->Sequence();
    });
    return roots;
}

void UiModule::Watch(LayoutGroup& group) {
    if (std::find(groups.begin(), groups.end(), &group) == groups.end()) groups.push_back(&group);
}

void UiModule::Unwatch(LayoutGroup& group) { std::erase(groups, &group); }

void UiModule::LayOutAround(GameObject& node) { changedInside.emplace_back(&node); }

void UiModule::LayoutAll() {
    // Done before any canvas is asked, so that a changed setting counts in this same pass.
    for (LayoutGroup* group : groups)
        if (group->SettingsChangedSinceLastLook()) LayoutChanges::Note();
    const glm::ivec2 screen{Screen::Width(), Screen::Height()};
    // The queue is emptied before the layout runs, so a node queued during the pass waits for the
    // next one.
    const std::vector<ChangedPart> parts = PartsOf(std::exchange(changedInside, {}));
    std::vector<GameObject*> ofCanvas;
    for (Canvas* canvas : RootCanvases()) {
        ofCanvas.clear();
        for (const ChangedPart& p : parts)
            if (p.canvas == canvas) ofCanvas.push_back(p.part);
        canvas->UpdateLayoutIfChanged(screen, ofCanvas);
    }
}

void UiModule::BeginFrame() {
    LayoutAll();
    events.ProcessInput();
    InputField::ProcessFocusedKeys();
}

void UiModule::EndFrame() {
    LayoutAll();
    Draw();
}

void UiModule::Draw() { SubmitUi(RootCanvases(), overlay, textures); }
