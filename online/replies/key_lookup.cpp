/*
 * Searches reply texts for keys without splitting more than is needed. The two key lookups share
 * EachMatch, which walks the records in place and hands each match to a callback that says whether
 * to go on. FindHeader splits the text into sections and then pieces. The inner steps work on
 * views of the reply, while the results are copied into strings and may outlive it.
 */
#include "online/replies/key_lookup.h"

namespace {

constexpr std::string_view SectionDivider = "\\a";

// The result has at least one piece, which callers rely on when they read piece 0. An empty
// divider would be found at the same place forever, so it gives the whole text as one piece.
std::vector<std::string_view> SplitOnText(std::string_view text, std::string_view divider) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at; !divider.empty() && (at = text.find(divider, start)) != std::string_view::npos;
         start = at + divider.size())
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

// Field 1 of a record, when it has at least two fields and its field 0 holds the key. Only the
// first two fields are looked at: most records of a long reply are passed over by their key.
std::optional<std::string_view> ValueOfMatching(std::string_view record, std::string_view key, char childSeparator) {
    const size_t first = record.find(childSeparator);
    // The key may sit anywhere in field 0, so an empty key matches the first record that has two
    // fields.
    if (first == std::string_view::npos || record.substr(0, first).find(key) == std::string_view::npos)
        return std::nullopt;
    const size_t second = record.find(childSeparator, first + 1);
    // In "RES: TAB 5 TAB 7" without the spaces, the separators are at 4 and 6, so one character is
    // taken from 5. With no second separator, npos takes the rest of the record.
    std::string_view value = record.substr(first + 1, second == std::string_view::npos ? second : second - first - 1);
    // The last field loses the CR of a CR LF line end, as in every record.
    if (second == std::string_view::npos && value.ends_with('\r')) value.remove_suffix(1);
    return value;
}

// `found` returns false to end the walk and true to go on to the next match.
template <typename Found>
void EachMatch(std::string_view response, std::string_view key, char separator, char childSeparator, Found found) {
    size_t start = 0;
    while (true) {
        const size_t end = response.find(separator, start);
        const std::string_view record = response.substr(start, end == std::string_view::npos ? end : end - start);
        if (auto value = ValueOfMatching(record, key, childSeparator); value && !found(*value)) return;
        // Tested after the record has been looked at, so the last record, or a reply without
        // separators, is not missed.
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

}  // namespace

std::optional<std::string> FindKeyValueInResponse(std::string_view response, std::string_view key, char separator,
                                                  char childSeparator) {
    std::optional<std::string> value;
    EachMatch(response, key, separator, childSeparator, [&](std::string_view field) {
        value = std::string(field);
        // Ends the walk at the first match, leaving later records unread.
        return false;
    });
    return value;
}

std::vector<std::string> FindKeyValuesInResponse(std::string_view response, std::string_view key, char separator,
                                                 char childSeparator) {
    std::vector<std::string> values;
    EachMatch(response, key, separator, childSeparator, [&](std::string_view field) {
        values.emplace_back(field);
        return true;
    });
    return values;
}

std::optional<std::vector<std::string>> FindHeader(std::string_view input, std::string_view header,
                                                   std::string_view divider) {
    for (std::string_view section : SplitOnText(input, SectionDivider)) {
        const std::vector<std::string_view> pieces = SplitOnText(section, divider);
        // With the divider "|", the section "A|x|y" answers the header "A" with x and y, and "A"
        // alone with an empty list.
        if (pieces[0] == header) return std::vector<std::string>(pieces.begin() + 1, pieces.end());
    }
    return std::nullopt;
}
