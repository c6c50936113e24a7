// Synchronization's online hills requests: the catalogue's pages for the browsers of the scene, a
// venue downloaded to play (the online slot) or to keep (a new creator venue), an own venue
// uploaded or reported, an uploaded one deleted, and a vote. An upload, a report or a delete
// succeeds only when the server answers that it took it; its refusal is shown as an error.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/settings/global_variables.h"
#include "hill/file/hills_data.h"
#include "hill/store/hill_loader_xml.h"
#include "online/hills/hill_queries.h"
#include "online/hills/hill_replies.h"
#include "online/hills/online_hills_manager.h"
#include "online/requests/address_table.h"
#include "online/sync/request_dialogs.h"
#include "online/sync/request_frame.h"
#include "online/sync/synchronization.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/hud/canvas_manager.h"
#include "ui/pickers/hill_creator_all_section_picker.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace {

using HillType = DataModel::HillType;

std::vector<OnlineHillsManager*> Browsers() { return GameObject::FindObjectsOfType<OnlineHillsManager>(); }

// The page the browsers show: the last browser found names it.
HillsPageRequest PageOfBrowsers(const std::vector<OnlineHillsManager*>& browsers) {
    // With no browser in the scene the loop is skipped and the default request is returned. With
    // several, each one overwrites the whole page, so the bounds, filter and text sent come from
    // one browser and are not mixed.
    HillsPageRequest page;
    for (OnlineHillsManager* browser : browsers) {
        const std::pair<int, int> hs = browser->GetHSFilter();
        page = {browser->GetOnlineHillsPage(), browser->GetOnlineHillsFilter(), browser->GetFilterCustom(), hs.first,
                hs.second};
        // Asking for the page also empties the browser: its row listeners and table go before the
        // request is sent, so no old row can be pressed while the reply is on its way.
        browser->ClearListeners();
        browser->ClearTable();
    }
    return page;
}

// The error dialog of a download the server gave no venue for, or nothing when it gave one.
std::optional<std::string> DownloadError(const HillDownload& download) {
    // A refusal is tested before the read result, so the server's own reason wins over whatever
    // the reader made of the same reply.
    if (download.refusal) return RefusalText(*download.refusal, "ERROR [6]");
    switch (download.read.code) {
    case HillSerialization::DeserializeResultCode::OK: return std::nullopt;
    case HillSerialization::DeserializeResultCode::NO_DATA: return "ERROR - HILL DOES NOT EXIST [10]";
    default: break;
    }
    // The reader's reason tells the player what is wrong with the file.
    return "ERROR [6]: " + download.read.error;
}

