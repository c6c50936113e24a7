// Synchronization's asset store requests: the shelf's pages for the store's two sections, the
// download of an asset and the upload of one. A downloaded players list goes through the game's
// list reader as a stored one does, and one it refuses is shown as an error with nothing stored;
// an upload succeeds only when the server answers that it took it, and its refusal is shown.
#include "competition/lists/competitor_lists.h"
#include "engine/core/log.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/settings/global_variables.h"
#include "online/assets/asset_queries.h"
#include "online/assets/asset_replies.h"
#include "online/assets/asset_store_manager.h"
#include "online/assets/asset_upload_manager.h"
#include "online/hills/hill_replies.h"
#include "online/requests/address_table.h"
#include "online/sync/request_dialogs.h"
#include "online/sync/request_frame.h"
#include "online/sync/synchronization.h"
#include "ui/dialogs/dialog_manager.h"

#include <exception>
#include <utility>

namespace {

// The error of a download the server refused or sent no readable list for.
std::string DownloadError(std::string_view reply) {
    if (reply.starts_with("RES:")) return RefusalText(ReadHillAnswer(reply), "ERROR [X6]");
    return "ERROR [X6]";
}

// The stored list's name and enabled profiles, read without making any of them the current
// profile, so that sharing a list never puts a computer's profile where the player's own is.
SkiJumpersList SharedList(int list) {
    SkiJumpersList shared;
    shared.name = CompetitorsListManager::GetCLISTName(list);
    for (int id = 0; id < SkiJumperProfileManager::GetSJPNumber(list); ++id)
        if (SkiJumperProfileManager::GetSJPEnabled(list, id))
            shared.SJP_list.push_back(SkiJumperProfileManager::ReadSJP(list, id));
    return shared;
}

}  // namespace

void Synchronization::GetOnlineAssetsFunction() {
    if (GlobalVariables::IsOffline()) return;
    StartCoroutine(GetOnlineAssets());
}

Routine Synchronization::GetOnlineAssets() {
    const AssetStoreManager* store = AssetStoreManager::Find();
    const int section = store ? store->activeSection : 0;
    return GetOnlineAssets(AssetViewType::ASSETS, 0, section == 0, 1, "", section);
}

void Synchronization::GetOnlineAssetsAllSectionsFunction() {
    if (GlobalVariables::IsOffline()) return;
    // Without the store on the scene nothing says whose entries section 0 lists.
    const bool owned = AssetStoreManager::Find() != nullptr;
    StartCoroutine(GetOnlineAssets(AssetViewType::ASSETS, 0, owned, 1, "", 0));
    StartCoroutine(GetOnlineAssets(AssetViewType::ASSETS, 0, false, 1, "", 1));
}

Routine Synchronization::GetOnlineAssets(AssetViewType type, int page, bool owned, int filter, std::string customFilter,
                                         int section) {
    const ScriptAddresses& links = AddressTable::Links();
    const std::string address =
        (type == AssetViewType::TOURNAMENTS ? links.getTCViewAllURL : links.viewOnlineAssetURL) +
        AssetsPageQuery({page, owned, filter, std::move(customFilter)}, GlobalVariables::GetUIDR());
    Log::Info("Sync post_url: " + address);
    return SendScriptRequestWithReason(
        address, std::nullopt,
        [section](const std::string& reply) {
            if (AssetStoreManager* store = AssetStoreManager::Find()) store->Populate(std::string_view(reply), section);
        },
        [](const std::string& why) { Log::Error(why); });
}

void Synchronization::LoadOnlineAsset(AssetType type, const std::string& asset_id, bool isDownload,
                                      const std::string&) {
    if (GlobalVariables::IsOffline()) return;
    RequestDialogs::OpenWait();
    StartCoroutine(GetOnlineAsset(type, asset_id, isDownload));
}

