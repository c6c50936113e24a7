/*
 * One click walks through objs and invokes the first button found in each active object; an object
 * listed twice is clicked twice.
 */
#include "ui/buttons/pass_click_to_this_object.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "foundation/scenes/scenes_numeration.h"

void PassClickToThisObject::OnPointerClick(PointerEventData&) {
    if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::KVRCup) {
        Log::Error(SceneRefusal);
        return;
    }
    for (const Ref<GameObject>& listed : objs) {
        GameObject* object = listed.Get();
        // An entry whose object is gone is skipped, and the rest still get the click.
        if (!object || !object->ActiveInHierarchy()) continue;
        if (Button* button = object->GetComponentInChildren<Button>()) button->onClick.Invoke();
    }
}
