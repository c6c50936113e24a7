/*
 * Binds table entries to screen rows by index and funnels reads and writes of their fields through
 * SetProperities, which looks the field up in the loaded profile on each call. A button press goes
 * through Turn, which steps the field, relabels the row and, for the preset selector, copies a
 * whole preset into the entries after it. A slider goes through OnSliderValueChanged, which writes
 * the value directly without touching camera or pose. Constructor must run before the lookups by
 * name can return a row or its lock badge.
 */
#include "profile/editors/player_profile_property_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "jumper/model/animation_control.h"
#include "presentation/cameras/switch_render_camera.h"
#include "presentation/sound/jukebox.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Ties go to the even hundredth, as the default rounding mode rounds.
float Hundredth(float value) { return std::nearbyint(value * 100) / 100; }

// Gives the fewest digits that read back as the same float, so 3 shows as "3" and 0.46 as "0.46".
std::string ShortestText(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

Text* LabelOf(GameObject* object) { return object ? object->GetComponent<Text>() : nullptr; }

// Accepts a null parent, so lookups can be chained through a missing row or label and simply end
// in null.
GameObject* Child(GameObject* object, size_t index) {
    if (!object || object->transform.Children().size() <= index) return nullptr;
    return &object->transform.Children()[index]->Owner();
}

}  // namespace

// The count is taken from the member because the parameter has already been moved from; this
// relies on PropertiesDict being declared before propertiesCount.
PlayerProfilePropertyManager::PlayerProfilePropertyManager(Table table, Presets presets)
    : PropertiesDict(std::move(table)),
      stylePresets(std::move(presets)),
      propertiesCount(static_cast<int>(PropertiesDict.size())) {}

// Call it once for a set of rows, since each run adds listeners to their buttons or sliders again.
void PlayerProfilePropertyManager::Constructor(GameObject& parent, bool sliderForm) {
    SKIN = GameObject::Find("Skin");
    if (GameObject* camera = GameObject::Find("RenderCamera")) SRC = camera->GetComponent<SwitchRenderCamera>();
    transforms.clear();
    sliderRows = sliderForm;
    for (int i = 0; i < propertiesCount; ++i) {
        GameObject* row = Child(&parent, static_cast<size_t>(i));
        // A missing row is stored too, so that index i keeps meaning table entry i. It is stored
        // before the row is bound because showing the first value already looks up the row's lock
        // badge here.
        transforms.emplace_back(row);
        if (!row) continue;
        const std::string& name = PropertiesDict[static_cast<size_t>(i)].first;
        if (sliderForm) {
            // The listener has to be in place before the slider is positioned, as it is what
            // labels the row.
            AddListenerSlider(*row, name);
            RefreshSliderPosition(*row, name);
        } else {
            AddListener(*row, name);
        }
    }
}

const PlayerProfileProperty* PlayerProfilePropertyManager::Property(std::string_view name) const {
    const int index = GetIndexOfKey(name);
    return index < 0 ? nullptr : &PropertiesDict[static_cast<size_t>(index)].second;
}

