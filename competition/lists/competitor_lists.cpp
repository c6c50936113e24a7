/*
 * Keeps competitor lists and their profile slots in the settings store under numbered keys, and
 * moves whole lists between the store, memory and JSON text. A stored count bounds each scan over
 * ids, and the enabled and selected flags decide which of those ids take part. A downloaded text
 * goes through FromJsonText, which repairs its profiles, then StoreMe, which opens a new list,
 * then StoreMeAs, which writes profile and flags slot by slot. Profiles are written through
 * CopyProfile, so the rule for the player's own slot holds for list copies and downloads alike.
 */
#include "competition/lists/competitor_lists.h"

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "foundation/player/list_loaded.h"
#include "foundation/player/profile_loaded.h"

#include <algorithm>
#include <cmath>

namespace {

Store& S() { return Store::Current(); }

// A profile from outside (a downloaded list): a known nation and kind, skills within 0 .. 1.
void Sanitize(SkiJumperProfile& p) {
    // Compared as a number, because a value from outside may match no enumerator; 0 to
    // CountriesValues - 1 passes.
    const int nation = static_cast<int>(p.MSP.nation);
    if (nation < 0 || nation >= DataModel::CountriesValues) p.MSP.nation = DataModel::Countries::UNKNOWN;
    // PLAYER survives this step; StoreMe is what turns it into a computer when the list is stored
    // as a new one.
    if (p.MSP.player_type != MiscSettingsProperties::PlayerTypeEnum::PLAYER)
        p.MSP.player_type = MiscSettingsProperties::PlayerTypeEnum::CPU;
    if (p.cpuProps) {
        // The finite test has to come before the clamp, since clamping NaN gives NaN back. So 1.7
        // becomes 1, -0.2 becomes 0, and NaN or either infinity becomes 1.
        for (float* v : {&p.cpuProps->form1, &p.cpuProps->form2, &p.cpuProps->form3, &p.cpuProps->stability1,
                         &p.cpuProps->stability2, &p.cpuProps->stability3})
            *v = std::isfinite(*v) ? std::clamp(*v, 0.0f, 1.0f) : 1.0f;
    }
}

std::string ListKey(const char* what, int list) { return what + std::to_string(list); }
// The flag text stands between the two numbers, which keeps keys distinct: list 1 slot 23 gives
// "1SJPEnabled23", list 12 slot 3 gives "12SJPEnabled3".
std::string SlotKey(int list, const char* flag, int id) { return std::to_string(list) + flag + std::to_string(id); }

}  // namespace

int CompetitorsListManager::GetCLISTNumber() { return S().GetInt("CLISTCreatedQuantity"); }

int CompetitorsListManager::AddToCLISTNumber() {
    // The count doubles as the next free id: a stored 3 hands out id 3 and leaves 4.
    const int count = GetCLISTNumber();
    S().SetInt("CLISTCreatedQuantity", count + 1);
    return count;
}

void CompetitorsListManager::OverrideMinimumCLISTNumber() {
    if (GetCLISTNumber() <= 0) S().SetInt("CLISTCreatedQuantity", 1);
}

int CompetitorsListManager::CreateNewCLIST() {
    const int list = AddToCLISTNumber();
    SetCLISTEnabled(list, true);
    return list;
}

bool CompetitorsListManager::GetCLISTEnabled(int list) { return S().GetBool(ListKey("CLISTEnabled", list)); }
void CompetitorsListManager::SetCLISTEnabled(int list, bool value) {
    S().SetBool(ListKey("CLISTEnabled", list), value);
}
bool CompetitorsListManager::GetCLISTSelected(int list) { return S().GetBool(ListKey("CLISTSelected", list)); }

void CompetitorsListManager::SetCLISTSelected(int list, bool value) {
    S().SetBool(ListKey("CLISTSelected", list), value);
    // Unselecting leaves the list in use as it was.
    if (value) ListLoaded::listID(list);
}

std::string CompetitorsListManager::GetCLISTName(int list) { return S().GetString(ListKey("CLISTName", list)); }
void CompetitorsListManager::SetCLISTName(int list, std::string_view name) {
    S().SetString(ListKey("CLISTName", list), name);
}

