// RegistryHooks: what the property registry asks of the creator's controller and canvases when it
// wires the panels. The creator controller implements it; with none installed these calls do
// nothing (tests of the registry alone).
#pragma once

#include <string_view>

class RegistryHooks {
public:
    // The background preset cell was clicked: apply the preset's colours to the venue.
    virtual void RefreshBackgroundColorsPreset() = 0;
    // The registry was rebuilt: the forest and object pickers read their slot entries again.
    virtual void RefreshItemPickers() = 0;
    // An element panel now shows element `index`: its colour cell `cell` shows that element.
    virtual void RefreshElementColor(std::string_view cell, int index) = 0;

protected:
    ~RegistryHooks() = default;
};