// The own creator venue `cid` (or, for the online slot's id, the online venue) as an upload, and
// its hill file; nothing when it cannot be written.
std::optional<std::pair<HillUploadRequest, std::string>> UploadOf(int cid, bool isReport) {
    try {
        // A report from the online mode names the online slot's venue, the one the player saw fail.
        const HillType type =
            cid == HillLoaderXml::GetSpecialCID(HillType::ONLINE) ? HillType::ONLINE : HillType::CREATOR;
        const HillComplexData venue = HillsData::LoadComplexProperties(type, cid, -1, true);
        // The header fields below come from the first hill, and front() on an empty list would be
        // undefined, so a venue with no hills stops here.
        if (venue.hills.empty()) return std::nullopt;
        // Serialize gives a success flag and the file's text; the text is moved into the result
        // only when the flag is true.
        std::pair<bool, std::string> file = HillSerialization::Serialize(venue);
        if (!file.first) return std::nullopt;
        const HillConstruction& first = venue.hills.front().construction;
        HillUploadRequest upload{venue.complex_name,
                                 first.k_point,
                                 first.hill_size,
                                 venue.complex_version,
                                 GlobalVariables::GetUIDR(),
                                 ProfileLoaded::SJP_default.MSP.name,
                                 GlobalVariables::GetGameVersion(),
                                 isReport};
        return std::pair{std::move(upload), std::move(file.second)};
    } catch (const std::exception& e) {
        // The exception ends here as a log entry. The caller sees the same empty result as for a
        // venue without hills and shows its one error dialog for both.
        Log::Error(std::string("UPLOAD HILL: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace

void Synchronization::GetOnlineHillsFunction() {
    if (GlobalVariables::IsOffline()) return;
    StartCoroutine(GetOnlineHills());
}

// Not a coroutine itself: it has no co_await and hands back the routine of SendScriptRequest. Its
// body therefore runs as soon as it is called, so the tables are cleared before the routine is
// started.
Routine Synchronization::GetOnlineHills() {
    const std::vector<OnlineHillsManager*> found = Browsers();
    // The reply comes later, when a browser may already be destroyed, so the callback holds Ref
    // handles and asks each for its object instead of keeping raw pointers. The list is captured
    // by value because this function has returned by then.
    std::vector<Ref<OnlineHillsManager>> browsers(found.begin(), found.end());
    const std::string query = HillsPageQuery(PageOfBrowsers(found), GlobalVariables::GetUIDR());
    return SendScriptRequest(AddressTable::Links().onlinehillsURL + query, [browsers](const std::string& reply) {
        for (const Ref<OnlineHillsManager>& browser : browsers)
            if (OnlineHillsManager* open = browser.Get()) open->UpdateTable(reply);
    });
}

void Synchronization::LoadOnlineHill(const std::string& hill_id, bool isDownload, const std::string&) {
    if (GlobalVariables::IsOffline()) return;
    // The wait dialog opened here has to be closed on each way out: the two failure callbacks of
    // GetOnlineHill close it, and after a stored venue DownloadContinue does.
    RequestDialogs::OpenWait();
    StartCoroutine(GetOnlineHill(hill_id, isDownload));
}

// The id is taken by value because the coroutine outlives the call that started it; a reference to
// the caller's string could dangle after the first suspension.
Routine Synchronization::GetOnlineHill(std::string hill_id, bool isDownload) {
    const std::string address =
        AddressTable::Links().getOnlineHill + HillDownloadQuery(hill_id, isDownload, GlobalVariables::GetUIDR());
    // Carries the outcome out of the reply callback. The callback may write it by reference
    // because this local sits in the coroutine's frame, which stays suspended at the co_await
    // until the request ends.
    bool stored = false;
    // Made before it is awaited: GCC 12 destroys a lambda made inside a co_await expression twice.
    Routine request = SendScriptRequestWithReason(
        address, std::nullopt,
        [&](const std::string& reply) {
            HillDownload download = ReadHillDownload(reply);
            if (const std::optional<std::string> error = DownloadError(download)) {
                // Closing comes before showing; in the other order CloseAll would take the error
                // away together with the wait dialog.
                RequestDialogs::CloseAll();
                RequestDialogs::ShowInformation(*error);
                return;
            }
            HillComplexData& venue = *download.read.venue;
            if (isDownload) {
                HillLoaderXml::AddComplex(venue, HillType::CREATOR);
            } else {
                // The online slot's venue remembers its server id, set before AddComplex so that
                // it is part of what gets stored. A kept copy goes in as a creator venue without
                // this step.
                venue.meta_data.true_id = hill_id;
                HillLoaderXml::AddComplex(venue, HillType::ONLINE);
            }
            stored = true;
        },
        [](const std::string& why) {
            RequestDialogs::CloseAll();
            RequestDialogs::ShowInformation("ERROR - [21] " + why);
        });
    co_await request;
    // Runs only after a stored venue. After a failure the error dialog is open, and the
    // continuation's CloseAll would dismiss it and then act on a venue that never arrived.
    if (stored) PassDownloadContinue(waitTime, isDownload);
}

void Synchronization::UploadHillCall(int cid, const std::string& txt) {
    if (GlobalVariables::IsOffline()) return;
    RequestDialogs::OpenWait();
    StartCoroutine(UploadHill(cid, false, txt));
}

void Synchronization::ReportHillCall(int cid, const std::string& txt) {
    if (GlobalVariables::IsOffline()) return;
    RequestDialogs::OpenWait();
    StartCoroutine(UploadHill(cid, true, txt));
}

// Serves uploads and reports alike: isReport only travels inside the request, and txt is the
// message shown once the server has accepted. Both strings and flags are held by value across the
// suspension.
Routine Synchronization::UploadHill(int cid, bool isReport, std::string txt) {
    // The venue is read and serialized before anything is sent, so a venue that cannot be written
    // costs no request and ends in the dialog below.
    std::optional<std::pair<HillUploadRequest, std::string>> upload = UploadOf(cid, isReport);
    if (!upload) {
        RequestDialogs::CloseAll();
        RequestDialogs::ShowInformation("ERROR [8]");
        co_return;
    }
    // Stays false on a transport failure as well as on a refusal, so only an answer that says the
    // venue was taken reaches the continuation.
    bool accepted = false;
    Routine request = SendScriptRequestWithReason(
        AddressTable::Links().uploadHillURL + HillUploadQuery(upload->first),
        PayloadField{"hillData", std::move(upload->second)},
        [&](const std::string& reply) {
            const HillAnswer answer = ReadHillAnswer(reply);
            accepted = answer.accepted;
            if (accepted) return;
            RequestDialogs::CloseAll();
            RequestDialogs::ShowInformation(RefusalText(answer, "ERROR [89]"));
        },
        [](const std::string&) {
            RequestDialogs::CloseAll();
            RequestDialogs::ShowInformation("ERROR [89]");
        });
    co_await request;
    if (accepted) PassUploadContinue(waitTime, txt);
}

void Synchronization::DeleteHillCall(const std::string& hill_uid, const std::string& creator_id) {
    if (GlobalVariables::IsOffline()) return;
    StartCoroutine(DeleteHill(hill_uid, creator_id));
}

// Like the page request, an ordinary function returning the request's routine. No wait dialog is
// opened for a delete, so its callbacks show their result without closing anything first.
Routine Synchronization::DeleteHill(std::string hill_uid, std::string creator_id) {
    const std::string query = HillDeleteQuery(GlobalVariables::GetUIDR(), GlobalVariables::GetDeviceUID(),
                                              GlobalVariables::GetBuildIndex(), hill_uid, creator_id);
    return SendScriptRequest(
        AddressTable::Links().deleteOnlineHill + query,
        [](const std::string& reply) {
            const HillAnswer answer = ReadHillAnswer(reply);
            RequestDialogs::ShowInformation(answer.accepted ? "HILL DELETED FROM SERVER"
                                                            : RefusalText(answer, "ERROR [8]"));
        },
        [] { RequestDialogs::ShowInformation("ERROR [8]"); });
}

void Synchronization::RateHillCall(const std::string& hill_uid, int vote) {
    if (GlobalVariables::IsOffline()) return;
    StartCoroutine(RateHill(hill_uid, vote));
}

Routine Synchronization::RateHill(std::string hill_uid, int vote) {
    const std::string query =
        HillRateQuery(hill_uid, GlobalVariables::GetUIDR(), vote, PlayerProperties::GetPlayerLevel(Level::OVERALL),
                      GlobalVariables::GetGameVersion());
    return SendScriptRequest(AddressTable::Links().rateOnlineHill + query, [](const std::string& reply) {
        // The rate shown is the vote read from the reply, not the one sent. A reply without a
        // readable vote leaves the canvases as they are and raises no dialog.
        const std::optional<int> held = ReadHillVote(reply);
        if (!held) return;
        for (CanvasManager* canvas : GameObject::FindObjectsOfType<CanvasManager>()) canvas->SetHillRate(*held);
    });
}

void Synchronization::PassDownloadContinue(float delayTime, bool isDownload) {
    StartCoroutine(DownloadContinue(delayTime, isDownload));
}

Routine Synchronization::DownloadContinue(float delayTime, bool isDownload) {
    // The wait dialog stays up for the delay. Browsers are looked up after it, so one destroyed in
    // the meantime is not touched.
    co_await WaitForSeconds(delayTime);
    RequestDialogs::CloseAll();
    for (OnlineHillsManager* browser : Browsers()) {
        // A kept venue lets the browser carry on in the list, while one fetched for playing is
        // opened from the online slot filled before the delay.
        if (isDownload)
            browser->ContinueDownload();
        else
            browser->OpenHill();
    }
}

void Synchronization::PassUploadContinue(float delayTime, const std::string& txt) {
    StartCoroutine(UploadContinue(delayTime, txt));
}

// The text is copied into this coroutine because UploadHill, which owns the original, finishes
// while the delay is still running.
Routine Synchronization::UploadContinue(float delayTime, std::string txt) {
    co_await WaitForSeconds(delayTime);
    RequestDialogs::CloseAll();
    RequestDialogs::ShowInformation(txt);
    for (HillCreatorAllSectionPicker* picker : GameObject::FindObjectsOfType<HillCreatorAllSectionPicker>())
        picker->OpenSection(HillCreatorAllSectionPicker::HillCreatorSections::ONLINE);
    for (OnlineHillsManager* browser : Browsers()) browser->SetOnlineHillViewAfterUpload();
}