Routine Synchronization::GetOnlineAsset(AssetType type, std::string asset_id, bool isDownload) {
    const std::string address = AddressTable::Links().getOnlineAssetURL +
                                AssetDownloadQuery(type, asset_id, isDownload, GlobalVariables::GetUIDR());
    bool confirm = false;
    // Made before it is awaited: GCC 12 destroys a lambda made inside a co_await expression twice.
    Routine request = SendScriptRequestWithReason(
        address, std::nullopt,
        [&](const std::string& reply) {
            if (type != AssetType::PLAYERS_LIST) {
                confirm = true;
                return;
            }
            const std::optional<SkiJumpersList> list = ReadDownloadedList(reply);
            if (!list) {
                Log::Error("ERROR: the downloaded players list does not read");
                RequestDialogs::CloseAll();
                RequestDialogs::ShowInformation(DownloadError(reply));
                return;
            }
            list->StoreMe();
            confirm = true;
        },
        [](const std::string& why) {
            Log::Error(why);
            RequestDialogs::CloseAll();
            RequestDialogs::ShowInformation("ERROR [X8]");
        });
    co_await request;
    if (confirm) StartCoroutine(DownloadAssetConfirm(waitTime, false, type));
}

Routine Synchronization::DownloadAssetConfirm(float delayTime, bool, AssetType) {
    co_await WaitForSeconds(delayTime);
    RequestDialogs::CloseAll();
    RequestDialogs::ShowInformation("ASSET DOWNLOADED!");
}

void Synchronization::UploadAssetCall(AssetType type, int assetID) {
    UploadAssetCommon();
    UploadAsset(type, assetID);
}

void Synchronization::UploadAssetCommon() {
    if (!GlobalVariables::IsOffline()) RequestDialogs::OpenWait();
}

void Synchronization::UploadAsset(AssetType type, int assetID) {
    if (type != AssetType::PLAYERS_LIST) return;
    SkiJumpersList list = SharedList(assetID);
    std::string name = list.name;
    StartCoroutine(UploadAssetCallIE(std::move(list), std::move(name), type, {}, {}, true));
}

Routine Synchronization::UploadAssetCallIE(SkiJumpersList obj, std::string assetName, AssetType type,
                                           std::vector<std::string> addData, AssetReplyCallback c, bool showDialog) {
    co_await UploadAsset(obj.ToJsonText(), std::move(assetName), type, std::move(addData), std::move(c), showDialog);
}

Routine Synchronization::UploadAsset(std::string aSerialized, std::string assetName, AssetType type,
                                     std::vector<std::string> addData, AssetReplyCallback c, bool showDialog) {
    AssetUploadRequest upload{type,
                              std::move(assetName),
                              AssetUploadManager::GetIFText(),
                              GlobalVariables::GetUIDR(),
                              ProfileLoaded::SJP_default.MSP.name,
                              GlobalVariables::GetGameVersion()};
    for (const std::string& extra : addData) upload.extraData += extra;
    const std::string address = AddressTable::Links().addOnlineAssetURL + AssetUploadQuery(upload);
    Log::Info("Sync post_url: " + address);
    std::optional<std::string> answered;
    Routine request = SendScriptRequestWithReason(
        address, PayloadField{"assetData", std::move(aSerialized)},
        [&](const std::string& reply) {
            Log::Info("OUPUT: " + reply);
            answered = reply;
        },
        [](const std::string& why) {
            Log::Error(why);
            RequestDialogs::CloseAll();
            RequestDialogs::ShowInformation("ERROR [79]");
        });
    co_await request;
    if (!answered) co_return;
    // A caller with its own reading of the reply (a tournament's id) reads it itself.
    if (!c) {
        const HillAnswer answer = ReadHillAnswer(*answered);
        if (!answer.accepted) {
            RequestDialogs::CloseAll();
            RequestDialogs::ShowInformation(RefusalText(answer, "ERROR [79]"));
            co_return;
        }
    }
    co_await UploadAssetContinue(waitTime, std::move(*answered), std::move(c), showDialog);
}

Routine Synchronization::UploadAssetContinue(float delayTime, std::string response, AssetReplyCallback c,
                                             bool showDialog) {
    co_await WaitForSeconds(delayTime);
    if (c) {
        try {
            c(response);
        } catch (const std::exception& e) {
            Log::Error(std::string("EXCEPTION CALLING CALLBACK ") + e.what());
        }
        co_return;
    }
    if (showDialog) {
        RequestDialogs::CloseAll();
        RequestDialogs::ShowInformation("ASSET UPLOADED!");
    }
    GetOnlineAssetsAllSectionsFunction();
}
