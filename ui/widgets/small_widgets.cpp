/*
 * Moves or hides the object a component sits on, once per call, with no state kept between calls.
 */
#include "ui/widgets/small_widgets.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/settings/global_variables.h"

void SetContentTransform::SetValidPos() {
    if (auto* rect = GetComponent<RectTransform>()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y_pos});
}

void HideMePlatform::Start() {
    // Scale zero hides the object but leaves it active.
    if (!GlobalVariables::isMobilePlatform()) GetTransform().SetLocalScale(glm::vec3(0));
}

void ShopBlockerController::Awake() { GetTransform().SetLocalScale(glm::vec3(0)); }
