/*
 * Shows one of six sections at a time and colours the tabs to match. Awake collects sections and
 * tabs by child index and connects the clicks; Start then finds the title labels and opens the
 * skills section that fits the profile's type. Showing and hiding works by scale, one or zero, so
 * hidden sections are not deactivated. A change of player type arrives through RefreshSections, a
 * change of coins through the operation defined in Awake.
 */
#include "profile/screen/profile_section_picker.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/theme_controller.h"
#include "profile/wallet/coin_manager.h"
#include "profile/wallet/set_coins_text.h"

namespace {

using Sections = ProfileSectionPicker::ProfileSections;

bool IsCpu() { return ProfileLoaded::Get().MSP.player_type == MiscSettingsProperties::PlayerTypeEnum::CPU; }

glm::vec4 Packed(uint32_t colour) { return ColorsLibrary::FromPacked(colour); }

}  // namespace

void ProfileSectionPicker::Awake() {
    // The wallet refreshes every open profile title after the coin count changed.
    DefineOperation(CoinManager::RefreshPlayerDataOperation, [this] { RefreshPlayerData(); });
    Transform* parent = GetTransform().Parent();
    GameObject* holder = parent ? parent->Owner().FindChild("ProfileSections") : nullptr;
    const auto& tabObjects = GetTransform().Children();
    for (int i = 0; i < SectionsCount; ++i) {
        const auto index = static_cast<size_t>(i);
        GameObject* section = holder && holder->transform.Children().size() > index
                                  ? &holder->transform.Children()[index]->Owner()
                                  : nullptr;
        // A missing object still adds a null entry, so both lists hold SectionsCount entries and
        // the section number stays a valid index.
        sections.emplace_back(section);
        Button* tab =
            tabObjects.size() > index ? tabObjects[index]->Owner().GetComponentInChildren<Button>(true) : nullptr;
        tabs.emplace_back(tab);
        if (tab)
            tab->onClick.AddListener([this, i] {
                OpenSection(static_cast<Sections>(i));
                Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
            });
    }
}

void ProfileSectionPicker::Start() {
    if (Transform* parent = GetTransform().Parent()) {
        if (GameObject* label = parent->Owner().FindChild("TitleObjects/MainTitle"))
            title = label->GetComponent<Text>();
        if (GameObject* label = parent->Owner().FindChild("TitleObjects/CoinsTextPrefab"))
            coins = label->GetComponent<SetCoinsText>();
    }
    RefreshSections();
    OpenSection(IsCpu() ? Sections::SKILLS_CPU : Sections::SKILLS);
}

void ProfileSectionPicker::OpenSection(ProfileSections section) {
    // Hiding all sections first leaves the new one as the only one shown, whatever was open
    // before.
    for (const Ref<GameObject>& s : sections) Turn(s.Get(), false);
    RefreshPlayerData();
    Turn(sections[static_cast<size_t>(section)].Get(), true);
    // Every tab returns to the normal colours before the chosen one turns green; the other way
    // round would wipe the highlight.
    for (const Ref<Button>& tab : tabs) ColorizeButton(tab.Get());
    ChangeColorTo(GetSectionButton(section), Packed(ColorsLibrary::green));
    if (Button* tab = GetSectionButton(section))
        if (Text* label = tab->GetGameObject().GetComponentInChildren<Text>())
            label->SetColor(Packed(ThemeController::black));
    opened = section;
}

void ProfileSectionPicker::RefreshSections() {
    const bool cpu = IsCpu();
    const auto scale = [this](Sections s, float value) {
        if (Button* tab = GetSectionButton(s)) tab->GetGameObject().transform.SetLocalScale(glm::vec3(value));
    };
    // For a CPU profile tab 5 gets scale 0.6 and tab 0 gets 0, for a player the reverse; both
    // stand in the same place.
    scale(cpu ? Sections::SKILLS_CPU : Sections::SKILLS, ShownTabScale);
    scale(cpu ? Sections::SKILLS : Sections::SKILLS_CPU, 0);
    // An open skills section is swapped for its counterpart; with another section open, such as
    // ID, that one stays open.
    if (opened == Sections::SKILLS || opened == Sections::SKILLS_CPU)
        OpenSection(cpu ? Sections::SKILLS_CPU : Sections::SKILLS);
}

void ProfileSectionPicker::RefreshPlayerData() {
    Text* label = title.Get();
    // Until Start has found the title this does nothing, not even for the coins.
    if (!label) return;
    label->SetText(ProfileLoaded::Get().MSP.name);
    if (SetCoinsText* count = coins.Get()) count->SetText(static_cast<float>(PlayerProperties::GetCoinsQuantity()));
}

// Swaps the theme's colours: the tab takes the text colour and its label the background colour.
void ProfileSectionPicker::ColorizeButton(Button* button) {
    ChangeColorTo(button, Packed(ThemeController::GetTextColor()));
    if (Text* label = button ? button->GetGameObject().GetComponentInChildren<Text>() : nullptr)
        label->SetColor(Packed(ThemeController::GetBackgroundColor()));
}

void ProfileSectionPicker::ChangeColorTo(Button* button, glm::vec4 colour) {
    if (button) button->colors.normalColor = colour;
}

Button* ProfileSectionPicker::GetSectionButton(ProfileSections section) const {
    const auto index = static_cast<size_t>(section);
    return index < tabs.size() ? tabs[index].Get() : nullptr;
}

void ProfileSectionPicker::Turn(GameObject* section, bool on) {
    if (section) section->transform.SetLocalScale(glm::vec3(on ? 1 : 0));
}
