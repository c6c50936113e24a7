// SwitchText: the value label of one settings row: "ON"/"OFF" for the switches, the words or
// numbers of the value tables for the rest. The settings screen refreshes it after a change.
#pragma once

#include "engine/core/component.h"
#include "foundation/settings/settings_type.h"

#include <optional>
#include <string>

class SwitchText : public Component {
public:
    SettingsType type = SettingsType::MUSIC_ON;

    void SetType(SettingsType _type);
    void SetTextFunction(std::optional<SettingsType> _type = std::nullopt);
    // Refreshes and lets the row's button be pressed again.
    void SwitchTextFunction();
    void SetTextSpecial(int value);

    // The row's text for a stored value; nothing when the value is outside the row's list.
    static std::optional<std::string> TextFor(SettingsType type, int value);

private:
    void Show(const std::string& text);
};
