// The creator's unfinished tournament form, kept in the settings store between visits to the
// form as the stored JSON form of the whole record (custom_tournament_json.h).
#pragma once

#include "competition/tournament/custom_tournament_config.h"

#include <optional>

class UnfinishedTournamentForm {
public:
    static constexpr const char* Key = "CUSTOMTOURNAMENTSTRSAVED_V1";

    static void Save(const CustomTournamentConfig& config);
    // A new default record when nothing is stored; nothing when the stored text cannot be read,
    // which is left in the store as it is.
    static std::optional<CustomTournamentConfig> Load();
};
