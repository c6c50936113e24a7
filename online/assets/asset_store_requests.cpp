// Synchronization's asset store requests: the shelf's pages for the store's two sections, the
// download of an asset and the upload of one. A downloaded players list goes through the game's
// list reader as a stored one does, and one it refuses is shown as an error with nothing stored;
// a tournament's download is its joining, whose reply names every tournament joined and the
// server's reasons when it refused; an upload succeeds only when the server answers that it took
// it, and its refusal is shown.
#include "competition/lists/competitor_lists.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/assets/asset_queries.h"
#include "online/assets/asset_replies.h"
#include "online/assets/asset_store_manager.h"
#include "online/assets/asset_upload_manager.h"
#include "online/assets/assets_online_view_manager.h"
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

// A tournament's joining: the joined list as the server names it, then the server's reasons, each
// in a dialog that stays until tapped; true when there were none.
bool JoinedFrom(std::string_view reply) {
    TournamentJoinReply joining = ReadTournamentJoin(reply);
    AssetStoreManager::SetJT(std::move(joining.joined));
    if (joining.errors.empty()) return true;
    RequestDialogs::CloseAll();
    if (DialogManager* dialogs = DialogManager::Find())
        for (const std::string& error : joining.errors) dialogs->ShowSimpleDialog("ERROR: " + error, false, true);
    return false;
}

// What a section's list request asks for: its view manager's view, page and filter (the last one
// found wins), shown in its title; the first page of the shared assets without one.
struct SectionView {
    AssetViewType type = AssetViewType::ASSETS;
    int page = 0;
    std::string customFilter{};
    bool found = false;
};

SectionView ViewOfSection(int section) {
    SectionView view;
    for (AssetsOnlineViewManager* manager : AssetsOnlineViewManager::All()) {
        if (manager->sectionNr != section) continue;
        view = {manager->GetViewType(), manager->GetOnlineAssetsPage(), manager->GetFilterCustom(), true};
        manager->SetTitle(view.page);
    }
    return view;
}

}  // namespace

void Synchronization::GetOnlineAssetsFunction() {
    if (GlobalVariables::IsOffline()) return;
    StartCoroutine(GetOnlineAssets());
}

Routine Synchronization::GetOnlineAssets() {
    const AssetStoreManager* store = AssetStoreManager::Find();
    const int section = store ? store->activeSection : 0;
    SectionView view = ViewOfSection(section);
    return GetOnlineAssets(view.type, view.page, section == 0, 1, std::move(view.customFilter), section);
}

void Synchronization::GetOnlineAssetsAllSectionsFunction() {
    if (GlobalVariables::IsOffline()) return;
    for (int section : {0, 1}) {
        SectionView view = ViewOfSection(section);
        // Without the store's sections nothing says whose entries section 0 lists.
        const bool owned = section == 0 && view.found;
        StartCoroutine(GetOnlineAssets(view.type, view.page, owned, 1, std::move(view.customFilter), section));
    }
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
        [section, type](const std::string& reply) {
            AssetStoreManager* store = AssetStoreManager::Find();
            if (!store) return;
            if (type == AssetViewType::TOURNAMENTS)
                store->Populate(ReadTournamentPage(reply), section);
            else
                store->Populate(std::string_view(reply), section);
        },
        [](const std::string& why) { Log::Error(why); });
}

void Synchronization::LoadOnlineAsset(AssetType type, const std::string& asset_id, bool isDownload,
                                      const std::string& password) {
    if (GlobalVariables::IsOffline()) return;
    RequestDialogs::OpenWait();
    StartCoroutine(GetOnlineAsset(type, asset_id, isDownload, password));
}

Routine Synchronization::GetOnlineAsset(AssetType type, std::string asset_id, bool isDownload, std::string password) {
    const bool checkedByServer = type == AssetType::TOURNAMENT_CUSTOM && GlobalVariables::GetServerConfig().strictMode;
    const std::string address =
        AddressTable::Links().getOnlineAssetURL +
        AssetDownloadQuery(type, asset_id, isDownload, GlobalVariables::GetUIDR(),
                           checkedByServer ? std::optional<std::string_view>(password) : std::nullopt);
    bool confirm = false;
    // Made before it is awaited: GCC 12 destroys a lambda made inside a co_await expression twice.
    Routine request = SendScriptRequestWithReason(
        address, std::nullopt,
        [&](const std::string& reply) {
            if (type == AssetType::TOURNAMENT_CUSTOM) {
                confirm = JoinedFrom(reply);
                return;
            }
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

Routine Synchronization::DownloadAssetConfirm(float delayTime, bool, AssetType type) {
    co_await WaitForSeconds(delayTime);
    RequestDialogs::CloseAll();
    RequestDialogs::ShowInformation("ASSET DOWNLOADED!");
    if (type != AssetType::TOURNAMENT_CUSTOM) co_return;
    // The screen the joining came from shows the tournament joined.
    const int scene = SceneManager::GetActiveScene().BuildIndex();
    if (scene == ScenesNumeration::KVRCup) {
        if (ManageLevel* level = ManageLevel::Find()) level->LoadKVRCupScene();
    } else if (scene == ScenesNumeration::AssetStoreScene) {
        GetOnlineAssetsAllSectionsFunction();
    }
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

Routine Synchronization::UploadAssetThen(std::string aSerialized, std::string assetName, AssetType type,
                                         std::vector<std::string> addData, AssetReplyCallback c,
                                         std::function<void()> ended) {
    co_await UploadAsset(std::move(aSerialized), std::move(assetName), type, std::move(addData), std::move(c), false);
    if (ended) ended();
}
