// JSON for the game's records (profiles, lists, server replies): nlohmann-json with a parser that
// never throws and a writer that keeps float fields in their short form.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// Members keep the order they were added in, so a record is written in its fields' declaration order,
// as the game's stored and uploaded JSON texts are.
using Json = nlohmann::ordered_json;

// Nothing when the text is not one well-formed JSON value.
std::optional<Json> ParseJson(std::string_view text);

// Compact text. A number that is exactly a single-precision value is written in the shortest form
// that reads back to that float (1.28f as 1.28, not 1.2799999713897705), which is what the game's
// float fields need; other numbers in the shortest form that reads back to the same double.
// Non-finite numbers become null, text that is not valid UTF-8 has its bad bytes replaced.
std::string WriteJson(const Json& value);
