/*
 * Carries presses, holds, typed text, reverts and random draws down one path: CallChangeMade gets
 * the number from NextValue, writes it through the registry and, on success, has RefeshButton read
 * the entry back into the cell. Both buttons of a cell share one PropertyValue: currentValue is
 * the base of the next step, defaultValue is what a revert returns to. AddListener has to run
 * first, because changes need the key, the property and VALUE. A rebuild is requested when the
 * pointer goes up and after typed or direct values, not by CallChangeMade itself.
 */
#include "creator/controls/button_advanced.h"

#include "creator/controls/named_values.h"
#include "creator/controls/typed_number.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/helpers/common_functions.h"
#include "foundation/helpers/even_rounding.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/helpers/number_pattern.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/theme_controller.h"
#include "ui/widgets/small_widgets.h"

#include <climits>
#include <cmath>
#include <type_traits>
#include <utility>
#include <variant>

namespace {

// The three index selectors only choose which element of a list the panel edits: nothing to rebuild.
bool SelectsAnElement(const PropertyKey& key) {
    return key.item == ItemType::SHAPE_SIDE_INDEX || key.item == ItemType::FENCE_INDEX ||
           key.item == ItemType::STAIRS_INDEX;
}

// Walks up through the parents and puts each name in front, so the log shows something like
// Panel/Cell/Value+ and the cell can be found in the scene.
std::string ScenePath(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* parent = object.Parent(); parent; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

void RunAll(const ButtonAdvanced::Actions& actions) {
    for (const auto& action : actions)
        if (action) action();
}

}  // namespace

ButtonAdvanced::ButtonAdvanced() {
    button_type = Mode::DOWN_UP;
    step_trigger_time = RepeatAfter;
    stepping = true;
    maximumStep = INT_MAX;
    // The lambda reads isUp when it is called, so the side that AddListener sets later is the one
    // that counts.
    onClick = [this](int) { CallChangeMade(isUp, NoValue, false); };
}

GameObject* ButtonAdvanced::Cell() const { return GetGameObject().Parent(); }

std::optional<float> ButtonAdvanced::ReadValue() const {
    // A missing entry gives no value, not 0, so that RefeshButton can log it and leave the cell
    // alone.
    if (!myKey || !HillCreatorVariablesStorage::Find(*myKey)) return std::nullopt;
    // A float as it is, the other numbers converted, a text read as a number; lists, records and
    // no value at all count as 0.
    return std::visit(
        [](const auto& value) -> float {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, float>) return value;
            if constexpr (std::is_same_v<V, int> || std::is_same_v<V, DataModel::Countries>)
                return static_cast<float>(value);
            if constexpr (std::is_same_v<V, std::string>) return TextToFloat(value).value_or(0.0f);
            return 0.0f;
        },
        HillCreatorVariablesStorage::GetValue(*myKey));
}

CreatorCellsLiveView* ButtonAdvanced::LiveView() const {
    return HCM ? HCM->GetComponent<CreatorCellsLiveView>() : nullptr;
}

void ButtonAdvanced::AddListener(PropertyKey key, bool _isUp, CreatorCellsController* _HCM, HCMP::HCMProperty _property,
                                 Actions additional_actions, Actions additional_actions_on_end_edit,
                                 Actions _onValueChangedMine) {
    myKey = key;
    isUp = _isUp;
    HCM = _HCM;
    property = std::move(_property);
    GetGameObject().SetName(isUp ? "Value+" : "Value-");
    GameObject* cell = Cell();
    if (cell && !cell->GetComponent<PropertyValue>()) cell->AddComponent<PropertyValue>();
    // The field belongs to the cell, so both buttons wire the same one. Removing the listeners
    // first leaves only the button wired last, and one edit is written once.
    if (InputField* field = cell ? cell->GetComponent<InputField>() : nullptr) {
        field->onEndEdit.RemoveAllListeners();
        field->onEndEdit.AddListener([self = Ref<ButtonAdvanced>(this)](const std::string& text) {
            if (ButtonAdvanced* control = self.Get()) control->OnEndEdit(text);
        });
        for (auto& action : additional_actions_on_end_edit)
            field->onEndEdit.AddListener([action = std::move(action)](const std::string&) {
                if (action) action();
            });
    }
    onValueChangedMine = std::move(_onValueChangedMine);
    VALUE = cell ? cell->GetComponent<PropertyValue>() : nullptr;
    // The step is not among these actions: it hangs on this control's own onClick, set in the
    // constructor.
    if (Button* button = GetComponent<Button>()) {
        button->onClick.RemoveAllListeners();
        for (auto& action : additional_actions) button->onClick.AddListener(std::move(action));
    }
    // The refresh loads currentValue from the registry, so it has to come before defaultValue is
    // copied from it.
    RefeshButton();
    if (VALUE) VALUE->defaultValue = VALUE->currentValue;
}

