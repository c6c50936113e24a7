#include "app/scenes/scene_builders.h"

#include "competition/tournament/tournament_for_play.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/wallet_hooks.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scene_queue.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/account/communication_manager.h"
#include "online/account/server_communication.h"
#include "online/assets/asset_store_manager.h"
#include "online/gamedata/game_data_symchronized.h"
#include "online/inventory/requests_php.h"
#include "online/sync/synchronization.h"
#include "online/validation/validation_manager.h"
#include "profile/adverts/rewarded_ads.h"
#include "profile/shop/button_manager.h"
#include "profile/wallet/wallet_service.h"
#include "ui/grid/populate_grid.h"
#include "ui/navigation/navigation.h"

#include <utility>

namespace {

// Runs the request on "ServerCOM", so that it outlives the scene that asked; without the object
// nothing can be sent, and the request is over at once.
template <typename Request>
void StartOnServerCom(ServiceHooks::RequestStatus status, Request request) {
    Synchronization* synchronization = Synchronization::Find();
    if (!synchronization) {
        status(ServiceHooks::RequestEnded);
        return;
    }
    synchronization->StartCoroutine((synchronization->*request)(std::move(status)));
}

// Runs `operation` on the communication manager of "ServerCOM"; without it nothing can be sent.
template <typename Operation>
void OnCommunicationManager(Operation operation) {
    if (CommunicationManager* manager = CommunicationManager::Find()) {
        operation(*manager);
        return;
    }
    Log::Error("NO COMMUNICATION MANAGER ON SERVERCOM");
}

// The start-up's validation, registration and wait for it, through the validation windows.
void InstallStartUpHooks(ServiceHooks& hooks) {
    using Continuation = ServiceHooks::Continuation;
    hooks.verifyAtStart = [](Continuation passed) {
        OnCommunicationManager([&](CommunicationManager& m) { m.OnStartVerification({std::move(passed)}, {}); });
    };
    hooks.registerAccount = [](Continuation passed) {
        OnCommunicationManager([&](CommunicationManager& m) { m.Register({std::move(passed)}, {}); });
    };
    hooks.isRegisteredUser = [] {
        const ServerCommunication* server = ServerCommunication::Find();
        return server && server->isRegisteredUser;
    };
    // The wait ran out: the error screen, with play offline; its retry validates again and then
    // registers again.
    hooks.registrationWaitEnded = [](Continuation retried) {
        ValidationManager* window = CommunicationManager::PrepareValidation();
        if (!window) return;
        CommunicationManager::FillValidation(*window, {}, {std::move(retried)}, {}, ValidationMode::START);
        window->OpenAtError(ValidationManager::SERVER_ERROR);
    };
    hooks.setOfflineIndicator = [](bool on) {
        OnCommunicationManager([on](CommunicationManager& m) { m.SetOfflineIndicator(on); });
    };
    hooks.requestTrophyCode = [](int paid, bool multi, int upto, ServiceHooks::Granted done) {
        Synchronization* synchronization = Synchronization::Find();
        if (!synchronization) {
            done(false);
            return;
        }
        synchronization->CTCGen(paid, multi, upto,
                                [done](ServerResponseCode code) { done(code == ServerResponseCode::OK); });
    };
}

// Every change of the wallet as a transaction that the server confirms.
void InstallWalletHooks(WalletHooks& wallet) {
    using ActionList = WalletHooks::ActionList;
    wallet.addCoins = [](int quantity, ItemToBuy item, ActionList onSuccess, ActionList onFail) {
        OnCommunicationManager(
            [&](CommunicationManager& m) { m.AddCoins(quantity, item, std::move(onSuccess), std::move(onFail)); });
    };
    wallet.takeCoins = [](int quantity, ActionList onSuccess, ActionList onFail) {
        OnCommunicationManager(
            [&](CommunicationManager& m) { m.TakeCoins(quantity, std::move(onSuccess), std::move(onFail)); });
    };
    wallet.addLevel = [](Level kind, ActionList onSuccess, ActionList onFail) {
        OnCommunicationManager(
            [&](CommunicationManager& m) { m.AddLevel(kind, std::move(onSuccess), std::move(onFail)); });
    };
    wallet.addAttempts = [](ItemToBuy item, int quantity, ActionList onSuccess, ActionList onFail) {
        OnCommunicationManager(
            [&](CommunicationManager& m) { m.AddAttempts(item, quantity, std::move(onSuccess), std::move(onFail)); });
    };
    wallet.takeAttempts = [](int quantity, ActionList onSuccess, ActionList onFail) {
        OnCommunicationManager(
            [&](CommunicationManager& m) { m.TakeAttempts(quantity, std::move(onSuccess), std::move(onFail)); });
    };
    wallet.getCoins = [] { OnCommunicationManager([](CommunicationManager& m) { m.GetCoins(); }); };
}

// Other users' info windows, and the redemption of the inventory's rewards through the server.
void InstallInventoryHooks(ServiceHooks& hooks) {
    hooks.getUserInfo = [](const std::string& uid) {
        if (Synchronization* synchronization = Synchronization::Find()) synchronization->GetUserInfoFunction(uid);
    };
    WalletService::redeemReward = [](int localNumber, std::string dbid, WalletService::ActionList onRedeemed) {
        RequestsPHP* requests = RequestsPHP::Find();
        if (!requests) {
            Log::Error("NO REDEMPTION ON SERVERCOM");
            return;
        }
        requests->StartCoroutine(requests->CoinCheckIE(localNumber, std::move(dbid), std::move(onRedeemed)));
    };
}

// The online hills' operations of "ServerCOM", for the shop's hill purchases and the play scene's
// canvas; without the object nothing can be sent.
void InstallHillHooks(ServiceHooks& hooks) {
    hooks.uploadHill = [](int cid, const std::string& message) {
        if (Synchronization* synchronization = Synchronization::Find()) synchronization->UploadHillCall(cid, message);
    };
    hooks.reportHill = [](int cid, const std::string& message) {
        if (Synchronization* synchronization = Synchronization::Find()) synchronization->ReportHillCall(cid, message);
    };
    hooks.downloadHill = [](const std::string& hillId, const std::string& creator) {
        if (Synchronization* synchronization = Synchronization::Find())
            synchronization->LoadOnlineHill(hillId, true, creator);
    };
    hooks.rateHill = [](const std::string& hillId, int vote) {
        if (Synchronization* synchronization = Synchronization::Find()) synchronization->RateHillCall(hillId, vote);
    };
    hooks.deleteOnlineHill = [](const std::string& hillId, const std::string& creatorId) {
        if (Synchronization* synchronization = Synchronization::Find())
            synchronization->DeleteHillCall(hillId, creatorId);
    };
}

// The asset store's operations for the custom tournaments' panels and form: the joining, paid
// through the store's download, and the uploads of a tournament and its hills.
void InstallAssetHooks(ServiceHooks& hooks) {
    hooks.joinTournament = [](const std::string& tid, int fee, const std::string& password) {
        AssetStoreManager::DownloadAssetCall(AssetType::TOURNAMENT_CUSTOM, tid, fee, password);
    };
    hooks.uploadAsset = [](int type, const std::string& data, const std::string& name,
                           const std::vector<std::string>& extra, ServiceHooks::AssetReply reply,
                           ServiceHooks::Continuation ended) {
        Synchronization* synchronization = Synchronization::Find();
        if (!synchronization) {
            ended();
            return;
        }
        synchronization->StartCoroutine(synchronization->UploadAssetThen(data, name, static_cast<AssetType>(type),
                                                                         extra, std::move(reply), std::move(ended)));
    };
}

// The cup scene's tournament: its refresh, results and attempt purchase, and the tournament it
// opens on; the trial guard and a cup jump read the current tournament's conditions.
void InstallTournamentHooks(ServiceHooks& hooks) {
    Synchronization::SetCT(Synchronization::CT);
    hooks.tcRefresh = [] {
        Synchronization* synchronization = Synchronization::Find();
        if (synchronization && !GlobalVariables::IsOffline()) synchronization->TCRefresh();
    };
    hooks.getKvrCupLeaderboardScores = [](bool silent) {
        Synchronization* synchronization = Synchronization::Find();
        if (synchronization && !GlobalVariables::IsOffline()) synchronization->GetKvrCupLeaderboardScores(silent);
    };
    hooks.buyTournamentAttempts = [](ServiceHooks::Continuation bought) {
        if (Synchronization* synchronization = Synchronization::Find()) synchronization->BuyAtt({std::move(bought)});
    };
    hooks.openCustomTournament = [](int tid) {
        if (GlobalVariables::IsOffline() || !Navigation::IsSceneBuilt(ScenesNumeration::KVRCup))
            return Navigation::ShowNotAvailable();
        Synchronization::SetCT(CustomTournamentConfig(tid));
        if (ManageLevel* level = ManageLevel::Find()) level->LoadKVRCupScene();
    };
}

}  // namespace

