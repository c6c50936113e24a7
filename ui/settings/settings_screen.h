// SettingsScreen: the component of the settings scene. When it wakes there it builds the screen's
// rows from the three row templates into the containers of the general, advanced and hidden
// sections, in the order of SettingsRows, and then applies the theme. Every press stores its value
// at once; a switch runs its on or off action, a stepper steps within its range (wrapping where
// the row says so), and the presets rewrite the rows they drive.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/settings/settings.h"
#include "foundation/settings/settings_type.h"

#include <array>
#include <functional>
#include <string>

class GameObject;
struct SettingsRow;

class SettingsScreen : public Component {
public:
    using Action = std::function<void()>;
    static constexpr const char* SteppersTemplate = "Prefabs/Settings/SettingsGeneric";
    static constexpr const char* SwitchesTemplate = "Prefabs/Settings/SettingsGenericSwitch";
    static constexpr const char* SeparatorsTemplate = "Prefabs/Settings/SettingsSeparator";
    static constexpr const char* SwitchAnim = "SwitchAnim";
    // The distance between two rows of a section, in canvas units.
    static constexpr float RowPitch = 150;

    Ref<GameObject> settings_parent, settings_parent_adv, settings_parent_h;
    // Where the first row of a section sits, below the container's top.
    int initial_position = -24;
    int index = 0, indexa = 0, indexh = 0;

    void Awake() override;

    // The toggle of a switch row: 1 becomes 0 and runs actOff, anything else becomes 1 and runs
    // actOn; a failing action is ignored, the value is already stored.
    static void SwitchOnOff(SettingsType _type, const std::string& SwitchName, const Action& actOn,
                            const Action& actOff);
    // The value a stepper stores: one up or down, wrapped when the row wraps, then kept in range.
    static int Stepped(int value, bool IsUp, int min, int max, bool overlap);
    // Every value label of the open screen shows its stored value again.
    static void RefreshLabels();

private:
    void SetListeners();
    void AddListenerOnOff(const SettingsRow& row);
    void AddListener(const SettingsRow& row);
    void AddSeparator(const SettingsRow& row);
    // The account's buttons below the hidden section's rows.
    void AddAccountButtons();
    void ModifyTransform(GameObject& row, Settings::Type t);
    // The row made from its template, named and titled, in its place in its section.
    GameObject* MakeRow(const char* templatePath, const SettingsRow& row);
    GameObject* Container(Settings::Type t) const;
};