// With `change` false it only reads, or rounds `directValue` when `directly` is set, and writes
// nothing. With `directly` true it takes `directValue` and ignores `up`. An unknown name or an
// absent part record gives 0, which a caller can't tell from a stored 0.
float PlayerProfilePropertyManager::SetProperities(std::string_view name, bool up, bool change, bool directly,
                                                   float directValue) {
    const PlayerProfileProperty* property = Property(name);
    if (!property) return 0;
    const ProfileField field = ProfileFields::Find(ProfileLoaded::Get(), property->type, name);
    if (!field.Valid()) return 0;
    const PlayerProfileProperty& p = *property;
    float value = 0;
    bool write = change;
    if (!directly) {
        const float read = field.Read();
        if (!change) {
            // A plain read is rounded but not bounded, so a stored value outside the limits is
            // shown as it is until the next change.
            value = Hundredth(read);
        } else if (up) {
            value = read + p.changeStep;
            // Wrapping upwards lands on 0, not on min, so a wrapping row needs a min of 0. With
            // max 1, stepping from 1 gives 2 mod 2 = 0; without wrapping, 2 is cut back to 1.
            value = p.overlap ? std::fmod(value, p.max + 1) : std::clamp(value, p.min, p.max);
        } else {
            value = read - p.changeStep;
            if (!p.overlap)
                value = std::clamp(value, p.min, p.max);
            else if (value < p.min)
                value = p.max;
        }
    } else {
        value = change ? directValue : Hundredth(directValue);
    }
    if (write) {
        // Direct values are bounded here for the first time: 1.3 on a row from 0 to 1 becomes 1,
        // and 0.4567 becomes 0.46.
        value = Hundredth(std::clamp(value, p.min, p.max));
        field.Write(value);
    }
    // The badge is updated on reads as well, which is how it gets its first state when the row is
    // bound.
    if (p.block)
        TurnLock(name, value);
    else
        TurnLock(name, false, "");
    // Direct writes skip this, so applying a preset does not move the camera or re-pose the jumper
    // once for every field.
    if (change && !directly) RefreshAfterChange(p);
    return value;
}

void PlayerProfilePropertyManager::Turn(Text* label, std::string_view name, bool up) {
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    const float value = SetProperities(name, up, true, false, 0);
    RefreshText(label, name, value);
    if (name != PresetField) return;
    SetPreset(value);
    // The step above re-posed the jumper while the other fields still held their old values, so a
    // second refresh is needed after the preset has been copied.
    if (const PlayerProfileProperty* preset = Property(PresetField)) RefreshAfterChange(*preset);
}

// A number outside the preset list, or an editor without presets, changes nothing.
void PlayerProfilePropertyManager::SetPreset(float preset) {
    const int p = static_cast<int>(std::trunc(preset));
    if (p < 0 || p >= static_cast<int>(stylePresets.size())) return;
    const std::vector<int>& row = stylePresets[static_cast<size_t>(p)];
    // Element 0 goes to entry 1, element 1 to entry 2 and so on, stopping at the shorter of the
    // two lists. The order of the table is therefore part of the meaning of a preset: moving a row
    // without moving its column gives fields each other's values.
    for (size_t i = 0; i < row.size() && i + 1 < PropertiesDict.size(); ++i) {
        const std::string& name = PropertiesDict[i + 1].first;
        const float value = SetProperities(name, true, true, true, static_cast<float>(row[i]));
        RefreshText(LabelOf(GetTextTransform(name)), name, value);
    }
}

void PlayerProfilePropertyManager::RefreshText(Text* label, std::string_view name, float value) const {
    if (!label) return;
    const PlayerProfileProperty* property = Property(name);
    if (property && property->specialFormat) {
        const std::vector<std::string>& labels = *property->specialFormat;
        const int index = static_cast<int>(std::trunc(value));
        // An index without a label shows the text "NULL" instead of reading past the list.
        label->SetText(index < 0 || index >= static_cast<int>(labels.size()) ? "NULL"
                                                                             : labels[static_cast<size_t>(index)]);
        return;
    }
    label->SetText(ShortestText(value));
}

void PlayerProfilePropertyManager::OnSliderValueChanged(float value, Text* label, std::string_view name) {
    const float written = SetProperities(name, true, true, true, value);
    // The label shows the value after bounding and rounding. The product is rounded because it can
    // fall just below a whole number, where the cast alone would show one percent less.
    if (label) label->SetText(std::to_string(static_cast<int>(std::nearbyint(written * 100))) + "%");
}

void PlayerProfilePropertyManager::RefreshAfterChange(const PlayerProfileProperty& property) {
    if (SwitchRenderCamera* camera = SRC.Get()) camera->SwitchCamera(property.cameraType);
    if (GameObject* skin = SKIN.Get())
        if (auto* animation = skin->GetComponent<AnimationControl>()) animation->RefreshAnimationProperties(true);
}

