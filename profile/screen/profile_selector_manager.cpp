/*
 * Runs one skill row: its level text, its sectors and its Up and Down buttons. Refresh reads the
 * chosen level from the profile; SetMyLevel compares it with the level the player owns, redraws
 * the row and connects the buttons anew, because what Up does depends on both. Below the owned
 * level Up changes the loaded profile; at the owned level it offers a purchase, which goes through
 * Buy, a confirmation dialog and BuyConfirmed to PlayerProperties::AddPlayerLevel.
 */
#include "profile/screen/profile_selector_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/player/item_shop.h"
#include "foundation/player/list_loaded.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "presentation/sound/jukebox.h"
#include "presentation/sound/sfx_sounds.h"
#include "profile/outfit/color_picker_manager.h"
#include "profile/screen/skill_level_type.h"
#include "profile/screen/switch_text_level.h"
#include "profile/wallet/coin_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

Button* ButtonAt(GameObject& row, const char* path) {
    GameObject* object = row.FindChild(path);
    return object ? object->GetComponentInChildren<Button>(true) : nullptr;
}

void Tint(GameObject* object, glm::vec4 colour) {
    if (Graphic* graphic = object ? object->GetComponent<Graphic>() : nullptr) graphic->SetColor(colour);
}

// Creates the skill properties on first use, so a click can change a profile that has none yet;
// Refresh only reads and shows level 0 for it.
PlayerSkillsProperties& Skills() {
    SkiJumperProfile& profile = ProfileLoaded::Get();
    if (!profile.playerProps) profile.playerProps.emplace();
    return *profile.playerProps;
}

// Both numbers must match: another profile in the same list does not count.
bool OwnProfile(const SkiJumperProfile& profile) {
    return profile.listID == ListLoaded::defaultListID && profile.profileID == ProfileLoaded::defaultProfileID;
}

}  // namespace

glm::vec4 ProfileSelectorManager::Selected() { return ColorsLibrary::FromPacked(ColorsLibrary::green); }

Level ProfileSelectorManager::Kind() const {
    Transform* parent = GetTransform().Parent();
    const SkillLevelType* marker = parent ? parent->Owner().GetComponent<SkillLevelType>() : nullptr;
    return marker ? marker->type : Level::OVERALL;
}

// Kinds numbered 1 to 4 have a row to draw; for any other, Refresh leaves the row untouched and
// connects no buttons.
bool ProfileSelectorManager::KnownKind() const {
    const int kind = static_cast<int>(Kind());
    return kind >= 1 && kind <= 4;
}

void ProfileSelectorManager::Refresh(const SkiJumperProfile& profile) {
    if (!KnownKind()) return;
    SetMyLevel(Kind(), profile.playerProps ? profile.playerProps->Get(Kind()) : 0);
}

// Ignores its argument: the kind is read again from the parent's marker and the level from the
// loaded profile.
void ProfileSelectorManager::RefreshButton(Level) { Refresh(ProfileLoaded::Get()); }

void ProfileSelectorManager::SetMyLevel(Level kind, int chosen) {
    GameObject& row = GetGameObject();
    const int owned = PlayerProperties::GetPlayerLevel(kind);
    const auto redraw = [this] { RefreshButton(Kind()); };
    if (Button* up = ButtonAt(row, "Buttons/Up")) {
        // Without this the listeners of earlier redraws would pile up, and one click would act
        // several times with old levels and prices.
        up->onClick.RemoveAllListeners();
        up->onClick.AddListener([] { Jukebox::PlaySound(SoundsLibrary::BTN_DEF); });
        if (chosen == owned) {
            const int price = ItemShop::GetPrize(kind, chosen);
            // A price of -1 means no purchase: a click then only plays the sound and redraws.
            if (price != -1) up->onClick.AddListener([this, kind, price] { Buy(kind, price); });
        } else {
            up->onClick.AddListener([kind] { Skills().Change(kind, true); });
        }
        // Added after the change, so that the redraw reads the new level. With 2 owned and 1
        // chosen, a step to 2 turns the next Up into a purchase.
        up->onClick.AddListener(redraw);
    }
    if (Button* down = ButtonAt(row, "Buttons/Down")) {
        down->onClick.RemoveAllListeners();
        down->onClick.AddListener([] { Jukebox::PlaySound(SoundsLibrary::BTN_DEF); });
        down->onClick.AddListener([kind] { Skills().Change(kind, false); });
        down->onClick.AddListener(redraw);
    }
    if (GameObject* label = row.FindChild("Level"))
        if (Text* text = label->GetComponent<Text>())
            text->SetText(std::to_string(chosen) + "/" + std::to_string(MaxLevel));
    for (int n = 1; n <= MaxLevel; ++n) {
        GameObject* sector = row.FindChild("Sectors/" + std::to_string(n));
        if (!sector) continue;
        GameObject* lock = sector->transform.Children().empty() ? nullptr : &sector->transform.Children()[0]->Owner();
        // With 1 chosen and 2 owned, sector 1 is green, sector 2 has the unlocked colour and
        // sector 3 the locked one with its lock showing.
        const glm::vec4 colour = n <= chosen ? Selected() : n <= owned ? unlocked : locked;
        Tint(sector, colour);
        if (lock) lock->transform.SetLocalScale(glm::vec3(n <= owned ? 0 : 1));
    }
}

