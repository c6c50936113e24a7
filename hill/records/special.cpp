/*
 * Parses the typed custom text first into key/value pairs and then into lists of numbers, and
 * hands out the four-number entries. TranslateCustoms rebuilds customsList and customs from
 * customsString, and GetAllOf reads only customs. It must therefore run, directly or through Init,
 * before GetAllOf and again after each change of the text. Entries of the wrong shape are dropped
 * without a message.
 */
#include "hill/records/special.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"

#include <string_view>

namespace {

// Keeps empty parts, so the count is always the number of separators plus one: "a;" gives "a" and
// "", and an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// Digit-group commas are allowed in typed numbers; anything unreadable counts as 0.
float ParseCustomNumber(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c != ',') digits += c;
    }
    return ParseFloat(digits).value_or(0.0f);
}

}  // namespace

void Special::TranslateCustoms() {
    customsList.clear();
    customs.clear();
    std::string cleaned;
    for (char c : customsString) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        // Spaces and line breaks are dropped before splitting, so "TL = 50:80:0:2" reads the same
        // as "TL=50:80:0:2".
        if (letter || digit || c == ':' || c == ';' || c == ',' || c == '_' || c == '=' || c == '-') cleaned += c;
    }
    for (const std::string& piece : Split(cleaned, ';')) {
        std::vector<std::string> pair = Split(piece, '=');
        // The empty piece after a closing ';' has one part and "A=1=2" has three, so both are
        // skipped.
        if (pair.size() == 2) customsList.emplace_back(pair[0], pair[1]);
    }
    for (const auto& [key, value] : customsList) {
        // The number of values each key must have. Other keys stay in customsList but do not reach
        // customs.
        size_t wanted = 0;
        if (key == "TL")
            wanted = 4;
        else if (key == "CMD_AO")
            wanted = 1;
        else
            continue;
        const std::vector<std::string> parts = Split(value, ':');
        // "TL=50:80:0:2" has the four parts wanted and becomes {50, 80, 0, 2}; "TL=50:80" is
        // dropped.
        if (parts.size() != wanted) continue;
        std::vector<float> numbers;
        for (const std::string& part : parts) numbers.push_back(ParseCustomNumber(part));
        customs.emplace_back(key, std::move(numbers));
    }
    // Both lists are complete here; the rest only logs them.
    if (!Log::Enabled()) return;
    for (size_t i = 0; i < customs.size(); ++i) {
        std::string line = "CUSTOMS PRINT: " + std::to_string(i) + "KEY: " + customs[i].first;
        for (size_t j = 0; j < customs[i].second.size(); ++j) {
            line += "VALUES: " + std::to_string(j) + " : " + FormatFloat(customs[i].second[j]);
        }
        Log::Info(line);
    }
}

std::vector<Special_TL> Special::GetAllOf(const std::string& code) const {
    std::vector<Special_TL> result;
    for (const auto& [key, values] : customs) {
        // The size test guards values[3]: asking for "CMD_AO", whose entries hold one number,
        // gives an empty result.
        if (key != code || values.size() < 4) continue;
        result.push_back({values[0], values[1], values[2], values[3]});
    }
    return result;
}
