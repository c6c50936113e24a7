// The payment and the upload of a finished tournament form.
#include "competition/tournament/custom_tournament_json.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/wallet_hooks.h"
#include "hill/file/hill_serialization.h"
#include "hill/file/hills_data.h"
#include "hill/store/game_meta_data.h"
#include "presentation/sound/sfx_sounds.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/tournament/custom_tournament_ui_manager.h"

#include <exception>
#include <memory>

namespace {

// Where a picked hill can no longer be loaded, the tournament gets this built-in one instead.
constexpr int StandInHill = 3;

void ShowDialogText(const std::string& text) {
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->ShowSimpleDialog(text, false, true);
}

void ShowWait(int done, int all) {
    if (DialogManager* dialogs = DialogManager::Find())
        dialogs->ShowSimpleWaitDialog("PLEASE WAIT... [" + std::to_string(done) + " / " + std::to_string(all) + "]");
}

// A missing sound object or component only means silence; the payment flow does not depend on it.
void PlayCoinsTaken() {
    GameObject* sounds = GameObject::Find("UISounds");
    if (SFXSounds* sfx = sounds ? sounds->GetComponent<SFXSounds>() : nullptr) sfx->PlayCoinsTake();
}

// Folds both ways of failing, an exception while loading and a venue that does not validate, into
// an empty result, so the caller needs one check. Only the exception is logged.
std::optional<HillComplexData> LoadedVenue(const HillPick& pick) {
    try {
        HillComplexData venue = HillsData::LoadComplexProperties(pick.type, pick.CID, pick.HID, true);
        if (venue.ValidateComplex()) return venue;
    } catch (const std::exception& e) {
        Log::Error(std::string("TC HILL: ") + e.what());
    }
    return std::nullopt;
}

// The venue file of a picked hill as it is uploaded.
std::string VenueFile(const HillMiniData& hill) {
    std::optional<HillComplexData> venue = hill.pick ? LoadedVenue(*hill.pick) : std::nullopt;
    if (!venue) venue = LoadedVenue(GameMetaData::GetHillPick(StandInHill));
    return venue ? HillSerialization::Serialize(*venue).second : std::string();
}

// Sends one asset and tells through `ended` when its request is over.
void Upload(int type, const std::string& data, const std::string& name, const std::vector<std::string>& extra,
            ServiceHooks::AssetReply reply, const std::shared_ptr<bool>& ended) {
    *ended = false;
    // The flag is cleared before the request starts, so a reply that arrives at once is not
    // overwritten. Without an upload hook it is set right away, or the routine would wait forever.
    const auto& upload = ServiceHooks::Current().uploadAsset;
    if (!upload) {
        *ended = true;
        return;
    }
    upload(type, data, name, extra, std::move(reply), [ended] { *ended = true; });
}

// Carries an upload past the form's scene: what was paid for goes up even when the player leaves.
class TournamentUploadHost : public Component {
public:
    Routine Run(Routine upload) {
        // The runner object lives just as long as its upload and is destroyed once the routine has
        // finished.
        co_await std::move(upload);
        Destroy(&GetGameObject());
    }
};

}  // namespace

// For the key "TID:", a text of A, TAB, 1, NUL, TID:, TAB, 42, TAB, x is split at the NUL; the
// first record's key differs, the second matches, and "42" is returned. A matching record without
// a second TAB gives everything after the first one.
std::string CustomTournamentUIManager::Find(std::string_view key, std::string_view text) {
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\0', start), text.size());
        const std::string_view record = text.substr(start, end - start);
        const size_t tab = record.find('\t');
        if (tab != std::string_view::npos && record.substr(0, tab) == key) {
            const std::string_view rest = record.substr(tab + 1);
            return std::string(rest.substr(0, rest.find('\t')));
        }
        // Steps over the NUL. After the last record this passes the text's size and ends the loop,
        // for an empty text too.
        start = end + 1;
    }
    return "";
}

