// PassClickToThisObject: a button that forwards its click to the buttons of other objects, in the
// order listed and skipping inactive ones (one tap target over several controls).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"

#include <vector>

class GameObject;

class PassClickToThisObject : public Component, public PointerClickHandler {
public:
    static constexpr const char* SceneRefusal = "CANNOT PASS CLICK - SCENE";

    std::vector<Ref<GameObject>> objs;

    void OnPointerClick(PointerEventData&) override;
};
