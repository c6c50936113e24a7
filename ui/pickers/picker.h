// Picker and clickUI: the older check picker of the hill grid, which keeps no state of its own,
// and its click receiver, which only reports the click (and on the season configuration screen
// passes it to the picker).
#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

class Picker : public Component {
public:
    enum class PickType { HILL = 0, FUNCTION = 1 };

    PickType type = PickType::HILL;
    bool checkd = false;

    void Start() override { type = PickType::FUNCTION; }
    bool isChecked() const { return checkd; }
    // True when every picker of the scene is a function picker or on.
    static bool AreAllSelected();
    void Check() {}
    void Select(bool) {}
    void SelectAllFunc(bool) {}
    void XD() {}
};

class clickUI : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEventData& data) override;
};
