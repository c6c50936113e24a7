// PlayerTypeSwitcher: the "Type" button that turns a profile from a human player into a computer
// competitor and back. The player's own list always holds human players, so its profiles keep
// their type (the label is red there).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/player/misc_settings_properties.h"

class Text;

class PlayerTypeSwitcher : public Component {
public:
    void Start() override;
    void RefreshType();
    void SwitchType();
    static MiscSettingsProperties::PlayerTypeEnum GetPlayerType();

private:
    Ref<Text> label;
};