bool CompetitorsListManager::CheckLists() {
    // The lowest qualifying id wins. Lists after it are not looked at and keep their selection, so
    // several lists can stay selected.
    for (int list = 0; list < GetCLISTNumber(); ++list) {
        if (!GetCLISTEnabled(list) || !GetCLISTSelected(list)) continue;
        if (SkiJumperProfileManager::GetSJPSelectedQuantity(list) > 0) {
            ListLoaded::listID(list);
            return true;
        }
        S().SetBool(ListKey("CLISTSelected", list), false);
    }
    return false;
}

int SkiJumperProfileManager::GetSJPNumber(int list) { return S().GetInt(ListKey("SJPCreatedQuantity", list)); }

int SkiJumperProfileManager::AddToSJPNumber(int list) {
    const int count = GetSJPNumber(list);
    S().SetInt(ListKey("SJPCreatedQuantity", list), count + 1);
    return count;
}

void SkiJumperProfileManager::OverrideSJPNumber(int list, int count) {
    // Stores the count as given. CopyList and StoreMeAs call it only to raise the count; a lower
    // value would hide the higher slots from every scan and make CreateNewSJP hand out their ids
    // again.
    S().SetInt(ListKey("SJPCreatedQuantity", list), count);
}

int SkiJumperProfileManager::CreateNewSJP(int list) {
    const int id = AddToSJPNumber(list);
    SetSJPEnabled(list, id, true);
    return id;
}

bool SkiJumperProfileManager::GetSJPEnabled(int list, int id) { return S().GetBool(SlotKey(list, "SJPEnabled", id)); }
void SkiJumperProfileManager::SetSJPEnabled(int list, int id, bool value) {
    S().SetBool(SlotKey(list, "SJPEnabled", id), value);
}
bool SkiJumperProfileManager::GetSJPSelected(int list, int id) { return S().GetBool(SlotKey(list, "SJPSelected", id)); }
void SkiJumperProfileManager::SetSJPSelected(int list, int id, bool value) {
    S().SetBool(SlotKey(list, "SJPSelected", id), value);
}

int SkiJumperProfileManager::GetSJPSelectedQuantity(int list) {
    int count = 0;
    // Both flags are needed, because deleting a slot clears only the enabled flag and its
    // selection stays stored.
    for (int id = 0; id < GetSJPNumber(list); ++id)
        if (GetSJPEnabled(list, id) && GetSJPSelected(list, id)) ++count;
    return count;
}

SkiJumperProfile SkiJumperProfileManager::LoadSJP(int list, int id, bool fullLoad) {
    return ProfileLoaded::LoadSkiJumper(list, id, fullLoad);
}

SkiJumperProfile SkiJumperProfileManager::ReadSJP(int list, int id) {
    // Text that does not read as a profile falls back to one constructed from the list and slot
    // ids, so the caller gets a profile either way.
    if (std::optional<SkiJumperProfile> read =
            SkiJumperProfile::FromJsonText(S().GetString(ProfileLoaded::GetSJPString(list, id))))
        return *read;
    return SkiJumperProfile(list, id, false);
}

bool CompetitorsListManager::CopyList(int from, int to) {
    if (from == to) {
        Log::Error("COPY OF LIST " + std::to_string(from) + " ONTO ITSELF REFUSED");
        return false;
    }
    using P = SkiJumperProfileManager;
    for (int id = 0; id < P::GetSJPNumber(to); ++id)
        if (P::GetSJPEnabled(to, id)) P::DeleteSJP(to, id);
    // With slots 0 and 2 enabled out of 3 in the source and 5 slots in the target, the target ends
    // with just 0 and 2 enabled and still counts 5.
    const int count = P::GetSJPNumber(from);
    for (int id = 0; id < count; ++id) {
        if (!P::GetSJPEnabled(from, id)) continue;
        SkiJumpersList::CopyProfile(P::ReadSJP(from, id), to, id);
        // CopyProfile does not set the flags, and the target's enabled slots were disabled above,
        // so both flags are written here.
        P::SetSJPEnabled(to, id, true);
        P::SetSJPSelected(to, id, P::GetSJPSelected(from, id));
    }
    if (count > P::GetSJPNumber(to)) P::OverrideSJPNumber(to, count);
    return true;
}

