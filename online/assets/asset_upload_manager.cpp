/*
 * Holds the players list picked for upload and runs the paid upload in a fixed order: a balance
 * check, the coins taken through the server, then the upload request from the success callback.
 * The typed description takes no part in that path; it sits in the settings store under one key,
 * which the static helpers write, read and empty without needing an instance.
 */
#include "online/assets/asset_upload_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "online/account/communication_manager.h"
#include "online/sync/synchronization.h"
#include "presentation/sound/sfx_sounds.h"
#include "profile/wallet/coin_manager.h"
#include "ui/dialogs/dialog_manager.h"

void AssetUploadManager::SetAssetSelected(AssetType type, int id, std::string_view name, bool selected) {
    // Deselecting clears just the kind. The id and name are stored as given, so only the kind
    // tells whether something is selected.
    type_selected = selected ? type : AssetType::NULL_ASSET;
    ID_selected = id;
    name_selected = name;
}

void AssetUploadManager::UploadAssetCall() {
    Log::Info("UPLOAD CALL");
    CoinManager* coins = CoinManager::Find();
    CommunicationManager* communication = CommunicationManager::Find();
    Synchronization* sync = Synchronization::Find();
    if (!coins || !coins->CanBeginTransaction(UploadPrice, false) || !communication || !sync) return;
    Ref<Synchronization> server(sync);
    // The kind and id are copied into the callback: a later change of selection cannot alter what
    // is uploaded, and the callback does not need this component to be alive.
    communication->TakeCoins(UploadPrice, {[server, type = type_selected, id = ID_selected] {
                                 if (Synchronization* open = server.Get()) open->UploadAssetCall(type, id);
                                 GameObject* sounds = GameObject::Find("UISounds");
                                 if (SFXSounds* sfx = sounds ? sounds->GetComponent<SFXSounds>() : nullptr)
                                     sfx->PlayCoinsTake();
                             }},
                             {[] {
                                 if (DialogManager* dialogs = DialogManager::Find()) {
                                     dialogs->KillAllDialogs(0);
                                     dialogs->ShowSimpleDialog("ERROR", true, true);
                                 }
                             }});
    Log::Info("UPLOAD CALL END");
}

void AssetUploadManager::CleanIF() { SaveIF(""); }

void AssetUploadManager::SaveIF(std::string_view text) { Store::Current().SetString(DescriptionKey, text); }

std::string AssetUploadManager::GetIFText() { return Store::Current().GetString(DescriptionKey); }
