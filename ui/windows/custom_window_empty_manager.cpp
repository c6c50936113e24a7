#include "ui/windows/custom_window_empty_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

#include <exception>

void CustomWindowEmptyManager::OpenObject(GameObject* obj, ActionList _runOnClose) {
    // A replaced window still runs its close actions, so that what it edited is kept.
    ReplaceOthers(*this);
    window_type = CustomWindowEmptyType::UKNOWN;
    SetLayer(*Root(GetGameObject()), ObjectLayer);
    if (RectTransform* rect = WindowRect()) rect->SetSizeDelta(WindowSize);
    for (const char* label : {"Title", "Subtitle"})
        if (GameObject* part = allItemsHolder ? allItemsHolder->FindChild(label) : nullptr)
            part->transform.SetLocalScale(glm::vec3(0));
    runOnClose = std::move(_runOnClose);
    AddGOToContent(obj);
}

void CustomWindowEmptyManager::AddGOToContent(GameObject* obj) {
    GameObject* content = GetGameObject().FindChild("All/Content");
    if (!obj || !content) return;
    obj->SetParent(content, false);
    obj->transform.SetLocalScale(glm::vec3(1));
}

// The caller's actions depend on each other (a save, then what follows from it): the first that
// fails stops the rest.
void CustomWindowEmptyManager::RunCloseActions() {
    for (const Action& action : runOnClose) {
        if (!action) continue;
        try {
            action();
            Log::Info("Run FUNCTION OK");
        } catch (const std::exception& e) {
            Log::Error(std::string("Run FUNCTION ERR ") + e.what());
            return;
        }
    }
}