void SkiJumpersList::LoadList(int list) {
    name = CompetitorsListManager::GetCLISTName(list);
    SJP_list.clear();
    // Deleted slots are dropped and the rest close up: slots 0, 2 and 3 become indexes 0, 1 and 2.
    // An index in SJP_list is therefore not a slot id of the stored list.
    for (int id = 0; id < SkiJumperProfileManager::GetSJPNumber(list); ++id)
        if (SkiJumperProfileManager::GetSJPEnabled(list, id))
            SJP_list.push_back(SkiJumperProfileManager::LoadSJP(list, id, true));
    loadedFrom = list;
}

void SkiJumpersList::CopyProfile(SkiJumperProfile profile, int list, int slot) {
    if (list == ListLoaded::defaultListID && slot == ProfileLoaded::defaultProfileID)
        profile.MSP.player_type = MiscSettingsProperties::PlayerTypeEnum::PLAYER;
    ProfileLoaded::SaveSkiJumper(profile, list, slot);
}

bool SkiJumpersList::StoreMeAs(int list, const std::vector<int>* skipTheseIDs) {
    if (loadedFrom && *loadedFrom == list) {
        Log::Error("COPY OF LIST " + std::to_string(list) + " ONTO ITSELF REFUSED");
        return false;
    }
    CompetitorsListManager::SetCLISTName(list, name);
    // A skipped slot keeps its profile and flags. Slots past the end of SJP_list are not touched
    // either: storing 3 profiles over 5 leaves slots 3 and 4 as they were.
    for (size_t i = 0; i < SJP_list.size(); ++i) {
        const int slot = static_cast<int>(i);
        if (skipTheseIDs && std::find(skipTheseIDs->begin(), skipTheseIDs->end(), slot) != skipTheseIDs->end())
            continue;
        CopyProfile(SJP_list[i], list, slot);
        SkiJumperProfileManager::SetSJPEnabled(list, slot, true);
        SkiJumperProfileManager::SetSJPSelected(list, slot, true);
    }
    // Ids are never reused: a shorter list leaves the count where it was.
    const int count = static_cast<int>(SJP_list.size());
    if (count > SkiJumperProfileManager::GetSJPNumber(list)) SkiJumperProfileManager::OverrideSJPNumber(list, count);
    return true;
}

int SkiJumpersList::StoreMe() const {
    const int list = CompetitorsListManager::CreateNewCLIST();
    // The changes below are made on a copy, so the caller's object keeps its kinds, length and
    // origin.
    SkiJumpersList copy = *this;
    copy.loadedFrom.reset();
    if (copy.SJP_list.size() > MaximumProfiles) copy.SJP_list.resize(MaximumProfiles);
    for (SkiJumperProfile& p : copy.SJP_list) p.MSP.player_type = MiscSettingsProperties::PlayerTypeEnum::CPU;
    // A new list has no own slot of the player: slot 0 of a list other than 0 stays a computer.
    copy.StoreMeAs(list);
    return list;
}

std::string SkiJumpersList::ToJsonText() const {
    Json json = Json::object();
    json["name"] = name;
    Json profiles = Json::array();
    for (const SkiJumperProfile& p : SJP_list) profiles.push_back(p.ToJson());
    json["SJP_list"] = std::move(profiles);
    return WriteJson(json);
}

std::optional<SkiJumpersList> SkiJumpersList::FromJsonText(std::string_view text) {
    std::optional<Json> json = ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    SkiJumpersList list;
    auto name = json->find("name");
    if (name != json->end() && name->is_string()) list.name = name->get<std::string>();
    auto profiles = json->find("SJP_list");
    // A missing or null profile array still gives a list, with a name but no profiles; a value of
    // another type rejects the whole text.
    if (profiles == json->end() || profiles->is_null()) return list;
    if (!profiles->is_array()) return std::nullopt;
    for (const Json& p : *profiles) {
        // Counts accepted profiles, so entries that do not read use up none of the limit.
        if (list.SJP_list.size() >= MaximumProfiles) break;
        if (!p.is_object()) continue;
        if (std::optional<SkiJumperProfile> read = SkiJumperProfile::FromJson(p)) {
            Sanitize(*read);
            list.SJP_list.push_back(std::move(*read));
        }
    }
    return list;
}