// Needs property and VALUE, which CallChangeMade checks. A directValue of NaN (NoValue) means that
// none was given, and currentValue is used instead.
float ButtonAdvanced::NextValue(bool _isUp, float directValue, bool randomize_it) const {
    const HCMP::HCMProperty& p = *property;
    const bool direct = !std::isnan(directValue);
    float v = direct ? directValue : VALUE->currentValue;
    // Halves go to the even neighbour: 2.5 typed into a whole-number cell becomes 2, and 3.5
    // becomes 4.
    if (p.isInt) v = RoundHalfToEven(v);
    // A random draw is the value itself: stepping it on would keep the bottom of the range (or,
    // wrapping, the top) from ever coming out.
    if (!direct && !randomize_it) {
        const float s = p.changeStep * static_cast<float>(stepMult);
        if (_isUp) {
            v += s;
            // With max 5 and a step of 1, 5 goes to 6 and fmod(6, 6) gives 0; the clamp below then
            // lifts it to min if min is higher. The max + 1 fits ranges of whole numbers that
            // start at 0.
            if (p.overlap) v = std::fmod(v, p.max + 1);
        } else if (v - s < p.min && p.overlap) {
            // Going down past min lands on max whatever the size of the step; without overlap the
            // clamp below stops the value at min.
            v = p.max;
        } else {
            v -= s;
        }
    }
    // fmax before fmin, so that a value that is no number ends at the bottom of the range.
    v = std::fmin(std::fmax(v, p.min), p.max);
    return RoundHalfToEven(v, 2);
}

bool ButtonAdvanced::CallChangeMade(bool _isUp, float directValue, bool randomize_it) {
    if (!myKey || !property || !VALUE) return false;
    Highlight();
    if (randomize_it) VALUE->currentValue = CommonFunctions::RandomRange(property->min, property->max);
    // For a random draw, currentValue already holds the drawn number, which NextValue only rounds
    // and clamps.
    const float v = NextValue(_isUp, directValue, randomize_it);
    // A change the registry refused, or holds until the player confirms it, ends here; the cell
    // keeps showing what the property holds.
    const ChangeOutcome outcome = HillCreatorVariablesStorage::ChangeVariable(*myKey, v);
    if (outcome != ChangeOutcome::CHANGED) {
        if (outcome != ChangeOutcome::CONFIRMATION_ASKED)
            Log::Error(
                std::string(outcome == ChangeOutcome::MISSING_KEY ? "NO REGISTRY ENTRY " : "PROPERTY NOT CHANGED ") +
                ScenePath(GetGameObject()) + " EXC: " + ToString(*myKey));
        return false;
    }
    // The refresh comes after the actions, so the cell shows the entry as they leave it.
    RunAll(onValueChangedMine);
    RefeshButton();
    return true;
}

std::string ButtonAdvanced::DisplayText(float value) const {
    if (!property || !myKey) return {};
    if (property->isSpecialType) return NamedValues::Name(*myKey, *property, value);
    return NumberPattern::Format(value, property->valueFormat);
}

void ButtonAdvanced::RefeshButton() {
    if (!myKey || !property) return;
    const std::optional<float> value = ReadValue();
    if (!value) {
        Log::Error("EXCEPTION CATHCED: no registry entry " + ScenePath(GetGameObject()) + " EXC: " + ToString(*myKey));
        return;
    }
    if (VALUE) VALUE->currentValue = *value;
    const std::string text = DisplayText(*value);
    GameObject* cell = Cell();
    if (Text* label = cell ? cell->GetComponent<Text>() : nullptr) label->SetText(text);
    if (InputField* field = cell ? cell->GetComponent<InputField>() : nullptr) field->SetTextWithoutNotify(text);
    // AddListener refreshes too, so the dependent cells match the stored value from the start and
    // not only after a change.
    if (property->block && HCM) HCM->TriggerBlock(*myKey, *value);
}

