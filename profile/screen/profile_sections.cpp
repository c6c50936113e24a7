/*
 * Fills the six section objects with rows, sliders, fields and swatches, and attaches the
 * components that work on them. The rows for silhouette, posture, settings and CPU skills come
 * from the Table of their manager, so a new table entry gets a row here without further code.
 * Small builders such as Row, StepperRow and SkillRow fix the names, child order and places that
 * the attached components rely on. Texts such as "0/3" or "UNK" are only starting values.
 */
#include "profile/screen/profile_sections.h"

#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "presentation/themes/require_theming.h"
#include "profile/editors/cpu_skills_manager.h"
#include "profile/editors/player_misc_settings_manager.h"
#include "profile/editors/posture_manager.h"
#include "profile/editors/silhouette_manager.h"
#include "profile/outfit/outfit_palette.h"
#include "profile/screen/nation_pick.h"
#include "profile/screen/player_type_switcher.h"
#include "profile/screen/profile_look.h"
#include "profile/screen/profile_selector_manager.h"
#include "profile/screen/set_profile_description.h"
#include "profile/screen/set_user_name.h"
#include "profile/screen/skill_level_type.h"
#include "profile/screen/switch_text_level.h"

#include <map>
#include <string>

namespace ProfileSectionsBuild {
namespace {

using namespace ProfileLook;

const std::map<std::string, std::string>& Captions() {
    static const std::map<std::string, std::string> captions = {
        {"param_preset", "PRESET"},
        {"param_legsAngle", "LEGS ANGLE"},
        {"param_spineAngle", "SPINE ANGLE"},
        {"param_handsAngle", "ARMS ANGLE"},
        {"param_skisAngle", "SKIS ANGLE"},
        {"param_legsSpread", "LEGS SPREAD"},
        {"param_handsSpread", "ARMS SPREAD"},
        {"param_handsStability", "ARMS STABILITY"},
        {"param_skisStability", "SKIS STABILITY"},
        {"param_skisBindings", "BINDINGS"},
        {"param_skisLength", "SKIS LENGTH"},
        {"param_skiOffsetL", "LEFT SKI"},
        {"param_skiOffsetR", "RIGHT SKI"},
        {"param_headThic", "HEAD"},
        {"param_torsoThic", "TORSO"},
        {"param_armsThic", "ARMS"},
        {"param_handsThic", "HANDS"},
        {"param_thighsThic", "THIGHS"},
        {"param_calvesThic", "CALVES"},
        {"param_bootsThic", "BOOTS"},
        {"param_skisThic", "SKIS"},
        {"param_bodyLength", "BODY LENGTH"},
        {"param_armsLength", "ARMS LENGTH"},
        {"param_legsLength", "LEGS LENGTH"},
        {"sensitivity", "SENSITIVITY"},
        {"tip_flying_angle", "FLIGHT TIP"},
        {"tip_take_off", "TAKE-OFF TIP"},
        {"easy_mode", "CONTROL"},
        {"form1", "FORM 1"},
        {"form2", "FORM 2"},
        {"form3", "FORM 3"},
        {"stability1", "STABILITY 1"},
        {"stability2", "STABILITY 2"},
        {"stability3", "STABILITY 3"},
    };
    return captions;
}

// A field without an entry shows its own name, so a missing caption is visible on screen rather
// than an error.
std::string CaptionOf(const std::string& field) {
    const auto found = Captions().find(field);
    return found == Captions().end() ? field : found->second;
}

// A list that scrolls when its rows are taller than the section.
UiNode ScrollList(UiNode section) {
    UiNode scroll = section.ScrollView("Scroll View").Stretch();
    // Rows belong in the content object, which scrolls, and not in the scroll view itself.
    return scroll.Find("Viewport/Content");
}

// Makes a card as wide as the section; the callers place what goes inside relative to the card's
// edges.
UiNode Row(UiNode list, const std::string& name, float height = RowHeight) {
    const Colours colours = Current();
    UiNode row = list.Image(name, colours.card).Size(Width, height);
    return row;
}

// Child 0 the value with its plus and minus buttons inside, child 1 the lock badge, then the caption.
void StepperRow(UiNode list, const std::string& field) {
    const Colours colours = Current();
    UiNode row = Row(list, field);
    // The buttons hang outside the value on both sides, 12 away. Measured from the card's right
    // edge, Plus covers 12 to 132, the value 144 to 294 and Minus 306 to 426, so the caption,
    // which ends at 520, stays clear of them.
    UiNode value = row.Label("Value", "0", 48)
                       .Anchor({1, 0.5f})
                       .Pivot({1, 0.5f})
                       .Position(-ButtonSize - 24, 0)
                       .Size(150, ButtonSize);
    value.Color(colours.text);
    InkButton(value, "Plus", "+", colours.accent, colours.onAccent, 56)
        .Anchor({1, 0.5f})
        .Pivot({0, 0.5f})
        .Position(12, 0)
        .Size(ButtonSize, ButtonSize - 16);
    InkButton(value, "Minus", "\u2212", colours.secondary, colours.text, 56)
        .Anchor({0, 0.5f})
        .Pivot({1, 0.5f})
        .Position(-12, 0)
        .Size(ButtonSize, ButtonSize - 16);
    // Starts at scale zero, so the badge exists as child 1 but is not seen until something scales
    // it up.
    UiNode lock =
        row.Image("Lock", colours.accent).Anchor({1, 1}).Pivot({1, 1}).Position(-8, -4).Size(300, 54).Scale(0);
    lock.Object()->AddComponent<IgnoreTheming>();
    UiNode lockText = lock.Label("Text", "", 32);
    lockText.Color(colours.onAccent).Object()->AddComponent<IgnoreTheming>();
    Caption(row, "Caption", Bold(CaptionOf(field))).Stretch(32, 0, 520, 0);
}

template <typename Manager>
void EditorList(UiNode section) {
    UiNode list = ScrollList(section);
    list.Get<VerticalLayoutGroup>()->spacing = 16;
    // The manager goes on the content object itself, so the stepper rows become its direct
    // children, in the table's order.
    list.Object()->AddComponent<Manager>();
    for (const auto& [field, property] : Manager::Table()) StepperRow(list, field);
}

void SkillRow(UiNode list, Level kind, const char* caption) {
    const Colours colours = Current();
    UiNode holder = Row(list, std::string("Skill") + caption, 150);
    // The kind goes on the card because ProfileSelectorManager sits on the "Row" child and reads
    // it from its parent.
    holder.Object()->AddComponent<SkillLevelType>()->type = kind;
    UiNode row = holder.Node("Row").Stretch();
    Caption(row, "Caption", Bold(caption)).Stretch(32, 0, 600, 0);
    // From left to right in a card 992 wide: sectors 330 to 600, level 610 to 710, buttons 720 to
    // 976.
    UiNode sectors = row.Node("Sectors").Anchor({0, 0.5f}).Pivot({0, 0.5f}).Position(330, 0).Size(270, 70);
    // Sectors are named from 1, as SetMyLevel looks them up by level number. Each is 80 wide with
    // a step of 90, so sector 2 covers 90 to 170.
    for (int n = 1; n <= ProfileSelectorManager::MaxLevel; ++n) {
        UiNode sector = sectors.Image(std::to_string(n), ProfileSelectorManager::locked)
                            .Anchor({0, 0.5f})
                            .Pivot({0, 0.5f})
                            .Position(90.0f * (n - 1), 0)
                            .Size(80, 56);
        // The lock must stay the sector's first child, since SetMyLevel takes child 0 as the lock
        // and scales it.
        sector.Label("Lock", "\u2716", 30).Color({0.45f, 0.45f, 0.45f, 1}).Object()->AddComponent<IgnoreTheming>();
    }
    row.Label("Level", "0/3", 44)
        .Anchor({0, 0.5f})
        .Pivot({0, 0.5f})
        .Position(610, 0)
        .Size(100, 100)
        .Color(colours.text);
    // ProfileSelectorManager finds these by the paths "Buttons/Down" and "Buttons/Up", so a
    // renamed object would leave its button without effect.
    UiNode buttons =
        row.Node("Buttons").Anchor({1, 0.5f}).Pivot({1, 0.5f}).Position(-16, 0).Size(2 * ButtonSize + 16, ButtonSize);
    InkButton(buttons, "Down", "\u2212", colours.secondary, colours.text, 56)
        .Anchor({0, 0.5f})
        .Pivot({0, 0.5f})
        .Size(ButtonSize, ButtonSize);
    InkButton(buttons, "Up", "+", colours.accent, colours.onAccent, 56)
        .Anchor({1, 0.5f})
        .Pivot({1, 0.5f})
        .Size(ButtonSize, ButtonSize);
    row.Object()->AddComponent<ProfileSelectorManager>();
}

// Builds a captioned input row and hands back the input field rather than the row, so the caller
// can attach the component that handles its text.
UiNode Field(UiNode list, const char* name, const char* caption, const char* hint) {
    UiNode row = Row(list, std::string(name) + "Row", 150);
    Caption(row, "Caption", Bold(caption)).Stretch(32, 0, 700, 0);
    UiNode field = row.InputField(name, hint, 44).Anchor({1, 0.5f}).Pivot({1, 0.5f}).Position(-16, 0).Size(640, 120);
    // Text and placeholder are two objects, each with its own mark against recolouring.
    for (const char* label : {"Text Area/Text", "Text Area/Placeholder"})
        field.Find(label).Object()->AddComponent<IgnoreTheming>();
    return field;
}

void NationRow(UiNode list) {
    const Colours colours = Current();
    UiNode row = Row(list, "Nation", 150);
    Caption(row, "Caption", Bold("NATION")).Stretch(32, 0, 700, 0);
    // Within the picker's width of 640: minus 0 to 120, image 150 to 300, code 320 to 490, plus
    // 520 to 640.
    UiNode picker = row.Node("NationPick").Anchor({1, 0.5f}).Pivot({1, 0.5f}).Position(-16, 0).Size(640, ButtonSize);
    InkButton(picker, "NationValue-", "\u2039", colours.secondary, colours.text, 64)
        .Anchor({0, 0.5f})
        .Pivot({0, 0.5f})
        .Size(ButtonSize, ButtonSize);
    picker.Image("NationValue").Anchor({0, 0.5f}).Pivot({0, 0.5f}).Position(150, 0).Size(150, 100);
    picker.Label("NationValueDesc", "UNK", 48)
        .Anchor({0, 0.5f})
        .Pivot({0, 0.5f})
        .Position(320, 0)
        .Size(170, 100)
        .Color(colours.text);
    InkButton(picker, "NationValue+", "\u203A", colours.accent, colours.onAccent, 64)
        .Anchor({1, 0.5f})
        .Pivot({1, 0.5f})
        .Size(ButtonSize, ButtonSize);
    picker.Object()->AddComponent<NationPick>();
}

void TypeRow(UiNode list) {
    const Colours colours = Current();
    UiNode row = Row(list, "PlayerType", 150);
    Caption(row, "Caption", Bold("JUMPER")).Stretch(32, 0, 700, 0);
    UiNode switcher =
        row.Node("PlayerTypeSwitcher").Anchor({1, 0.5f}).Pivot({1, 0.5f}).Position(-16, 0).Size(640, ButtonSize);
    // PlayerTypeSwitcher looks for a child named "Type" and writes into the text below it; its
    // Start replaces this label.
    InkButton(switcher, "Type", "PLAYER", colours.secondary, colours.text, 44).Stretch();
    switcher.Object()->AddComponent<PlayerTypeSwitcher>();
}

}  // namespace

void Skills(UiNode section) {
    const Colours colours = Current();
    // Four skill cards of 150, one card of 120 and four gaps of 16 make 784, laid out from the
    // section's top without a scroll view.
    UiNode list = section.VerticalList("Rows", 16).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, 0).Size(0, 0);
    SkillRow(list, Level::SKIS, "SKIS");
    SkillRow(list, Level::SUIT, "SUIT");
    SkillRow(list, Level::EQUIPMENT, "EQUIPMENT");
    SkillRow(list, Level::STABILITY, "STABILITY");
    UiNode overall = Row(list, "OverallRow", 120);
    Caption(overall, "Caption", Bold("OVERALL LEVEL")).Stretch(32, 0, 400, 0);
    UiNode level = overall.Node("OVERALL").Anchor({1, 0.5f}).Pivot({1, 0.5f}).Position(-32, 0).Size(300, 100);
    // SwitchTextLevel goes on the text object itself; after a purchase BuyConfirmed finds such
    // labels by type, not by path.
    level.Label("Text", "0/12", 52, TextAnchor::MIDDLE_RIGHT)
        .Stretch()
        .Color(colours.text)
        .Object()
        ->AddComponent<SwitchTextLevel>();
}

