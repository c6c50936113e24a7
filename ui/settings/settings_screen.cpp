/*
 * Builds the rows of the settings scene and handles their presses. Awake runs SetListeners, which
 * finds the three section containers, sends each table row to the method for its kind and finally
 * sets the containers' heights. MakeRow instantiates a template and ModifyTransform gives it the
 * next slot, counted per section in index, indexa and indexh. A press stores the value through
 * GlobalVariables before any effect runs, so effects and labels read the new one.
 */
#include "ui/settings/settings_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/theme_controller.h"
#include "ui/settings/settings_effects.h"
#include "ui/settings/settings_paint.h"
#include "ui/settings/settings_rows.h"
#include "ui/settings/settings_templates.h"
#include "ui/widgets/switch_text.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace {

// Finds a row's control by position: BuildStepper and BuildSwitch add it before the title, and
// must keep doing so.
GameObject* FirstChild(GameObject& row) {
    const auto& children = row.transform.Children();
    return children.empty() ? nullptr : &children.front()->Owner();
}

void SetTitle(GameObject& row, const std::string& title) {
    GameObject* label = row.FindChild("Text");
    if (Text* text = label ? label->GetComponent<Text>() : nullptr) text->SetText(title);
}

// Rows without an extra carry an empty action; calling it would throw std::bad_function_call and
// log an error at every press. Only exceptions derived from std::exception are held back here.
void RunIgnoringFailure(const SettingsScreen::Action& action) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        Log::Error(std::string("SETTINGS ACTION: ") + e.what());
    }
}

// A switch is lit while its setting is on; its pictures follow the stored value.
void PaintSwitch(GameObject& toggle) {
    for (SettingsPaint* part : toggle.GetComponentsInChildren<SettingsPaint>(true)) part->Paint();
}

}  // namespace

void SettingsScreen::Awake() {
    if (GlobalVariables::GetActiveSceneBuildIndex() != ScenesNumeration::SettingsScene) return;
    SetListeners();
    ThemeController::SwitchTheme();
    SettingsPaint::RepaintAll();
}

GameObject* SettingsScreen::Container(Settings::Type t) const {
    switch (t) {
    case Settings::Type::GENERAL: return settings_parent.Get();
    case Settings::Type::ADVANCED: return settings_parent_adv.Get();
    default: return settings_parent_h.Get();
    }
}

void SettingsScreen::SetListeners() {
    GameObject* canvas = GameObject::Find(SettingsTemplates::CanvasName);
    if (!canvas) return;
    Ref<GameObject>* parents[] = {&settings_parent, &settings_parent_adv, &settings_parent_h};
    for (int section = 0; section < 3; ++section) {
        GameObject* page = canvas->FindChild(SettingsTemplates::SectionPath(section));
        // ScrollName occurs twice in the path because the scroll view and its content bear the
        // same name. If a page is not found its container stays null, and the loop below skips
        // that section's rows.
        GameObject* scroll = page ? page->FindChild(SettingsTemplates::ScrollName) : nullptr;
        *parents[section] =
            scroll ? scroll->FindChild(std::string("Viewport/") + SettingsTemplates::ScrollName) : nullptr;
    }
    // Each counter is the next free slot of its section and, once the rows are built, its row
    // count for the height below. Every row must therefore pass through ModifyTransform exactly
    // once.
    index = indexa = indexh = 0;
    for (const SettingsRow& row : SettingsRows::All()) {
        if (!Container(row.section)) continue;
        switch (row.kind) {
        case SettingsRow::Kind::SWITCH: AddListenerOnOff(row); break;
        case SettingsRow::Kind::STEPPER: AddListener(row); break;
        case SettingsRow::Kind::SEPARATOR: AddSeparator(row); break;
        }
    }
    AddAccountButtons();
    // Each section scrolls over exactly its rows.
    const int counts[] = {index, indexa, indexh};
    // Comes after AddAccountButtons, whose rows count towards the hidden section. With an
    // initial_position of -24, the 21 general rows need 24 + 21 * 150 = 3174 units.
    for (int section = 0; section < 3; ++section)
        if (GameObject* container = parents[section]->Get())
            if (auto* rect = container->GetComponent<RectTransform>())
                rect->SetSizeDelta({rect->SizeDelta().x, -initial_position + RowPitch * counts[section]});
}

// Takes the slot and moves the counter on. The third row of a section has k = 2 and sits at -24 -
// 2 * 150 = -324.
void SettingsScreen::ModifyTransform(GameObject& row, Settings::Type t) {
    int& k = t == Settings::Type::GENERAL ? index : t == Settings::Type::ADVANCED ? indexa : indexh;
    if (auto* rect = row.GetComponent<RectTransform>())
        rect->SetAnchoredPosition({0, static_cast<float>(initial_position) - RowPitch * static_cast<float>(k)});
    row.transform.SetLocalScale(glm::vec3(1));
    ++k;
}

GameObject* SettingsScreen::MakeRow(const char* templatePath, const SettingsRow& row) {
    GameObject* made = Templates::Instantiate(templatePath, Container(row.section));
    // Returning before ModifyTransform means that a template which yields nothing leaves no gap
    // among the rows.
    if (!made) return nullptr;
    made->SetName(row.title);
    ModifyTransform(*made, row.section);
    SetTitle(*made, row.title);
    return made;
}