// The badge marks a value above the owned level: with level 1, a value of 2 shows "STAB. LVL. 2"
// and a value of 1 shows no badge. It does not hold the value back, which SetProperities has
// written by then.
void PlayerProfilePropertyManager::TurnLock(std::string_view name, float value) {
    const int owned = PlayerProperties::GetPlayerLevel(Level::STABILITY);
    const bool locked = value > static_cast<float>(owned);
    TurnLock(name, locked, locked ? "STAB. LVL. " + std::to_string(static_cast<int>(value)) : "");
}

void PlayerProfilePropertyManager::TurnLock(std::string_view name, bool shown, const std::string& text) {
    GameObject* lock = GetLock(name);
    if (!lock) return;
    // Hiding is done by scaling the badge to zero, so it stays in place as child 1 of its row and
    // GetLock keeps finding it.
    lock->transform.SetLocalScale(glm::vec3(shown ? LockBadgeScale : 0));
    if (Text* label = lock->GetComponentInChildren<Text>(true)) label->SetText(text);
}

// Expects the label as child 0 of the row, with the plus button as the label's child 0 and the
// minus button as its child 1. A missing button is left unbound.
void PlayerProfilePropertyManager::AddListener(GameObject& row, const std::string& name) {
    GameObject* labelObject = Child(&row, 0);
    Text* label = LabelOf(labelObject);
    const auto bind = [this, label, name](GameObject* buttonObject, bool up) {
        Button* button = buttonObject ? buttonObject->GetComponent<Button>() : nullptr;
        // The name is copied into the listener, but the editor and the label are held as plain
        // pointers, so both must outlive the button's use of it.
        if (button) button->onClick.AddListener([this, label, name, up] { Turn(label, name, up); });
    };
    bind(Child(labelObject, 0), true);
    bind(Child(labelObject, 1), false);
    RefreshText(label, name, SetProperities(name, true, false, false, 0));
}

void PlayerProfilePropertyManager::AddListenerSlider(GameObject& row, const std::string& name) {
    GameObject* sliderObject = row.FindChild("Slider");
    Slider* slider = sliderObject ? sliderObject->GetComponent<Slider>() : nullptr;
    Text* label = LabelOf(row.FindChild("Value"));
    if (slider)
        slider->onValueChanged.AddListener(
            [this, label, name](float value) { OnSliderValueChanged(value, label, name); });
}

void PlayerProfilePropertyManager::RefreshSliderPosition(GameObject& row, std::string_view name) {
    GameObject* sliderObject = row.FindChild("Slider");
    Slider* slider = sliderObject ? sliderObject->GetComponent<Slider>() : nullptr;
    if (!slider) return;
    // Setting both ends first makes the last set move the slider, so the field is written and
    // labelled even when the slider already stood on its value.
    const float value = SetProperities(name, true, false, false, 0);
    // These calls write 1 and then 0 into the profile through the listener, so the value has to be
    // read before them; the last call puts it back.
    slider->SetValue(1);
    slider->SetValue(0);
    slider->SetValue(value);
}

// Compares names in table order and returns the first match, so a second entry with the same name
// would never be reached.
int PlayerProfilePropertyManager::GetIndexOfKey(std::string_view name) const {
    for (size_t i = 0; i < PropertiesDict.size(); ++i)
        if (PropertiesDict[i].first == name) return static_cast<int>(i);
    return -1;
}

std::string PlayerProfilePropertyManager::GetKeyOfIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(PropertiesDict.size())) return "";
    return PropertiesDict[static_cast<size_t>(index)].first;
}

GameObject* PlayerProfilePropertyManager::GetTransform(std::string_view name) const {
    const int index = GetIndexOfKey(name);
    // The row list is shorter than the table until Constructor has gone through all entries, hence
    // the second bound.
    return index < 0 || index >= static_cast<int>(transforms.size()) ? nullptr
                                                                     : transforms[static_cast<size_t>(index)].Get();
}

GameObject* PlayerProfilePropertyManager::GetTextTransform(std::string_view name) const {
    return Child(GetTransform(name), 0);
}

GameObject* PlayerProfilePropertyManager::GetLock(std::string_view name) const {
    return sliderRows ? nullptr : Child(GetTransform(name), 1);
}
