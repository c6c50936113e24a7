// The venue's terrain-object slots on the canvases: the object-slot list rebuilt at every wiring,
// and for each forest and object slot its item picker and its parameter window.
#include "creator/canvases/canvas_links.h"
#include "creator/canvases/canvas_names.h"
#include "creator/canvases/hill_creator_canvas_manager.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "hill/venue/hill_complex_manager.h"

#include <string>
#include <utility>
#include <vector>

namespace {

Button* ButtonOf(GameObject& object) {
    Button* button = object.GetComponent<Button>();
    if (button) button->onClick.RemoveAllListeners();
    return button;
}

void RebuildFreeObjects() {
    if (GameObject* helper = GameObject::Find(CreatorHelperObjectName, true))
        if (auto* arrange = helper->GetComponent<CreatorArrangeTools>()) arrange->SaveAllObjects();
    if (GameObject* venue = GameObject::Find(HillComplexManager::ObjectName, true))
        if (auto* manager = venue->GetComponent<HillComplexManager>())
            manager->RefreshHill(false, false, InitializationPhase::INITIALIZE_TERRAIN_FREE_OBJECTS);
}

}  // namespace

void HillCreatorCanvasManager::BuildObjectSlotList() {
    GameObject* list = GameObject::Find(CreatorCanvasNames::ObjectSlotList, true);
    if (!list) return;
    // Taken out of the list, the last first, and unnamed at once, so that the new rows are the
    // only ones the list holds and the slot names find (the old ones go at the end of the frame).
    // Taking a row out changes the list, so the walk goes over a copy.
    const std::vector<Transform*> oldRows = list->transform.Children();
    for (auto row = oldRows.rbegin(); row != oldRows.rend(); ++row) {
        GameObject& old = (*row)->Owner();
        old.SetParent(nullptr, false);
        for (const auto& part : old.transform.Children()) part->Owner().SetName({});
        Destroy(&old);
    }
    for (int i = 0; i < ObjectSlots; ++i) {
        GameObject* row = Templates::Instantiate(CreatorCanvasNames::ObjectSlotRowTemplate, list);
        if (!row) return;
        row->transform.SetLocalScale(glm::vec3(1));
        if (auto* rect = row->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({0, -ObjectRowPitch * static_cast<float>(i)});
        row->SetName('H' + std::to_string(i));
        const auto& parts = row->transform.Children();
        if (parts.size() > 0) parts[0]->Owner().SetName("HCItemPickerObjectPrefab_" + std::to_string(i));
        if (parts.size() > 1) parts[1]->Owner().SetName("HCItemParamsObjectPrefab_" + std::to_string(i));
    }
    // The scroll view's content is the first child of its first child.
    GameObject* scroll = list->Parent();
    while (scroll && !scroll->FindChild("Viewport")) scroll = scroll->Parent();
    if (!scroll || scroll->transform.Children().empty()) return;
    GameObject& viewport = scroll->transform.Children().front()->Owner();
    if (viewport.transform.Children().empty()) return;
    if (auto* content = viewport.transform.Children().front()->Owner().GetComponent<RectTransform>())
        content->SetSizeDelta({content->SizeDelta().x, ObjectSlots * ObjectRowPitch + ObjectListTail});
}

void HillCreatorCanvasManager::RefreshItemPickers() {
    auto wire = [this](const std::string& picker, const std::string& params, ItemType type, ItemType paramsType,
                       int i) {
        if (GameObject* button = GameObject::Find(picker, true))
            WireItemPicker(*button, {ItemParentType::COMPLEX, type, i}, glm::vec3(0), false, {});
        if (GameObject* button = GameObject::Find(params, true))
            WireParametersWindow(*button, {ItemParentType::COMPLEX, paramsType, i}, {});
    };
    for (int i = 0; i < ForestSlots; ++i)
        wire("ItemPickerForestPrefab_" + std::to_string(i), "ItemParamsForestPrefab_" + std::to_string(i),
             ItemType::FOREST_PREFAB_TYPE, ItemType::FOREST_PREFAB_PARAMS, i);
    for (int j = 0; j < ObjectSlots; ++j)
        wire("HCItemPickerObjectPrefab_" + std::to_string(j), "HCItemParamsObjectPrefab_" + std::to_string(j),
             ItemType::OBJECT_PREFAB_TYPE, ItemType::OBJECT_PREFAB_PARAMS, j);
}

void HillCreatorCanvasManager::OpenItemPickerPass(Transform& button, const PropertyKey& key, glm::vec3 initial,
                                                  bool clearParams, Actions RunOnEnd) {
    WireItemPicker(button.Owner(), key, initial, clearParams, std::move(RunOnEnd));
}

void HillCreatorCanvasManager::OpenItemParametersPass(Transform& button, const PropertyKey& key, Action runOnStart) {
    WireParametersWindow(button.Owner(), key, std::move(runOnStart));
}

void HillCreatorCanvasManager::ApplyPickedItem(const PropertyKey& key, const TerrainObjectSlot& picked,
                                               glm::vec3 initial, bool clearParams, const Actions& RunOnEnd) {
    if (const VariableReference* entry = HillCreatorVariablesStorage::Find(key)) (void)entry->Set(picked);
    if (initial != glm::vec3(0) || clearParams) {
        const PropertyKey paramsKey{key.parent, ItemType::OBJECT_PREFAB_PARAMS, key.index};
        PrefabParameters params;
        const UntypedValue current = HillCreatorVariablesStorage::GetValue(paramsKey);
        if (const auto* stored = std::get_if<PrefabParameters>(&current); stored && !clearParams) params = *stored;
        params.position = Vector3S(initial);
        if (const VariableReference* entry = HillCreatorVariablesStorage::Find(paramsKey)) (void)entry->Set(params);
        RebuildFreeObjects();
    }
    for (const Action& action : RunOnEnd)
        if (action) action();
}

void HillCreatorCanvasManager::WireItemPicker(GameObject& button, const PropertyKey& key, glm::vec3 initial,
                                              bool clearParams, Actions RunOnEnd) {
    const UntypedValue value = HillCreatorVariablesStorage::GetValue(key);
    const auto* slot = std::get_if<TerrainObjectSlot>(&value);
    if (CanvasLinks::ShowPickedItem) CanvasLinks::ShowPickedItem(button.transform, slot ? *slot : TerrainObjectSlot{});
    Button* click = ButtonOf(button);
    if (!click) return;
    click->onClick.AddListener([at = Ref<GameObject>(&button), key, initial, clearParams, RunOnEnd] {
        if (!at || !CanvasLinks::OpenItemPicker) return;
        CanvasLinks::OpenItemPicker(at->transform, key,
                                    [key, initial, clearParams, RunOnEnd](const TerrainObjectSlot& picked) {
                                        ApplyPickedItem(key, picked, initial, clearParams, RunOnEnd);
                                    });
    });
}

void HillCreatorCanvasManager::WireParametersWindow(GameObject& button, const PropertyKey& key, Action runOnStart) {
    tempPref = tempPref || Templates::Has(ParamsWindowTemplate);
    Button* click = ButtonOf(button);
    if (!click) return;
    click->onClick.AddListener([key, runOnStart = std::move(runOnStart)] {
        if (runOnStart) runOnStart();
        if (CanvasLinks::OpenParametersWindow) CanvasLinks::OpenParametersWindow(key);
    });
}