void SettingsScreen::AddListenerOnOff(const SettingsRow& row) {
    GameObject* made = MakeRow(SwitchesTemplate, row);
    if (!made) return;
    GameObject* toggle = FirstChild(*made);
    if (!toggle) return;
    // SwitchOnOff finds the toggle again by this name, such as "MUSIC_SWITCH", so no two switch
    // rows may share a title.
    const std::string switchName = row.title + "_SWITCH";
    toggle->SetName(switchName);
    for (SettingsPaint* part : toggle->GetComponentsInChildren<SettingsPaint>(true)) part->setting = row.setting;
    if (auto* label = toggle->GetComponent<SwitchText>()) label->SetType(row.setting);
    Button* button = toggle->GetComponent<Button>();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (row.readOnly) {
        // Shown like the read-only steppers' values: no switch to press, only what the preset set.
        for (SettingsPaint* part : toggle->GetComponentsInChildren<SettingsPaint>(true))
            part->role =
                part->role == SettingsPaint::Role::SWITCH ? SettingsPaint::Role::CARD : SettingsPaint::Role::TEXT;
        return;
    }
    const SettingsEffects::OnOff actions = SettingsEffects::SwitchActions(row.extra);
    const Action either = SettingsEffects::Either(row.extra);
    const SettingsType type = row.setting;
    // The listener outlives this call, hence the captures by value. The labels are refreshed last
    // so that they show whatever the actions before them have stored.
    button->onClick.AddListener([type, switchName, actions, either] {
        SwitchOnOff(type, switchName, actions.on, actions.off);
        RunIgnoringFailure(either);
        RefreshLabels();
    });
}

void SettingsScreen::AddListener(const SettingsRow& row) {
    GameObject* made = MakeRow(SteppersTemplate, row);
    if (!made) return;
    GameObject* control = FirstChild(*made);
    if (!control) return;
    auto* label = control->GetComponent<SwitchText>();
    if (label) label->SetType(row.setting);
    const std::vector<Button*> buttons = control->GetComponentsInChildren<Button>(true);
    // The first button steps up and the second down, in the order BuildStepper adds them.
    if (buttons.size() < 2) return;
    if (row.readOnly) {
        // Scaled to nothing, the arrows disappear while the value stays visible; no listener is
        // added.
        for (Button* button : buttons) button->GetTransform().SetLocalScale(glm::vec3(0));
        return;
    }
    const Action either = SettingsEffects::Either(row.extra);
    const SettingsRow range = row;
    Ref<SwitchText> shown(label);
    for (bool up : {true, false}) {
        buttons[up ? 0 : 1]->onClick.AddListener([up, range, shown, either] {
            GlobalVariables::SetSettings(range.setting, Stepped(GlobalVariables::GetSettings(range.setting), up,
                                                                range.min, range.max, range.wrap));
            // Only the row's own label is updated here. A preset's other rows follow through its
            // extra action, which ends in RefreshLabels.
            if (SwitchText* text = shown.Get()) text->SetTextFunction();
            Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
            RunIgnoringFailure(either);
        });
    }
}

void SettingsScreen::AddSeparator(const SettingsRow& row) {
    GameObject* made = MakeRow(SeparatorsTemplate, row);
    if (!made) return;
    GameObject* label = made->FindChild("Text");
    Text* text = label ? label->GetComponent<Text>() : nullptr;
    if (!text) return;
    if (row.alignLeft) text->alignment = TextAnchor::MIDDLE_LEFT;
    if (row.fontSize != 0) text->fontSize = static_cast<float>(row.fontSize);
}

void SettingsScreen::AddAccountButtons() {
    GameObject* container = Container(Settings::Type::HIDDEN);
    if (!container) return;
    // A default row is already an untitled separator, so only its section has to be set.
    SettingsRow spacer;
    spacer.section = Settings::Type::HIDDEN;
    AddSeparator(spacer);
    // Everything this erases lives on this device, and the button says so.
    const std::pair<const char*, const char*> buttons[] = {{"DiscordButton", "DISCORD"},
                                                           {"DeleteAccount", "ERASE DATA ON THIS DEVICE"}};
    // These rows bypass MakeRow and so must claim their slot here, or they would lie on top of
    // each other.
    for (const auto& [name, label] : buttons)
        ModifyTransform(*SettingsTemplates::BuildButtonRow(container, name, label), Settings::Type::HIDDEN);
}

// With the range 0 to 2, stepping up from 2 gives 3, which wraps to 0 or else is clamped back to
// 2; stepping down from 0 gives -1, which wraps to 2 or stays 0. A stored value outside the range
// is pulled in as well: 7 stepped down becomes 6, then 2 without wrapping. min must not exceed
// max.
int SettingsScreen::Stepped(int value, bool IsUp, int min, int max, bool overlap) {
    int v = value + (IsUp ? 1 : -1);
    if (overlap) {
        if (v > max) v = min;
        if (v < min) v = max;
    }
    return std::clamp(v, min, max);
}

void SettingsScreen::SwitchOnOff(SettingsType _type, const std::string& SwitchName, const Action& actOn,
                                 const Action& actOff) {
    // The stored value decides the direction, not the look of the toggle. If no object has that
    // name the setting still flips, and only the button and animation steps are skipped.
    const int value = GlobalVariables::GetSettings(_type);
    GameObject* toggle = GameObject::Find(SwitchName);
    if (Button* button = toggle ? toggle->GetComponent<Button>() : nullptr) button->SetInteractable(false);
    if (value == 1) {
        GlobalVariables::SetSettings(_type, 0);
        RunIgnoringFailure(actOff);
    } else {
        GlobalVariables::SetSettings(_type, 1);
        RunIgnoringFailure(actOn);
    }
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    if (auto* animator = toggle ? toggle->GetComponent<UiAnimator>() : nullptr) animator->Play(SwitchAnim);
}

// Steppers have a SwitchText too, so their parts are repainted along with the switches; their
// roles ignore the setting, so the colours stay right.
void SettingsScreen::RefreshLabels() {
    for (SwitchText* label : GameObject::FindObjectsOfType<SwitchText>(true)) {
        label->SwitchTextFunction();
        PaintSwitch(label->GetGameObject());
    }
}
