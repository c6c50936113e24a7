/*
 * Lists the flag files first and decodes a picture only when Picture is asked for it, caching it
 * by nation value. The three static vectors share one index, so they are sized and cleared
 * together.
 */
#include "foundation/player/flags_loader.h"

#include "engine/core/resources.h"
#include "engine/render/texture.h"
#include "foundation/player/countries_data_class.h"

void FlagsLoader::Load() {
    // The listing is sorted and the file names start with the two-digit nation value.
    flagPaths = Resources::List("Flags_v2");
    flagsImages.assign(flagPaths.size(), nullptr);
    flagsTex.assign(flagPaths.size(), nullptr);
}

std::shared_ptr<Texture> FlagsLoader::Picture(DataModel::Countries country) {
    if (flagsImages.empty()) Load();
    // Still empty after Load means no files were listed; index 0 would not exist either.
    if (flagsImages.empty()) return nullptr;
    size_t index = static_cast<size_t>(country);
    // The sign is tested on the int, before the unsigned index is relied on.
    if (static_cast<int>(country) < 0 || index >= flagsImages.size()) index = 0;
    // Both lists share one texture object, so the file is decoded once for both uses.
    if (!flagsImages[index]) flagsImages[index] = flagsTex[index] = Texture::FromPng(flagPaths[index]);
    return flagsImages[index];
}

std::shared_ptr<Texture> FlagsLoader::GetFlag(DataModel::Countries country) { return Picture(country); }

std::shared_ptr<Texture> FlagsLoader::GetFlagTex(DataModel::Countries country) { return Picture(country); }

std::string FlagsLoader::GetShortcut(DataModel::Countries country) {
    const auto& table = CountriesDataClass::CountriesData();
    auto found = table.find(country);
    // Unlike the flags, a nation missing from the table gets an empty text, not the unknown entry.
    return found == table.end() ? std::string() : found->second.shortcut;
}

// Pictures still held by a caller's shared_ptr outlive this.
void FlagsLoader::Reset() {
    flagPaths.clear();
    flagsImages.clear();
    flagsTex.clear();
}