void ButtonAdvanced::OnEndEdit(const std::string& text) {
    if (!myKey || !property || !VALUE) return;
    // Leaving a cell without typing changes nothing: its text is the value rounded for showing
    // (or a name such as "<10", whose digits would read as another value).
    if (const std::optional<float> shown = ReadValue(); shown && text == DisplayText(*shown)) return;
    std::optional<float> typed = TypedNumber::Read(text);
    // Unreadable text falls back to the current value and still takes the write path, whose
    // refresh after a successful write replaces the wrong text in the field.
    if (!typed) {
        Log::Warning("WRONG INPUT IN IFIELD");
        typed = VALUE->currentValue;
    }
    SetFieldValue(*typed);
}

// The value has to be a number: NaN equals NoValue here and would step the property up. The true
// passed for _isUp has no effect on a direct value. Camera and rebuild are requested even when the
// write was refused.
void ButtonAdvanced::SetFieldValue(float value) {
    CallChangeMade(true, value, false);
    ShowInLiveView();
    RequestRebuild();
}

// Unlike SetFieldValue, this neither turns the camera nor requests a rebuild.
void ButtonAdvanced::Randomize() { CallChangeMade(true, NoValue, true); }

void ButtonAdvanced::OnPointerDown(PointerEventData& data) {
    revertible = true;
    if (HCM) HCM->AmITouchingAButton(true);
    // Stored before the base class handles the press, so that a step made there can still be taken
    // back.
    if (VALUE) VALUE->defaultValue = VALUE->currentValue;
    ButtonExtended::OnPointerDown(data);
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    ShowInLiveView();
}

void ButtonAdvanced::OnRepeatStart() {
    if (HCM) HCM->StopScroll();
}

void ButtonAdvanced::OnPointerUp(PointerEventData& data) {
    if (HCM) HCM->StartScroll();
    // Read before the base call, which may change it.
    const bool wasRepeating = clicked;
    ButtonExtended::OnPointerUp(data);
    // After a short tap the touch stays open for another 0.15 s, in which a scroll can still
    // revert the step. A repeat had already stopped the scrolling, so its touch ends at once.
    if (wasRepeating)
        NotTouchingPass();
    else
        Invoke("NotTouchingPass", TouchEndsAfter, [this] { NotTouchingPass(); });
    RequestRebuild();
}

void ButtonAdvanced::RevertDefaultValue() {
    if (!revertible || !VALUE) return;
    // Cleared first, so one press is reverted at most once: 10 stepped to 11 goes back to 10, and
    // a second call does nothing until the next press.
    revertible = false;
    if (VALUE->currentValue != VALUE->defaultValue) CallChangeMade(true, VALUE->defaultValue, false);
}

void ButtonAdvanced::NotTouchingPass() {
    revertible = false;
    if (HCM) HCM->AmITouchingAButton(false);
    // The value reached becomes the new base; from here on this press can no longer be reverted.
    if (VALUE) VALUE->defaultValue = VALUE->currentValue;
}

void ButtonAdvanced::Highlight() {
    GameObject* cell = Cell();
    UiImage* background = cell ? cell->GetComponent<UiImage>() : nullptr;
    if (!background) return;
    background->SetColor(ColorsLibrary::FromPacked(ColorsLibrary::salmon));
    // Without this, the timer of an earlier change would end the new highlight too soon.
    StopCoroutine(reset_color);
    reset_color = StartCoroutine(ResetColor());
}

Routine ButtonAdvanced::ResetColor() {
    // The cell and the theme colour are looked up after the wait, so a background that has gone is
    // skipped and a theme changed meanwhile is respected.
    co_await WaitForSecondsRealtime(HighlightSeconds);
    GameObject* cell = Cell();
    if (UiImage* background = cell ? cell->GetComponent<UiImage>() : nullptr)
        background->SetColor(ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor()));
}

void ButtonAdvanced::ShowInLiveView() {
    if (CreatorCellsLiveView* live = LiveView(); live && property && myKey) live->ChangeCamera(*property, *myKey);
}

void ButtonAdvanced::RequestRebuild() {
    if (!myKey || SelectsAnElement(*myKey)) return;
    if (CreatorCellsLiveView* live = LiveView()) live->CallChangeMade();
}
