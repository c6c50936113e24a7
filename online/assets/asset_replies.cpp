/*
 * Turns the asset store's raw reply text into values the store can use. Downloads and tournament
 * joinings pass through DecodeHtmlEntities before they are read, while list rows and tournament
 * pages are read as they came. A download, row or page that does not fit its expected shape gives
 * an empty optional, and the caller decides what to show. Nothing here keeps state between calls.
 */
#include "online/assets/asset_replies.h"

#include "engine/serial/utf8.h"
#include "foundation/helpers/invariant_text.h"
#include "online/replies/key_lookup.h"

#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr std::pair<std::string_view, std::string_view> NamedEntities[] = {
    {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"},
};

// The character a reference's name (between "&" and ";") stands for, when it names one.
bool AppendReference(std::string& out, std::string_view name) {
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        uint32_t code = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        // The check on end refuses trailing text, so "#12a" is not taken as 12. A number too large
        // for 32 bits comes back as an error.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return false;
        // Zero, values past the last code point and surrogate halves have no character to append.
        // Refusing zero also means that decoding never adds a NUL, the byte ReadTournamentJoin
        // splits its records at.
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        AppendUtf8(out, code);
        return true;
    }
    for (const auto& [entity, character] : NamedEntities) {
        if (name != entity) continue;
        out += character;
        return true;
    }
    return false;
}

// The views point into row, whose text must outlive them. Empty fields are kept, because
// ReadAssetListRow goes by position and count: "a\t\tb" gives three fields, and an empty row gives
// one.
std::vector<std::string_view> Fields(std::string_view row) {
    std::vector<std::string_view> fields;
    for (size_t from = 0;;) {
        const size_t tab = row.find('\t', from);
        fields.push_back(row.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
        if (tab == std::string_view::npos) return fields;
        from = tab + 1;
    }
}

int NumberOr0(std::string_view text) { return TextToInt(text).value_or(0); }

}  // namespace

std::string DecodeHtmlEntities(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t end = text[at] == '&' ? text.find(';', at) : std::string_view::npos;
        // The longest code point, "&#x10FFFF;", has its ";" 9 past the "&", so it fits the limit.
        // Decoded text is not scanned again: "&amp;lt;" becomes "&lt;", not "<".
        if (end != std::string_view::npos && end - at <= 10 &&
            AppendReference(decoded, text.substr(at + 1, end - at - 1))) {
            at = end + 1;
            continue;
        }
        decoded += text[at++];
    }
    return decoded;
}

std::optional<SkiJumpersList> ReadDownloadedList(std::string_view reply) {
    std::optional<SkiJumpersList> list = SkiJumpersList::FromJsonText(DecodeHtmlEntities(reply));
    if (!list || list->SJP_list.empty()) return std::nullopt;
    return list;
}

std::optional<AssetListRow> ReadAssetListRow(std::string_view text) {
    const std::vector<std::string_view> fields = Fields(text);
    if (fields.size() < 8) return std::nullopt;
    AssetListRow row{.id = std::string(fields[0]),
                     .type = NumberOr0(fields[1]),
                     .name = std::string(fields[2]),
                     .description = std::string(fields[3]),
                     .author = std::string(fields[4]),
                     .typeLabel = AssetTypeLabel(NumberOr0(fields[1]))};
    // A list's "12" shows as "x12"; a tournament's "3" and "16" show as "[3/16]". The count is
    // checked before the later fields are indexed, as fields[9] needs ten of them.
    switch (static_cast<AssetType>(row.type)) {
    case AssetType::PLAYERS_LIST:
        if (fields.size() != 8) return std::nullopt;
        row.downloads = "x" + std::string(fields[6]);
        break;
    case AssetType::TOURNAMENT_CUSTOM:
        if (fields.size() != 10) return std::nullopt;
        row.downloads = "[" + std::string(fields[6]) + "/" + std::string(fields[7]) + "]";
        row.cost = NumberOr0(fields[9]);
        break;
    default: break;
    }
    return row;
}

std::optional<std::vector<std::string>> ReadTournamentPage(std::string_view reply) {
    // The length is given because a view made from the literal alone would stop at the NUL and be
    // empty.
    return FindHeader(reply, "CODEijugebeqi:", std::string_view("\0", 1));
}

TournamentJoinReply ReadTournamentJoin(std::string_view reply) {
    const std::string decoded = DecodeHtmlEntities(reply);
    return {FindKeyValuesInResponse(decoded, "TID:", '\0', '\t'), FindKeyValuesInResponse(decoded, "ERR:", '\0', '\t')};
}
