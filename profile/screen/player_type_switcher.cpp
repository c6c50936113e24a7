/*
 * Flips the loaded profile between PLAYER and CPU and redraws what depends on that type: the
 * button's label, the coin count in the title and the skills tab of each section picker found.
 * Start connects the click to SwitchType, which changes the profile in memory and then calls
 * RefreshType; nothing here saves it.
 */
#include "profile/screen/player_type_switcher.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/player/list_loaded.h"
#include "foundation/player/profile_loaded.h"
#include "profile/screen/profile_section_picker.h"
#include "profile/screen/profile_title.h"

namespace {

using Type = MiscSettingsProperties::PlayerTypeEnum;

bool OnOwnList() { return ProfileLoaded::Get().listID == ListLoaded::defaultListID; }

}  // namespace

void PlayerTypeSwitcher::Start() {
    if (GameObject* type = GetGameObject().FindChild("Type")) {
        label = type->GetComponentInChildren<Text>();
        if (auto* button = type->GetComponent<Button>()) button->onClick.AddListener([this] { SwitchType(); });
    }
    RefreshType();
}

Type PlayerTypeSwitcher::GetPlayerType() { return ProfileLoaded::Get().MSP.player_type; }

void PlayerTypeSwitcher::RefreshType() {
    const bool cpu = GetPlayerType() == Type::CPU;
    if (Text* text = label.Get()) {
        text->SetText(cpu ? "CPU" : "PLAYER");
        if (OnOwnList()) text->SetColor(ColorsLibrary::FromPacked(ColorsLibrary::red));
    }
    if (GameObject* coins = ProfileTitle::Part("CoinsTextPrefab"))
        coins->transform.SetLocalScale(glm::vec3(cpu ? 0 : 1));
    for (ProfileSectionPicker* picker : GameObject::FindObjectsOfType<ProfileSectionPicker>())
        picker->RefreshSections();
}

void PlayerTypeSwitcher::SwitchType() {
    if (OnOwnList()) return;
    // A reference into the loaded profile, so the assignment below changes it in place. A type
    // other than PLAYER or CPU stays as it is.
    Type& type = ProfileLoaded::Get().MSP.player_type;
    if (type == Type::PLAYER)
        type = Type::CPU;
    else if (type == Type::CPU)
        type = Type::PLAYER;
    RefreshType();
}