// The swatch rows are laid out for the full reference width; scaled to the section's width, they
// scroll below the preview.
void Skin(UiNode section) {
    constexpr float SwatchesWidth = 1080, SwatchesHeight = 1312;
    // Scaled by 992 / 1080, about 0.919, the 1312 high sheet takes about 1205. The top-left pivot
    // keeps that corner in place while it shrinks.
    UiNode outfit = ScrollList(section)
                        .Node("Outfit")
                        .Pivot({0, 1})
                        .Size(SwatchesWidth, SwatchesHeight)
                        .Scale(Width / SwatchesWidth);
    OutfitPalette::BuildSwatches(outfit, false);
}

void Silhouette(UiNode section) { EditorList<SilhouetteManager>(section); }

void Posture(UiNode section) { EditorList<PostureManager>(section); }

void Identity(UiNode section) {
    UiNode list = ScrollList(section);
    list.Get<VerticalLayoutGroup>()->spacing = 16;
    // Two nested lists keep the settings rows apart from the identity rows, so that
    // PlayerMiscSettingsManager has only its own steppers below it.
    UiNode identity = list.VerticalList("Identity", 16).Size(Width, 0);
    // The list is created with height 0 and takes its height from its rows.
    identity.Get<VerticalLayoutGroup>()->fitContent = true;
    Field(identity, "Name", "NAME", "YOUR NAME").Object()->AddComponent<SetUserName>();
    Field(identity, "Description", "ABOUT", "A FEW WORDS").Object()->AddComponent<SetProfileDescription>();
    NationRow(identity);
    TypeRow(identity);
    UiNode settings = list.VerticalList("Settings", 16).Size(Width, 0);
    settings.Get<VerticalLayoutGroup>()->fitContent = true;
    settings.Object()->AddComponent<PlayerMiscSettingsManager>();
    for (const auto& [field, property] : PlayerMiscSettingsManager::Table()) StepperRow(settings, field);
}

