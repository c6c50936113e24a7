// What the property cells ask of the creator beyond the registry, found on the creator's scene
// object "HillCreator": the controller that steers the lists, blocking rules and colours, and the
// live view that follows and rebuilds the edited part. The creator controller and the live view
// implement them; a cell whose part is missing skips what that part would do.
#pragma once

#include "creator/controls/color_picker_type.h"
#include "creator/properties/hcmp.h"
#include "creator/registry/property_key.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <glm/vec4.hpp>

// The creator's scene object, which carries the registry, the controller and the live view.
inline constexpr const char* HillCreatorObjectName = "HillCreator";

// A component (or face) of the creator's scene object; null while the object or the part is missing.
template <typename Face>
Face* CreatorFace() {
    GameObject* creator = GameObject::Find(HillCreatorObjectName, true);
    return creator ? creator->GetComponent<Face>() : nullptr;
}

class CreatorCellsController : public Component {
public:
    // A cell is pressed (true) or was let go a moment ago (false); the lists hold their values.
    virtual void AmITouchingAButton(bool touching) = 0;
    // Every list stops moving and scrolling while a button repeats, and scrolls again after.
    virtual void StopScroll() = 0;
    virtual void StartScroll() = 0;
    // A press that turned into a scroll asks every control to undo it.
    virtual void RevertPropertiesValues() = 0;
    // Shows or hides the cells that depend on this value.
    virtual void TriggerBlock(const PropertyKey& key, float value) = 0;
    // Opaque black while no venue is open.
    virtual glm::vec4 GetColor(ColorPickerType type, int index) const = 0;
    virtual void SetColor(ColorPickerType type, int index, glm::vec4 color, bool and_save) = 0;
};

class CreatorCellsLiveView : public Component {
public:
    // Turns the live view's camera to the part this property shapes.
    virtual void ChangeCamera(const HCMP::HCMProperty& property, const PropertyKey& key) = 0;
    // Rebuilds the venue a moment later; later requests move the rebuild on.
    virtual void CallChangeMade() = 0;
    virtual void CancelCallChangeMade() = 0;
};
