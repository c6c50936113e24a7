// The loose key lookups of replies. FindKeyValueInResponse and FindKeyValuesInResponse take any
// record whose field 0 holds the key anywhere inside it (the tournament data's "TCJSON:", the
// attempts purchase's "RES:", the asset download's "TID:" and "ERR:"); FindHeader reads the
// tournament list, whose sections are divided by the two characters backslash and "a".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Field 1 of the first record with at least two fields whose field 0 contains `key`.
std::optional<std::string> FindKeyValueInResponse(std::string_view response, std::string_view key, char separator,
                                                  char childSeparator);
// Field 1 of every such record, in reply order.
std::vector<std::string> FindKeyValuesInResponse(std::string_view response, std::string_view key, char separator,
                                                 char childSeparator);
// The pieces after the first of the first section whose first piece (split on `divider`) is
// exactly `header`; an empty list when it has no others, nothing when no section has it.
std::optional<std::vector<std::string>> FindHeader(std::string_view input, std::string_view header,
                                                   std::string_view divider);
