// MenuVisibilityCtrl: a menu that closes when the player taps beside it. It puts an invisible
// full-size background (InvisibleBGCtrl) just behind itself that hides the menu when tapped.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"

class GameObject;
class MenuVisibilityCtrl;

class InvisibleBGCtrl : public Component, public PointerClickHandler {
public:
    Ref<MenuVisibilityCtrl> _parentCtrl;

    void setParentCtrl(MenuVisibilityCtrl* ctrl) { _parentCtrl = ctrl; }
    void OnPointerClick(PointerEventData& data) override;
};

class MenuVisibilityCtrl : public Component {
public:
    bool shouldStartVisible = false;
    GameObject* _myGameObj = nullptr;
    Ref<GameObject> _invisibleBG;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void hide();
};
