// The queries of the asset store's scripts, each in the order its script reads it. Every value
// from the server (an asset id) is escaped, so that it cannot end its pair or add one; the upload's
// signature is made over the name and the uid before escaping. The extra data of an upload is
// appended as its caller wrote it.
#pragma once

#include "online/assets/asset_types.h"

#include <optional>
#include <string>
#include <string_view>

struct AssetsPageRequest {
    int page = 0;
    bool owned = false;
    int filter = 1;
    std::string customFilter{};
};

struct AssetUploadRequest {
    AssetType type = AssetType::NULL_ASSET;
    std::string name{};
    std::string description{};
    std::string uid{};
    std::string creatorName{};
    std::string gameVersion{};
    std::string extraData{};
};

std::string AssetsPageQuery(const AssetsPageRequest& request, std::string_view uid);
// A password, when given, follows the uid (a tournament's joining on a server that checks it).
std::string AssetDownloadQuery(AssetType type, std::string_view assetId, bool isDownload, std::string_view uid,
                               std::optional<std::string_view> password = std::nullopt);
std::string AssetUploadQuery(const AssetUploadRequest& request);
