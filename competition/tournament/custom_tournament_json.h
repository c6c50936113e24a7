// The JSON forms of a custom tournament, one member per field under the field's name in
// declaration order: the stored form of the creator's unfinished form holds the whole record,
// `data` as a nested object; the upload form holds the settings alone, without `data`, which is
// the server's to fill. Rewards by place are objects keyed by the place as text, the reward
// arrays JSON arrays of ten numbers.
#pragma once

#include "competition/tournament/custom_tournament_config.h"
#include "engine/serial/json.h"

#include <optional>
#include <string>
#include <string_view>

Json TCxToJson(const TCx& data);
std::string WriteStoredTournamentForm(const CustomTournamentConfig& config);
std::string WriteTournamentUpload(const CustomTournamentConfig& config);

// A missing member keeps its default; a member of the wrong kind, a number outside 32 bits or a
// reward array that is not ten numbers makes the text unreadable (nothing). An empty stored text
// is a new default record; an upload must be a JSON object, and any `data` in it is ignored.
std::optional<TCx> TCxFromJson(const Json& json);
std::optional<CustomTournamentConfig> ReadStoredTournamentForm(std::string_view text);
std::optional<CustomTournamentConfig> ReadTournamentUpload(std::string_view text);
