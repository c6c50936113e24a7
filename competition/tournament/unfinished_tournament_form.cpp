/*
 * Writes the form's record as text under Key in the current store and reads it back from the same
 * key, leaving both conversions to the stored-form functions.
 */
#include "competition/tournament/unfinished_tournament_form.h"

#include "competition/tournament/custom_tournament_json.h"
#include "engine/store/store.h"

void UnfinishedTournamentForm::Save(const CustomTournamentConfig& config) {
    Store::Current().SetString(Key, WriteStoredTournamentForm(config));
}

std::optional<CustomTournamentConfig> UnfinishedTournamentForm::Load() {
    return ReadStoredTournamentForm(Store::Current().GetString(Key));
}
