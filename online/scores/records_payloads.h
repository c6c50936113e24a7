// The XML payloads of the records scripts, written by the game's serializer of records: the
// player's records ("recordsData", ArrayOfRecordData) and the built-in catalogue the world records
// and top tens are asked for ("hill_picks", ArrayOfHill_IDS). Floats go in the locale-free form
// of the hill file. A list that cannot be written logs "RECORDS ERROR: " and the reason.
#pragma once

#include "foundation/player/record_data.h"

#include <optional>
#include <string>
#include <vector>

// Nothing when the list cannot be written, so that no empty list is sent in its place.
std::optional<std::string> RecordsPayload(const std::vector<RecordData>& records);
// Empty when the catalogue cannot be written.
std::string HillPicksPayload();
