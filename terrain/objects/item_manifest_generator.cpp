/*
 * Cuts the manifest text into lines, gathers names until a separator closes their folder, and
 * caches the result. Order is kept, since files are found by these positions.
 */
#include "terrain/objects/item_manifest_generator.h"

#include "engine/core/resources.h"

namespace {

// The pieces are views into the text, which must outlive them; Parse copies what it keeps.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // CR LF counts as one line end.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

ItemsManifest ItemManifestGenerator::Parse(std::string_view text) {
    ItemsManifest result;
    std::vector<std::string> names;
    std::string folder;
    for (std::string_view line : SplitLines(text)) {
        if (line.empty()) continue;
        if (line == arraySeparator) {
            // The folder is the one on the last item line before the separator; names with no
            // separator after them are not returned.
            result.emplace_back(folder, names);
            names.clear();
            folder.clear();
            continue;
        }
        const size_t nul = line.find('\0');
        if (nul == std::string_view::npos || line.find('\0', nul + 1) != std::string_view::npos) continue;
        folder = std::string(line.substr(0, nul));
        names.emplace_back(line.substr(nul + 1));
    }
    return result;
}

const ItemsManifest& ItemManifestGenerator::LoadItemsManifest() {
    if (!manifest) {
        const std::optional<std::string> text = Resources::ReadText(std::string(resourceLoadPath) + fileNameItems);
        // A missing resource is cached as an empty manifest too, so it is not looked for again
        // until Reset.
        manifest = text ? Parse(*text) : ItemsManifest{};
    }
    return *manifest;
}

void ItemManifestGenerator::Reset() { manifest.reset(); }
