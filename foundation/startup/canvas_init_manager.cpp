/*
 * Finds the three status labels under the canvas's first child once, on creation, and lets
 * start-up code set two of them through static calls. Each call looks the canvas up by name again,
 * so callers hold no pointer to it, and a missing canvas, component or label makes the call do
 * nothing.
 */
#include "foundation/startup/canvas_init_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"

void CanvasInitManager::Awake() {
    const auto& children = GetGameObject().transform.Children();
    if (children.empty()) return;
    GameObject& panel = children.front()->Owner();
    auto label = [&panel](const char* name) -> Text* {
        GameObject* child = panel.FindChild(name);
        return child ? child->GetComponent<Text>() : nullptr;
    };
    main = label("text");
    desc = label("desc");
    desc1 = label("desc1");
}

CanvasInitManager* CanvasInitManager::Find() {
    GameObject* canvas = GameObject::Find("CanvasInit");
    return canvas ? canvas->GetComponent<CanvasInitManager>() : nullptr;
}

void CanvasInitManager::SetMain(std::string text) {
    if (CanvasInitManager* manager = Find())
        if (Text* label = manager->main.Get()) label->SetText(std::move(text));
}

void CanvasInitManager::SetDesc(std::string text) {
    if (CanvasInitManager* manager = Find())
        if (Text* label = manager->desc.Get()) label->SetText(std::move(text));
}
