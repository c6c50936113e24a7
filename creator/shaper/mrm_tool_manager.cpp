/*
 * Turns button presses and typed text into the brush's shared step and radius. Each change,
 * whether pressed, typed or loaded at the start, ends in ClampShowStore, so the variable, the
 * field and the stored setting agree. Start wires a row before it loads that row's value, because
 * the wiring finds the field the value is shown in.
 */
#include "creator/shaper/mrm_tool_manager.h"

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "foundation/helpers/number_pattern.h"
#include "presentation/sound/jukebox.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

float ClampShowStore(float value, float low, float high, Ref<InputField>& field, const char* key) {
    // Typing 50 as the step stores 10 and shows it in the field. A missing field does not stop the
    // value from being stored.
    const float clamped = std::clamp(value, low, high);
    if (InputField* shown = field.Get()) shown->SetTextWithoutNotify(MRMToolManager::Shown(clamped));
    Store::Current().SetFloat(key, clamped);
    return clamped;
}

Button* ButtonNamed(GameObject& holder, std::string_view name) {
    GameObject* object = holder.FindChild(name);
    return object ? object->GetComponent<Button>() : nullptr;
}

}  // namespace

void MRMToolManager::Val(float value) { val = ClampShowStore(value, ValueMin, ValueMax, valIFtxt, ValueKey); }

void MRMToolManager::Rad(float value) { rad = ClampShowStore(value, RadiusMin, RadiusMax, radIFtxt, RadiusKey); }

float MRMToolManager::ConvertStrToFloat(std::string_view str) {
    const auto first = str.find_first_not_of(' ');
    if (first == std::string_view::npos) return 0;
    str.remove_prefix(first);
    str = str.substr(0, str.find_last_not_of(' ') + 1);
    // from_chars accepts no leading plus, which Shown writes for positive values, so it is removed
    // here.
    if (!str.empty() && str.front() == '+') str.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), value);
    // The whole text must be a number: " +2.5 " gives 2.5, but "2.5m" gives 0. RESET, the text
    // shown for 0, also reads back as 0.
    if (error != std::errc() || end != str.data() + str.size()) return 0;
    return value;
}

std::string MRMToolManager::Shown(float value) { return NumberPattern::Format(value, DisplayPattern); }

void MRMToolManager::WireRow(GameObject& row, float plus, float minus, void (*set)(float), float (*get)(),
                             Ref<InputField>& field) {
    if (row.transform.ChildCount() > 0) {
        GameObject& buttons = row.transform.GetChild(0)->Owner();
        if (Button* up = ButtonNamed(buttons, "Value+"))
            up->onClick.AddListener([set, get, plus] {
                set(get() + plus);
                Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
            });
        if (Button* down = ButtonNamed(buttons, "Value-"))
            down->onClick.AddListener([set, get, minus] {
                set(get() - minus);
                Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
            });
    }
    // The listeners fetch the current value through get at each press, so they also build on
    // values typed here.
    field = row.GetComponentInChildren<InputField>(true);
    if (InputField* text = field.Get())
        text->onEndEdit.AddListener([set](const std::string& typed) { set(ConvertStrToFloat(typed)); });
}

void MRMToolManager::Start() {
    Transform& panel = GetTransform();
    // Val is overloaded; the parameter types of WireRow pick the setter for the first one and the
    // getter for the second.
    if (panel.ChildCount() > 0) WireRow(panel.GetChild(0)->Owner(), 0.1f, 0.1f, &Val, &Val, valIFtxt);
    Val(Store::Current().GetFloat(ValueKey));
    // Lowering the radius takes two metres a press, raising it one.
    if (panel.ChildCount() > 1) WireRow(panel.GetChild(1)->Owner(), 1.0f, 2.0f, &Rad, &Rad, radIFtxt);
    // Clamping applies on loading too, so a stored radius below 1 comes up as 1.
    Rad(Store::Current().GetFloat(RadiusKey));
}

void MRMToolManager::Reset() {
    // The stored settings are left alone, so the next Start brings the player's values back.
    val = Unstarted;
    rad = Unstarted;
    valIFtxt = nullptr;
    radIFtxt = nullptr;
}