void CpuSkills(UiNode section) {
    const Colours colours = Current();
    UiNode list = section.VerticalList("Rows", 16).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, 0).Size(0, 0);
    list.Get<VerticalLayoutGroup>()->fitContent = true;
    for (const auto& [field, property] : CpuSkillsManager::Table()) {
        UiNode row = Row(list, field);
        Caption(row, "Caption", Bold(CaptionOf(field))).Stretch(32, 0, 700, 0);
        // The slider runs from 0 to 1, while the label beside it shows a percentage. The slider
        // covers 330 to 790 and the label 810 to 960.
        UiNode slider =
            row.Slider("Slider", 0, 1, 0).Anchor({0, 0.5f}).Pivot({0, 0.5f}).Position(330, 0).Size(460, ButtonSize);
        slider.Find("Fill Area/Fill").Color(colours.accent);
        slider.Find("Handle Slide Area/Handle").Color(colours.text);
        row.Label("Value", "0%", 44, TextAnchor::MIDDLE_RIGHT)
            .Anchor({1, 0.5f})
            .Pivot({1, 0.5f})
            .Position(-32, 0)
            .Size(150, 100)
            .Color(colours.text);
    }
    list.Object()->AddComponent<CpuSkillsManager>();
}

}  // namespace ProfileSectionsBuild