void CustomTournamentUIManager::UploadTournamentPayment(CustomTournamentConfig ct, std::vector<HillMiniData> hc,
                                                        int totalCost) {
    // The record is validated again before any coins are taken, as the confirmation carries a copy
    // made earlier.
    if (const std::string message = ct.Validation(true); message.size() > 2)
        return ShowDialogText("ERROR [817]: " + message);
    // The price is computed anew from the record and must equal the amount the player confirmed.
    if (ct.GetTotalTCCost() != totalCost) return ShowDialogText("ERROR [818]");
    WalletHooks& wallet = WalletHooks::Current();
    // An unset hook lets the payment go on; a refusal ends here without a dialog from this method.
    if (wallet.canBeginTransaction && !wallet.canBeginTransaction(totalCost, false)) return;
    Ref<CustomTournamentUIManager> self(this);
    wallet.takeCoins(totalCost, {[self, ct, hc] {
                         if (CustomTournamentUIManager* form = self.Get()) form->UploadTournament(ct, hc);
                         PlayCoinsTaken();
                     }},
                     {[] {
                         // Open dialogs are closed first so the error is not shown among them.
                         if (DialogManager* dialogs = DialogManager::Find()) dialogs->CloseAllDialogs();
                         ShowDialogText("ERROR");
                     }});
}

void CustomTournamentUIManager::UploadTournament(const CustomTournamentConfig& ct,
                                                 const std::vector<HillMiniData>& hc) {
    UploadCT(ct, hc);
}

void CustomTournamentUIManager::UploadCT(const CustomTournamentConfig& ct, const std::vector<HillMiniData>& hc) {
    GameObject* runner = GameObject::Create("TournamentUpload");
    // The runner must outlive a scene change, since the coroutine runs on its component.
    // UploadRoutine is static and takes its own copies, so it never touches the form.
    DontDestroyOnLoad(runner);
    auto* host = runner->AddComponent<TournamentUploadHost>();
    host->StartCoroutine(host->Run(UploadRoutine(ct, hc)));
}

Routine CustomTournamentUIManager::UploadRoutine(CustomTournamentConfig ct, std::vector<HillMiniData> hc) {
    // One step for the tournament and one for each hill: with three hills the dialog counts from 0
    // / 4 to 4 / 4.
    const int all = static_cast<int>(hc.size()) + 1;
    // Shared with the reply callback, which fills it in. It stays "-1" if no reply comes, and
    // becomes empty if the reply has no "TID:" record.
    auto id = std::make_shared<std::string>("-1");
    // One flag serves all requests, which works only because each is waited for before the next
    // one clears it.
    auto ended = std::make_shared<bool>(false);
    const auto done = [ended] { return *ended; };
    ShowWait(0, all);
    co_await WaitForSeconds(UploadPause);
    // The hills go on under whatever id the reply gave, as the server decides what they belong to.
    Upload(
        2, WriteTournamentUpload(ct), ct.name, {}, [id](const std::string& reply) { *id = Find("TID:", reply); },
        ended);
    // The hill requests below put the id into their parameters, so they must not be built before
    // this request is over.
    co_await WaitUntil(done);
    ShowWait(1, all);
    co_await WaitForSeconds(UploadPause);
    for (size_t i = 0; i < hc.size(); ++i) {
        ShowWait(static_cast<int>(i) + 2, all);
        // "&hid=" carries the hill's position in the list, from 0, so the order of the picked
        // hills is kept in the upload.
        Upload(
            3, VenueFile(hc[i]), hc[i].name.value_or(""), {"&tid=" + *id, "&hid=" + std::to_string(i)},
            [](const std::string&) {}, ended);
        co_await WaitUntil(done);
        co_await WaitForSeconds(UploadPause);
    }
    ShowWait(all, all);
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->CloseAllDialogs();
    ShowDialogText("TOURNAMENT UPLOADED!");
}
