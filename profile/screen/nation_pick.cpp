/*
 * Lets two buttons step the nation held in the loaded profile, then redraws the flag and code from
 * that profile. The component keeps no nation of its own, so RefreshFlag can be called whenever
 * the profile changes.
 */
#include "profile/screen/nation_pick.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/player/flags_loader.h"
#include "foundation/player/profile_loaded.h"
#include "presentation/sound/jukebox.h"
#include "profile/screen/nation_steps.h"

void NationPick::Start() {
    if (GameObject* value = GetGameObject().FindChild("NationValue")) flag = value->GetComponent<UiImage>();
    if (GameObject* desc = GetGameObject().FindChild("NationValueDesc")) code = desc->GetComponent<Text>();
    for (const auto& [name, up] : {std::pair{"NationValue+", true}, std::pair{"NationValue-", false}}) {
        GameObject* object = GetGameObject().FindChild(name);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        // A missing button is skipped, and the other one is still wired.
        if (!button) continue;
        // Dropped first, so that one tap moves one step.
        button->onClick.RemoveAllListeners();
        // Copies the direction under a new name, since C++ before C++20 does not let a lambda
        // capture a structured binding.
        button->onClick.AddListener([this, next = up] { Switch(next); });
    }
    RefreshFlag();
}

void NationPick::Switch(bool up) {
    SkiJumperProfile& profile = ProfileLoaded::Get();
    profile.MSP.nation = NationSteps::Step(profile.MSP.nation, up);
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    RefreshFlag();
}

void NationPick::RefreshFlag() {
    const DataModel::Countries nation = NationSteps::Shown(ProfileLoaded::Get().MSP.nation);
    if (UiImage* image = flag.Get()) image->SetTexture(FlagsLoader::GetFlag(nation));
    if (Text* label = code.Get()) label->SetText(FlagsLoader::GetShortcut(nation));
}
