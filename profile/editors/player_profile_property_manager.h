// PlayerProfilePropertyManager: the one editor of a profile's numeric fields, driven by an ordered
// table of field names. In button form each row steps its field with a plus and a minus button; in
// slider form a slider sets it directly. Every change lands at once in the current profile and,
// for a stepped field, turns the preview camera to the part and re-poses the preview jumper.
#pragma once

#include "engine/core/object.h"
#include "profile/editors/player_profile_property.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class GameObject;
class SwitchRenderCamera;
class Text;

class PlayerProfilePropertyManager {
public:
    using Table = std::vector<std::pair<std::string, PlayerProfileProperty>>;
    // Element i of a row is the value of table entry i + 1; entry 0 is the preset selector.
    using Presets = std::vector<std::vector<int>>;

    static constexpr const char* PresetField = "param_preset";
    static constexpr float LockBadgeScale = 0.75f;

    PlayerProfilePropertyManager(Table PropertiesDict, Presets stylePresets);

    // Binds row i (child i of `parent`) to table entry i and shows the current values.
    void Constructor(GameObject& parent, bool sliderForm);
    // Reads, steps, bounds, writes and locks one field; returns its value.
    float SetProperities(std::string_view name, bool up, bool change, bool directly, float directValue);
    void Turn(Text* label, std::string_view name, bool up);
    void SetPreset(float preset);
    void RefreshText(Text* label, std::string_view name, float value) const;
    void OnSliderValueChanged(float value, Text* label, std::string_view name);
    void RefreshAfterChange(const PlayerProfileProperty& property);
    void TurnLock(std::string_view name, float value);
    void TurnLock(std::string_view name, bool shown, const std::string& text);
    void AddListener(GameObject& row, const std::string& name);
    void AddListenerSlider(GameObject& row, const std::string& name);
    void RefreshSliderPosition(GameObject& row, std::string_view name);

    int GetIndexOfKey(std::string_view name) const;
    std::string GetKeyOfIndex(int index) const;
    GameObject* GetTransform(std::string_view name) const;
    GameObject* GetTextTransform(std::string_view name) const;
    // Row child 1 of a button row; none in slider form.
    GameObject* GetLock(std::string_view name) const;

    Table PropertiesDict;
    Presets stylePresets;
    std::vector<Ref<GameObject>> transforms;
    Ref<SwitchRenderCamera> SRC;
    Ref<GameObject> SKIN;
    int propertiesCount = 0;

private:
    // Slider rows have no lock badge.
    bool sliderRows = false;

    const PlayerProfileProperty* Property(std::string_view name) const;
};
