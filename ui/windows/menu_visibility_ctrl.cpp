/*
 * Pairs a menu with a transparent sibling that takes the taps beside it. Awake creates the
 * sibling, OnEnable and hide switch it together with the menu, and a tap on it comes back to hide
 * through the stored reference.
 */
#include "ui/windows/menu_visibility_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"

void InvisibleBGCtrl::OnPointerClick(PointerEventData&) {
    if (MenuVisibilityCtrl* menu = _parentCtrl.Get()) menu->hide();
}

void MenuVisibilityCtrl::Awake() {
    _myGameObj = &GetGameObject();
    GameObject* parent = _myGameObj->Parent();
    // Created last among the siblings, then moved to the menu's index: a menu at 2 is pushed to 3
    // and the background takes 2.
    UiNode background(GameObject::Create("InvisibleBG", parent));
    background.Object()->AddComponent<RectTransform>();
    background.Object()->AddComponent<UiImage>()->SetColor(glm::vec4(1, 1, 1, 0));
    background.Stretch();
    background.Object()->AddComponent<InvisibleBGCtrl>()->setParentCtrl(this);
    // Just behind the menu, so that the menu itself still takes its own taps.
    if (parent) background.Object()->transform.SetSiblingIndex(_myGameObj->transform.GetSiblingIndex());
    _invisibleBG = background.Object();
}

// After the template has set its fields.
void MenuVisibilityCtrl::Start() {
    if (!shouldStartVisible) hide();
}

void MenuVisibilityCtrl::OnEnable() {
    if (GameObject* background = _invisibleBG.Get()) background->SetActive(true);
}

void MenuVisibilityCtrl::hide() {
    _myGameObj->SetActive(false);
    // Being a sibling and not a child, the background does not go inactive with the menu; left
    // active, it would keep taking taps.
    if (GameObject* background = _invisibleBG.Get()) background->SetActive(false);
}
