/*
 * Reads and writes one part's colour by whichever of two routes is there. Each call looks for the
 * jumper's colourer first and hands it the whole job; without one, the part's slot is looked up
 * and the profile used directly.
 */
#include "profile/outfit/outfit_colors_access.h"

#include "competition/control/opponents_data.h"
#include "engine/core/game_object.h"
#include "foundation/player/profile_loaded.h"
#include "jumper/model/player_properties_manager.h"

namespace OutfitColorsAccess {
namespace {

PlayerPropertiesManager* Colourer() { return GameObject::FindObjectOfType<PlayerPropertiesManager>(); }

// The profile's colours as the jumper would wear them: unusable slots take the default outfit's.
std::vector<ColorS> Worn() {
    // A profile without SC counts as an empty list, so every slot then comes from the default
    // outfit.
    const SkiJumperProfile& profile = ProfileLoaded::Get();
    return OutfitColors::WithDefaultsForMissing(profile.SC ? profile.SC->colors : std::vector<ColorS>{},
                                                OpponentsData::GetColorSet());
}

}  // namespace

ColorS Get(Skin part) {
    if (PlayerPropertiesManager* colourer = Colourer()) return colourer->GetColor(part);
    const std::optional<size_t> slot = OutfitColors::SlotOf(part);
    if (!slot) return {0, 0, 0, 1};
    return Worn()[*slot];
}

void Set(Skin part, const ColorS& colour) {
    if (PlayerPropertiesManager* colourer = Colourer()) return colourer->SetColor(part, colour);
    const std::optional<size_t> slot = OutfitColors::SlotOf(part);
    if (!slot) return;
    SkiJumperProfile& profile = ProfileLoaded::Get();
    if (!profile.SC) profile.SC = SkinColors{};
    // Write the filled-up list first: the stored one may be empty, and indexing it by slot would
    // then go out of bounds.
    profile.SC->colors = Worn();
    profile.SC->colors[*slot] = colour;
}

}  // namespace OutfitColorsAccess