std::string ProfileSelectorManager::GetName(Level kind) {
    switch (kind) {
    case Level::SKIS: return "SKIS";
    case Level::SUIT: return "SUIT";
    case Level::EQUIPMENT: return "EQUIPMENT";
    case Level::STABILITY: return "STABILITY";
    default: return "";
    }
}

std::string ProfileSelectorManager::PurchaseQuestion(Level kind, int price) {
    return "BUY " + GetName(kind) + " UPGRADE FOR " + std::to_string(price) + " COINS?";
}

namespace {

// Without a CoinManager no transaction can begin, so the purchase ends before its dialog.
bool CanBeginTransaction(int price, bool showQuant) {
    CoinManager* coins = CoinManager::Find();
    return coins && coins->CanBeginTransaction(price, showQuant);
}

}  // namespace

void ProfileSelectorManager::Buy(Level kind, int price) {
    if (!CanBeginTransaction(price, true)) return;
    if (DialogManager* dialogs = DialogManager::Find())
        dialogs->ShowSimpleConfirmationDialog(PurchaseQuestion(kind, price), false,
                                              {[this, kind, price] { BuyConfirmed(kind, price); }});
}

void ProfileSelectorManager::BuyConfirmed(Level kind, int price) {
    // Asked again because the coins may have changed while the dialog was open.
    if (!CanBeginTransaction(price, false)) return;
    // The row may be gone by the time the success list runs, so its redraw goes through a Ref and
    // checks it.
    Ref<ProfileSelectorManager> self(this);
    WalletHooks::ActionList success = {
        // The new owned level shows on every overall label and unlocks the palettes' sections.
        [] {
            for (SwitchTextLevel* label : GameObject::FindObjectsOfType<SwitchTextLevel>()) label->SetTextFunction();
            for (ColorPickerManager* palette : GameObject::FindObjectsOfType<ColorPickerManager>())
                palette->UpdateTable();
        },
        [] {
            if (CoinManager* coins = CoinManager::Find()) coins->UpdateTextValue();
        },
        [kind] {
            // Stands ahead of saving and redrawing in the list, so that both work with the raised
            // level.
            for (int i = 0; i < MaxLevel; ++i) Skills().Change(kind, true);
        },
        // Only the player's own profile is stored at once; another list's profile is stored by the
        // window when it closes, so it never overwrites the own slot.
        [] {
            if (OwnProfile(ProfileLoaded::Get())) ProfileLoaded::SaveSkiJumperDefault();
        },
        [self] {
            if (ProfileSelectorManager* row = self.Get()) row->RefreshButton(row->Kind());
        },
        [] {
            if (DialogManager* dialogs = DialogManager::Find()) dialogs->KillAllDialogs(0);
        },
        [] {
            GameObject* sounds = GameObject::Find("UISounds");
            if (SFXSounds* sfx = sounds ? sounds->GetComponent<SFXSounds>() : nullptr) sfx->PlayCoinsTake();
        },
    };
    WalletHooks::ActionList failure = {[] {
        if (DialogManager* dialogs = DialogManager::Find()) {
            dialogs->KillAllDialogs(0);
            dialogs->ShowSimpleDialog("ERROR", true, true);
        }
    }};
    // No coins are subtracted in this class; AddPlayerLevel takes over both lists, one for each
    // outcome.
    PlayerProperties::AddPlayerLevel(kind, std::move(success), std::move(failure));
}
