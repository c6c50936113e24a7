/*
 * Builds each script's query by chaining named pairs onto RequestParameters and joining them at
 * the end. The order of the calls is the order of the pairs, so moving a line changes what is
 * sent.
 */
#include "online/assets/asset_queries.h"

#include "online/requests/request_hash.h"
#include "online/requests/request_parameters.h"

// The version of the asset format, the same for every kind.
constexpr float AssetVersion = 0.1f;

std::string AssetsPageQuery(const AssetsPageRequest& request, std::string_view uid) {
    // The owned flag goes out as the number 1 or 0, unlike isDownload below, which uses Bool.
    return RequestParameters()
        .Int("page", request.page)
        .Int("owned", request.owned ? 1 : 0)
        .Int("filter", request.filter)
        .Text("customFilter", request.customFilter)
        .Text("uid", uid)
        .Query();
}

std::string AssetDownloadQuery(AssetType type, std::string_view assetId, bool isDownload, std::string_view uid,
                               std::optional<std::string_view> password) {
    RequestParameters parameters;
    parameters.Int("asset_type", static_cast<int>(type))
        .Text("asset_id", assetId)
        .Bool("isDownload", isDownload)
        .Text("uid", uid);
    // Without a password the pair is left out entirely; an empty password that was given still
    // adds it.
    if (password) parameters.Text("password", *password);
    return parameters.Query();
}

// The extra data joins after Query has run, with nothing put between, so its caller supplies any
// separator and escaping.
std::string AssetUploadQuery(const AssetUploadRequest& request) {
    return RequestParameters()
               .Int("asset_type", static_cast<int>(request.type))
               .Text("asset_name", request.name)
               .Text("asset_desc", request.description)
               .Text("creator_id", request.uid)
               .Text("creator_name", request.creatorName)
               .Float("asset_version", AssetVersion)
               .Text("ver", request.gameVersion)
               .Text("hash", RequestHash({request.name, request.uid}))
               .Query() +
           request.extraData;
}
