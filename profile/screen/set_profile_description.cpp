/*
 * Fills the field from the stored description of the loaded profile, then passes each finished
 * edit through a filter on its way back to the store.
 */
#include "profile/screen/set_profile_description.h"

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"

#include <cctype>

void SetProfileDescription::Start() {
    InputField* field = GetComponent<InputField>();
    if (!field) return;
    const SkiJumperProfile& profile = ProfileLoaded::Get();
    field->SetTextWithoutNotify(PlayerProperties::GetProfileDescription(profile.listID, profile.profileID));
    // The profile is fetched again when editing ends, so the text goes to the profile loaded at
    // that moment.
    field->onEndEdit.AddListener([this](const std::string& text) {
        const SkiJumperProfile& current = ProfileLoaded::Get();
        SetProfileText(current.listID, current.profileID, text);
    });
}

void SetProfileDescription::SetProfileText(int listID, int profileID, std::string_view text) {
    PlayerProperties::SetProfileDescription(listID, profileID, Cleaned(text));
}

std::string SetProfileDescription::Cleaned(std::string_view text) {
    std::string kept;
    // Other characters are dropped, not replaced: "a_b-c!" becomes "ab-c". The cast is needed
    // because isalnum is undefined for negative char values.
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ' ') kept += c;
    return kept;
}
