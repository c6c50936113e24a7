#include "foundation/player/flags_loader.h"

#include "engine/core/resources.h"
#include "engine/render/texture.h"
#include "foundation/player/countries_data_class.h"

namespace {

std::shared_ptr<Texture> Pick(const std::vector<std::shared_ptr<Texture>>& pictures, DataModel::Countries country) {
    int index = static_cast<int>(country);
    if (index >= 0 && index < static_cast<int>(pictures.size())) return pictures[static_cast<size_t>(index)];
    return pictures.empty() ? nullptr : pictures.front();
}

}  // namespace

void FlagsLoader::Load() {
    flagsImages.clear();
    flagsTex.clear();
    // The listing is sorted and the file names start with the two-digit nation value.
    for (const std::string& path : Resources::List("Flags_v2")) {
        std::shared_ptr<Texture> picture = Texture::FromPng(path);
        flagsImages.push_back(picture);
        flagsTex.push_back(picture);
    }
}

std::shared_ptr<Texture> FlagsLoader::GetFlag(DataModel::Countries country) {
    if (flagsImages.empty()) Load();
    return Pick(flagsImages, country);
}

std::shared_ptr<Texture> FlagsLoader::GetFlagTex(DataModel::Countries country) {
    if (flagsImages.empty()) Load();
    return Pick(flagsTex, country);
}

std::string FlagsLoader::GetShortcut(DataModel::Countries country) {
    const auto& table = CountriesDataClass::CountriesData();
    auto found = table.find(country);
    return found == table.end() ? std::string() : found->second.shortcut;
}

void FlagsLoader::Reset() {
    flagsImages.clear();
    flagsTex.clear();
}
