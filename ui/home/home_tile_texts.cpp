/*
 * Turns the raw fields of a server tile into what the home menu shows: texts with real line
 * breaks, a closed answer and a picture that is known to exist.
 */
#include "ui/home/home_tile_texts.h"

#include "engine/core/resources.h"

#include <algorithm>

namespace HomeTileTexts {
namespace {

// Two characters, a backslash and an n, as the text carries them; not a newline.
constexpr std::string_view LineBreakPair = "\\n";

bool IsBareName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Characters, not bytes: a one-letter text in any script is still one character.
size_t Characters(std::string_view text) {
    // In UTF-8 every byte after a character's first has the form 10xxxxxx and is skipped, so "é",
    // two bytes, counts as one.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string WithLineBreaks(std::string text) {
    for (size_t at = text.find(LineBreakPair); at != std::string::npos; at = text.find(LineBreakPair, at + 1))
        text.replace(at, LineBreakPair.size(), "\n");
    return text;
}

}  // namespace

// The counts go right after the first pair: "A\n\nB" with 3 and 10 becomes the lines "A", "3 / 10"
// and "B". Without a pair they form a last line, or the only one if the text is empty.
std::string Info2WithCounts(const GMSD& tile) {
    const std::string counts = std::to_string(tile.cpCount) + " / " + std::to_string(tile.apCount);
    const size_t pair = tile.info2.find(LineBreakPair);
    if (pair == std::string::npos) return WithLineBreaks(tile.info2) + (tile.info2.empty() ? "" : "\n") + counts;
    const size_t after = pair + LineBreakPair.size();
    return WithLineBreaks(tile.info2.substr(0, after) + counts + tile.info2.substr(after));
}

// An empty or one-character hint counts as none.
bool HasHint(const GMSD& tile) { return Characters(tile.infoHint) > 1; }

bool IsClosed(const GMSD& tile) { return tile.hideIcon == 1; }

std::string ClosedAnswer(const GMSD& tile) { return Characters(tile.hideIconInfo) > 1 ? tile.hideIconInfo : Closed; }

// Names with a slash, a dot or a space, and names not in the folder's list, get the default
// picture.
std::string Picture(std::string_view iconName) {
    if (!IsBareName(iconName)) return DefaultPicture;
    const std::string wanted = std::string(PictureFolder) + "/" + std::string(iconName);
    const std::vector<std::string> pictures = Resources::List(PictureFolder);
    return std::find(pictures.begin(), pictures.end(), wanted) != pictures.end() ? wanted : DefaultPicture;
}

}  // namespace HomeTileTexts