void InstallOnlineServices() {
    ServiceHooks& hooks = ServiceHooks::Current();
    hooks.getGameData = [](ServiceHooks::RequestStatus status) {
        StartOnServerCom(std::move(status), &Synchronization::GetGameDataIE);
    };
    hooks.getAwardResources = [](ServiceHooks::RequestStatus status) {
        StartOnServerCom(std::move(status), &Synchronization::GetGameDataSIE);
    };
    // The own venues' rows: a delete from the device works offline too; an upload says it is not
    // available then.
    PopulateGrid::bindOwnHillButton = [](GameObject& button) { button.AddComponent<ButtonManager>(); };
    // The advert buttons refuse by themselves while offline.
    hooks.showAd = [](int kind) {
        if (RewardedAds* ads = RewardedAds::Find()) ads->ShowAd(static_cast<RewardedAds::AdType>(kind));
    };
    // The tiles of the last game data, shown before this start's reply comes.
    SceneQueue::SetHook(SceneHook::RESTORE_TILE_DATA, [](int) { GameDataSymchronized::LoadExistingData(); });
    SceneQueue::SetHook(SceneHook::SERVER_REQUESTS, [](int) {
        if (Synchronization* synchronization = Synchronization::Find()) synchronization->StartRun();
    });
    // Without a server the start-up goes on offline and the wallet is settled in the store, as
    // the game has always played.
    if (!GlobalVariables::GetServerConfig().HasServer()) return;
    InstallStartUpHooks(hooks);
    InstallWalletHooks(WalletHooks::Current());
    InstallInventoryHooks(hooks);
    hooks.openChat = [] {
        if (GlobalVariables::IsOffline()) return Navigation::ShowNotAvailable();
        Navigation::Open(ScenesNumeration::ChatScene, [](ManageLevel& level) { level.LoadChat(); });
    };
    hooks.openAssetStore = [] {
        if (GlobalVariables::IsOffline()) return Navigation::ShowNotAvailable();
        Navigation::Open(ScenesNumeration::AssetStoreScene, [](ManageLevel& level) { level.LoadLastAssetStore(); });
    };
    InstallHillHooks(hooks);
    InstallAssetHooks(hooks);
    InstallTournamentHooks(hooks);
    SceneQueue::SetHook(SceneHook::OFFLINE_INDICATOR, [](int) {
        if (CommunicationManager* manager = CommunicationManager::Find()) manager->ChangedActiveScene();
    });
}
