// AssetUploadManager: the asset store's upload panel: the chosen local players list and its upload
// for coins, and the description typed for it, which stays in the settings store until the next
// start of the game, where the upload request reads it.
#pragma once

#include "engine/core/component.h"
#include "online/assets/asset_types.h"

#include <string>
#include <string_view>

class AssetUploadManager : public Component {
public:
    static constexpr const char* DescriptionKey = "ifdescassetstoreupload";
    static constexpr int UploadPrice = 500;
    // The longest description the server keeps.
    static constexpr int DescriptionLimit = 256;

    AssetType type_selected = AssetType::NULL_ASSET;
    int ID_selected = -1;
    std::string name_selected{};

    bool AssetIsSelected() const { return type_selected != AssetType::NULL_ASSET; }
    void SetAssetSelected(AssetType type, int id, std::string_view name, bool selected);
    void DeleteAssetSelection() { SetAssetSelected(AssetType::NULL_ASSET, -1, "", false); }
    // Checks the balance, takes the coins through the server and only then uploads the choice.
    void UploadAssetCall();

    static void CleanIF();
    static void SaveIF(std::string_view text);
    static std::string GetIFText();
};
