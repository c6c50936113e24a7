/*
 * Turns a stored setting into the words of its row. SetTextFunction reads the value from
 * GlobalVariables, writes switches directly and sends the rest through SetTextSpecial to TextFor,
 * which can also be called without a component. TextFor returns nothing for a value it has no
 * words for, and the label then keeps its previous text.
 */
#include "ui/widgets/switch_text.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/settings.h"

#include <exception>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace {

using T = SettingsType;

// Types listed here show ON or OFF and never reach the switch statement in TextFor; a new on/off
// setting has to be added here, or it is shown as a number.
bool IsSwitch(T type) {
    for (T s :
         {T::MUSIC_ON, T::SFX_ON, T::HINTS_ON, T::VIBRATIONS_ON, T::DARK_MODE, T::GRAPHICS_AUTO_ADJUST, T::FPS_SHOW,
          T::CROWD_SOUND, T::V_SYNC, T::PLAYER_TRAILS, T::TERRAIN_3D, T::CLOCK_UTC, T::BACKGROUND_2D})
        if (s == type) return true;
    return false;
}

// Words by value 0, 1, 2, ...
std::optional<std::string> Pick(int value, std::initializer_list<std::string_view> words) {
    // Checks both ends: with three words the values 0 to 2 pass, while -1 and 3 give nothing.
    if (value < 0 || value >= static_cast<int>(words.size())) return std::nullopt;
    return std::string(*(words.begin() + value));
}

}  // namespace

std::optional<std::string> SwitchText::TextFor(SettingsType type, int value) {
    // Only 1 reads as ON; every other stored value reads as OFF.
    if (IsSwitch(type)) return value == 1 ? "ON" : "OFF";
    switch (type) {
    case T::BACKGROUND_QUALITY: return Pick(value, {"OFF", "LOW", "HIGH"});
    // Positive values get a sign: 2 gives "+2", 0 gives "0" and -2 gives "-2".
    case T::CAMERA_PIXELATION: return value > 0 ? '+' + std::to_string(value) : std::to_string(value);
    case T::RENDER_MODE: return Pick(value, {"2D", "3D", "3D+"});
    case T::SCREEN_ORIENTATION: return Pick(value, {"PORT.", "LAND.", "AUTO"});
    case T::CPU_DIFFICULTY: return Pick(value, {"BEGINNER\n(x0.1)", "EASY\n(x0.5)", "NORMAL\n(x1.0)"});
    case T::SEASON_TYPE: return Pick(value, {"WINTER", "SPRING", "SUMMER", "AUTUMN"});
    case T::FPS_LOCK: return std::to_string(Settings::GetFps(value));
    case T::SHADOWS_QUALITY: return Pick(value, {"OFF", "LOW", "MED", "HIGH", "ULTRA"});
    case T::MODELS_QUALITY:
    case T::MODELS_UNUSED_QUALITY: return Pick(value, {"V. LOW", "LOW", "MED", "HIGH", "V. HIGH", "ULTRA"});
    // The stored value counts from zero, so 0 is shown as "1" and 3 as "4".
    case T::SHADOWS_CASCADES: return std::to_string(value + 1);
    case T::QUALITY_LEVEL: return Pick(value, {"LOW", "MED", "HIGH"});
    case T::RESOLUTION_SCALING: return Pick(value, {"100%", "50%", "25%"});
    case T::MODELS_TO_LOAD_QUANTITY: return Pick(value, {"1 HILL", "MAX 3 HILLS", "MAX 5 HILLS", "FULL COMPLEX"});
    case T::FOREST_COUNT_MAX: return std::to_string(Settings::GetForestCountMax(value));
    case T::FREEOBJECTS_COUNT_MAX: return std::to_string(Settings::GetFreeeObjectsCountMax(value));
    case T::RENDER_DISTANCE:
    case T::FOG_DISTANCE: {
        // The stored value is an index that Settings turns into a distance. Up to 100 it is a
        // percentage, and 999 stands for no limit, which for fog reads as "OFF". Other distances
        // give no text.
        const int d = Settings::GetRenderDist(value);
        if (d <= 100) return std::to_string(d) + "%";
        if (d == 999) return type == T::RENDER_DISTANCE ? "UNLIMITED" : "OFF";
        return std::nullopt;
    }
    case T::COMBO_ENV: return "PRESET " + std::to_string(Settings::GetComboEnv(value) + 1);
    case T::COMBO_GRA: {
        auto word = Pick(value, {"MOBILE: LOWEST", "MOBILE: LOW", "MOBILE: MED", "MOBILE: HIGH", "MOBILE: ULTRA",
                                 "PC: MED", "PC: ULTRA"});
        // Unlike the other word lists, this one has a fallback, so an unknown preset replaces the
        // old text.
        return word ? word : "???";
    }
    case T::LANGUAGE: return Pick(value, {"ENGLISH", "POLISH (0.1 %)"});
    case T::SHADOWS_TYPE: return Pick(value, {"ONLY PLAYER", "ALL"});
    case T::TRANSPARENCIES_LIMIT: {
        const int t = Settings::GetTrans(value);
        return t == 0 ? "0" : t == 999 ? "UNLIMITED" : std::to_string(t);
    }
    case T::DISTANCE_ROUNDING: return Pick(value, {"0.00: (98.67 m)", "~0.1: (98.6 m)", "~0.5: (98.5 m)"});
    default: return std::to_string(value);
    }
}

void SwitchText::Show(const std::string& text) {
    if (Text* label = GetGameObject().GetComponentInChildren<Text>(true)) label->SetText(text);
}

void SwitchText::SetType(SettingsType _type) {
    type = _type;
    SetTextFunction();
}

void SwitchText::SetTextFunction(std::optional<SettingsType> _type) {
    // A type passed in is kept, so later refreshes without an argument use it too.
    if (_type) type = *_type;
    const int value = GlobalVariables::GetSettings(type);
    if (IsSwitch(type))
        Show(value == 1 ? "ON" : "OFF");
    else
        SetTextSpecial(value);
}

void SwitchText::SetTextSpecial(int value) {
    if (const auto text = TextFor(type, value)) Show(*text);
    // The difficulty words take two lines, such as "EASY" above "(x0.5)", and get a fixed font
    // size. It is not set back if the component later changes to another type.
    if (type == T::CPU_DIFFICULTY)
        if (Text* label = GetGameObject().GetComponentInChildren<Text>(true)) label->fontSize = 38;
}

void SwitchText::SwitchTextFunction() {
    // A failed refresh is logged and not passed on, so the button below is still enabled again.
    try {
        SetTextFunction();
    } catch (const std::exception& e) {
        Log::Error(std::string("SWITCH TEXT: ") + e.what());
    }
    if (Button* button = GetComponent<Button>()) button->SetInteractable(true);
}
