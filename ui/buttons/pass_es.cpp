#include "ui/buttons/pass_es.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "ui/navigation/gestures_detector.h"

void PassES::Start() {
    Invoke("FindScroll", 0.05f, [this] { FindScroll(); });
}

// The results list lies under the field in the results scene and under the play scene's results
// overlay; there the list takes the drags and only marked buttons the taps.
void PassES::FindScroll() {
    const int scene = GlobalVariables::GetActiveSceneBuildIndex();
    if (scene != ScenesNumeration::ResultsScene && scene != ScenesNumeration::PlayScene) return;
    GameObject* results = GameObject::Find("CanvasRes");
    GameObject* list = results ? results->FindChild("Holder/Scroll View") : nullptr;
    ScrollRect* scroll = list ? list->GetComponent<ScrollRect>() : nullptr;
    if (!scroll) return;
    scrollRect = scroll;
    GameObject* content = list->FindChild("Viewport/Content");
    Content = content ? &content->transform : nullptr;
    canPassToButtons = false;
}

void PassES::OnBeginDrag(PointerEventData& data) {
    if (!scrollRect) {
        FindScroll();
        return;
    }
    scrollRect->OnBeginDrag(data);
}

void PassES::OnDrag(PointerEventData& data) {
    if (scrollRect) scrollRect->OnDrag(data);
}

void PassES::OnEndDrag(PointerEventData& data) {
    if (scrollRect) scrollRect->OnEndDrag(data);
}

void PassES::OnPointerClick(PointerEventData& data) {
    const GesturesDetector* field = GetComponent<GesturesDetector>();
    if (!field || !field->IsClick()) return;
    for (const RaycastResult& hit : EventSystem::Current().RaycastAll(data.position)) {
        GameObject* object = hit.gameObject;
        if (!object || object == &GetGameObject()) continue;
        // A marked button has had its click; forwarding the tap as well would run it twice.
        if (object->GetComponent<PassClickToMe>()) {
            if (Button* button = object->GetComponent<Button>()) button->onClick.Invoke();
            continue;
        }
        if (canPassToButtons)
            if (GameObject* target = EventSystem::GetEventHandler<Button>(object))
                EventSystem::ForwardClick(target, data);
    }
}

void PassES::OnPointerEnter(PointerEventData& data) {
    isOverScroll = true;
    if (scrollRect) scrollRect->OnEndDrag(data);
}

void PassES::OnPointerExit(PointerEventData&) { isOverScroll = false; }

// The mouse wheel over the field scrolls the list; the list keeps its place across, so that a
// finger passing over the field leaves it where it stands.
void PassES::Update() {
    if (!isOverScroll || !scrollRect || !Content) return;
    const float wheel = Input::MouseScrollDelta().y;
    if (wheel == 0) return;
    const glm::vec3 at = Content->LocalPosition();
    Content->SetLocalPosition({at.x, at.y + wheel * -300.0f, at.z});
}
