#include "ui/windows/custom_window_empty_manager.h"

#include "competition/lists/competitor_lists.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "ui/buttons/input_field_manager.h"

#include <exception>

void CustomWindowEmptyManager::OpenObject(GameObject* obj, ActionList _runOnClose) {
    // A replaced window still runs its close actions, so that what it edited is kept.
    ReplaceOthers(*this);
    window_type = CustomWindowEmptyType::UKNOWN;
    SetLayer(*Root(GetGameObject()), ObjectLayer);
    if (RectTransform* rect = WindowRect()) rect->SetSizeDelta(WindowSize);
    HideTitles();
    runOnClose = std::move(_runOnClose);
    AddGOToContent(obj);
}

void CustomWindowEmptyManager::HideTitles() {
    for (const char* label : {"Title", "Subtitle"})
        if (GameObject* part = allItemsHolder ? allItemsHolder->FindChild(label) : nullptr)
            part->transform.SetLocalScale(glm::vec3(0));
}

void CustomWindowEmptyManager::ChangeListName(int listID, ActionList _runOnClose,
                                              std::function<void(const std::string&)> _runOnEndEdit) {
    OpenNameField(CompetitorsListManager::GetCLISTName(listID), std::move(_runOnClose), std::move(_runOnEndEdit));
}

void CustomWindowEmptyManager::OpenAddNewList(int, ActionList _runOnClose,
                                              std::function<void(const std::string&)> _runOnEndEdit) {
    OpenNameField("", std::move(_runOnClose), std::move(_runOnEndEdit));
}

void CustomWindowEmptyManager::OpenNameField(const std::string& name, ActionList _runOnClose,
                                             std::function<void(const std::string&)> _runOnEndEdit) {
    HideTitles();
    SetLayer(*Root(GetGameObject()), ListLayer);
    if (RectTransform* rect = WindowRect()) rect->SetSizeDelta({1040, 300});
    runOnClose = std::move(_runOnClose);
    GameObject* field = Templates::Instantiate(NameFieldTemplate);
    if (!field) return;
    AddGOToContent(field);
    if (auto* rect = field->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, -210});
    field->transform.SetLocalScale(glm::vec3(1.35f));
    if (InputField* input = field->GetComponentInChildren<InputField>()) input->SetText(name);
    if (auto* manager = field->GetComponent<InputFieldManager>())
        manager->SetProperties(NameHint, std::move(_runOnEndEdit));
    if (GameObject* content = GetGameObject().FindChild("All/Content"))
        if (auto* rect = content->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, 120});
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
