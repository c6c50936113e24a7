/*
 * Keeps the asset store's rows and runs what a tap on them starts. A reply is split into row
 * texts, each is parsed by ReadAssetListRow, and the readable ones are drawn through
 * AssetStoreScreen and kept per section. A purchase runs from the confirmation to
 * DownloadAssetCall, then the payment, then Synchronization's download. The joined tournaments'
 * ids are static, so they are shared by all managers and outlast any one of them.
 */
#include "online/assets/asset_store_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "foundation/games/service_hooks.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/helpers/items_wrapper.h"
#include "online/account/communication_manager.h"
#include "online/assets/asset_store_screen.h"
#include "online/sync/synchronization.h"
#include "presentation/sound/jukebox.h"
#include "presentation/sound/sfx_sounds.h"
#include "profile/wallet/coin_manager.h"
#include "ui/dialogs/dialog_manager.h"

// No value means the list has not been read yet; an empty vector means it was read or set and
// holds no tournament.
std::optional<std::vector<std::string>> AssetStoreManager::jt_;

namespace {

void PlayCoinsTake() {
    GameObject* sounds = GameObject::Find("UISounds");
    if (SFXSounds* sfx = sounds ? sounds->GetComponent<SFXSounds>() : nullptr) sfx->PlayCoinsTake();
}

}  // namespace

AssetStoreManager* AssetStoreManager::Find() {
    GameObject* canvas = GameObject::Find(CanvasName);
    return canvas ? canvas->GetComponent<AssetStoreManager>() : nullptr;
}

void AssetStoreManager::ChangeSection(int section, bool) { activeSection = section; }

void AssetStoreManager::SetContainers(GameObject* section0, GameObject* section1) {
    containers_ = {Ref<GameObject>(section0), Ref<GameObject>(section1)};
}

void AssetStoreManager::Populate(const std::optional<std::vector<std::string>>& rows, int section) {
    const size_t at = section == 1 ? 1 : 0;
    std::vector<AssetListRow>& shown = rows_[at];
    shown.clear();
    GameObject* container = containers_[at].Get();
    if (container)
        for (Transform* child : container->transform.Children()) Destroy(&child->Owner());
    // The section is cleared before this check, so a reply without a page leaves it empty instead
    // of showing the previous rows.
    if (!rows) return;
    for (const std::string& text : *rows) {
        std::optional<AssetListRow> row = ReadAssetListRow(text);
        if (!row) continue;
        // The row is drawn before it is kept, because push_back moves its strings away.
        if (container) AssetStoreScreen::AddRow(container, *row);
        shown.push_back(std::move(*row));
    }
}

void AssetStoreManager::Populate(std::string_view reply, int section) {
    std::vector<std::string> rows;
    // A NUL at the end leaves one empty last piece: "a\0b\0" gives "a", "b" and "". That piece has
    // a single field, so ReadAssetListRow refuses it and no blank row appears. An empty reply ends
    // the same way.
    for (size_t from = 0; from <= reply.size();) {
        const size_t end = reply.find('\0', from);
        rows.emplace_back(reply.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
        if (end == std::string_view::npos) break;
        from = end + 1;
    }
    Populate(std::optional(std::move(rows)), section);
}

void AssetStoreManager::AskToBuy(const AssetListRow& row) {
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    DialogManager* dialogs = DialogManager::Find();
    if (!dialogs) return;
    // The confirmation runs after this call has returned, when row may be gone, so the callback
    // owns a copy of the id.
    const std::string id = row.id;
    dialogs->ShowSimpleConfirmationDialog(
        "DO WANT TO DOWNLOAD ASSET " + row.name + " FOR " + std::to_string(PlayersListPrice) + " COINS?", true,
        {[id] { DownloadAssetCall(AssetType::PLAYERS_LIST, id, PlayersListPrice); }});
}

void AssetStoreManager::OpenTournament(const AssetListRow& row) {
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    // An id that does not read as a number is passed on as -1.
    ServiceHooks::Current().openCustomTournament(TextToInt(row.id).value_or(-1));
}

void AssetStoreManager::DownloadAssetCall(AssetType type, const std::string& asset_id, int cost,
                                          const std::string& password) {
    CoinManager* coins = CoinManager::Find();
    if (!coins || !coins->CanBeginTransaction(cost, false)) return;
    CommunicationManager* communication = CommunicationManager::Find();
    Synchronization* sync = Synchronization::Find();
    if (!communication || !sync) return;
    // The payment's answer can arrive after this call has returned, so the callback holds a Ref
    // and looks the object up again when it runs.
    Ref<Synchronization> server(sync);
    const auto download = [server, type, asset_id, password] {
        if (Synchronization* open = server.Get()) open->LoadOnlineAsset(type, asset_id, true, password);
    };
    // The server takes no payment of nothing, and a free tournament is joined all the same.
    if (cost == 0 && type == AssetType::TOURNAMENT_CUSTOM) return download();
    communication->TakeCoins(cost, {[download] {
                                 download();
                                 PlayCoinsTake();
                             }},
                             {[] {
                                 if (DialogManager* dialogs = DialogManager::Find()) {
                                     // The open dialogs are closed first; the other way round the
                                     // error would be closed with them.
                                     dialogs->KillAllDialogs(0);
                                     dialogs->ShowSimpleDialog("ERROR", true, true);
                                 }
                             }});
}

const std::vector<std::string>& AssetStoreManager::JT() {
    // The reference returned points into jt_, so it must not be kept across SetJT or Reset.
    if (!jt_) jt_ = GetJT();
    return *jt_;
}

std::vector<std::string> AssetStoreManager::GetJT() {
    const std::optional<ItemsWrapper<std::string>> stored =
        ItemsWrapper<std::string>::FromJson(Store::Current().GetString(jtspps));
    return stored ? stored->items : std::vector<std::string>{};
}

void AssetStoreManager::SetJT(std::vector<std::string> ids) {
    // The new ids replace the stored list as a whole; nothing is merged. They are copied into the
    // JSON before being moved into jt_, and PrintJT then reads them from memory.
    Store::Current().SetString(jtspps, ItemsWrapper<std::string>{ids}.ToJson());
    jt_ = std::move(ids);
    PrintJT();
}

bool AssetStoreManager::FindIfJoinedTournament(std::string_view tid) {
    Log::Info("FIND IN TOURNAMENT: " + std::string(tid));
    // Ids are compared as text, so "7" does not match "07".
    for (const std::string& joined : JT())
        if (joined == tid) return true;
    return false;
}

void AssetStoreManager::PrintJT() {
    std::string list = "LIST:";
    for (const std::string& id : JT()) list += id + ", ";
    Log::Info(list);
}
