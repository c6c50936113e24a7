#include "engine/ui/ui_module.h"

#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_changes.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_draw_lists.h"

#include <algorithm>

UiModule::UiModule() = default;
UiModule::~UiModule() = default;

UiModule& UiModule::Get() {
    if (UiModule* module = Find()) return *module;
    return *Engine::Current().AddModuleBefore<UiModule, Renderer>();
}

UiModule* UiModule::Find() { return Engine::Exists() ? Engine::Current().GetModule<UiModule>() : nullptr; }

uint64_t UiModule::Register(Canvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
    return nextSequence++;
}

void UiModule::Unregister(Canvas& canvas) { std::erase(canvases, &canvas); }

std::vector<Canvas*> UiModule::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases)
        if (c->IsActiveAndEnabled() && !c->IsDestroyRequested() && c->IsRootCanvas()) roots.push_back(c);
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

void UiModule::LayoutAll() {
    for (LayoutGroup* group : groups)
        if (group->SettingsChangedSinceLastLook()) LayoutChanges::Note();
    const glm::ivec2 screen{Screen::Width(), Screen::Height()};
    for (Canvas* canvas : RootCanvases()) canvas->UpdateLayoutIfChanged(screen);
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
