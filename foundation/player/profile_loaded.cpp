/*
 * Moves jumper profiles between the settings store and the shared current, own and copy-target
 * holders. Loads go through LoadSkiJumperInternal, which falls back to a new profile, and saves
 * end in the three-argument SaveSkiJumper, which writes the JSON text. CheckAndLoadDefaultProfile
 * is the start-up chain: it fills the own slot if it is not marked as existing, then loads it.
 */
#include "foundation/player/profile_loaded.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/store/store.h"
#include "foundation/games/competition_hooks.h"

namespace {

// The competitor lists mark a slot as existing and as taking part under these keys.
std::string SlotKey(int listID, const char* flag, int profileID) {
    // List 1, slot 12 with "SJPEnabled" gives "1SJPEnabled12".
    return std::to_string(listID) + flag + std::to_string(profileID);
}

}  // namespace

std::string ProfileLoaded::GetSJPString(int listID, int profileID) {
    // The underscore keeps slots apart: list 1, slot 11 is "sjpdataID1_11" and list 11, slot 1 is
    // "sjpdataID11_1"; without it both would end in 111.
    return "sjpdataID" + std::to_string(listID) + "_" + std::to_string(profileID);
}

// `full` shapes just the fallback profile. A profile that can be read comes back with the parts
// and the IDs in its text, whatever was asked for.
SkiJumperProfile ProfileLoaded::LoadSkiJumperInternal(int listID, int slot, bool full) {
    std::string text = Store::Current().GetString(GetSJPString(listID, slot));
    if (!text.empty())
        if (std::optional<SkiJumperProfile> read = SkiJumperProfile::FromJsonText(text)) return *read;
    // Reached with text only when parsing failed; an empty slot gets its new profile without a
    // warning.
    if (!text.empty()) Log::Warning("PROFILE " + GetSJPString(listID, slot) + " UNREADABLE, A NEW ONE IS USED");
    return SkiJumperProfile(listID, slot, full);
}

SkiJumperProfile& ProfileLoaded::Get() {
    // The own profile as current; the own copy is left as the start-up chain loaded it.
    if (!SJP) SJP = std::make_unique<SkiJumperProfile>(LoadSkiJumperInternal(0, 0, true));
    return *SJP;
}

SkiJumperProfile& ProfileLoaded::LoadSkiJumper(int listID, int ID, bool fullLoad) {
    // Replaces the object itself, so references handed out earlier by Get or LoadSkiJumper are no
    // longer valid.
    SJP = std::make_unique<SkiJumperProfile>(LoadSkiJumperInternal(listID, ID, fullLoad));
    // Read from the store, not copied from SJP, so unsaved changes to the current profile do not
    // appear in it.
    if (fullLoad) SJP_default = LoadSkiJumperInternal(0, 0, true);
    return *SJP;
}

SkiJumperProfile& ProfileLoaded::SetCurrent(SkiJumperProfile profile) {
    SJP = std::make_unique<SkiJumperProfile>(std::move(profile));
    return *SJP;
}

SkiJumperProfile& ProfileLoaded::LoadSkiJumperCopyTo(int listID, int ID, bool fullLoad) {
    SJP_copy_to = std::make_unique<SkiJumperProfile>(LoadSkiJumperInternal(listID, ID, fullLoad));
    return *SJP_copy_to;
}

SkiJumperProfile& ProfileLoaded::GetCopyTo() {
    // Starts from a blank full profile; unlike Get, it does not read the store.
    if (!SJP_copy_to) SJP_copy_to = std::make_unique<SkiJumperProfile>(0, 0, true);
    return *SJP_copy_to;
}

void ProfileLoaded::SaveSkiJumper(SkiJumperProfile& profile, int listID, int profileID) {
    // The stamp must precede ToJsonText so that the text carries the slot it is stored in. It also
    // stays on the caller's object: saving the current profile to another slot leaves it with that
    // slot's IDs.
    profile.profileID = profileID;
    profile.listID = listID;
    std::string key = GetSJPString(listID, profileID);
    std::string json = profile.ToJsonText();
    Store::Current().SetString(key, json);
    Log::Info("SAVE SJ " + std::to_string(listID) + " : " + std::to_string(profileID) + " : " + profile.MSP.name);
    Log::Info("SAVE SJ JSON: " + key + " : " + json);
}

void ProfileLoaded::SaveSkiJumper(int listID, int profileID) {
    SaveSkiJumper(Get(), listID, profileID);
    // Read again because the slot just written may be the own one.
    SJP_default = LoadSkiJumperInternal(0, 0, true);
}

void ProfileLoaded::SaveSkiJumperDefault() { SaveSkiJumper(Get(), 0, 0); }

void ProfileLoaded::ResetupSkiJumper() { Get().Resetup(); }

void ProfileLoaded::RefreshSJPModel(const SkiJumperProfile& profile) {
    Log::Info("REFRESH SJP MODEL: " + profile.MSP.name);
    CompetitionHooks::Current().refreshJumperProfile(profile);
}

SkiJumperProfile ProfileLoaded::GetDefaultProfile() {
    if (std::optional<std::string> text = Resources::ReadText("Players/default"))
        if (std::optional<SkiJumperProfile> read = SkiJumperProfile::FromJsonText(*text)) return *read;
    Log::Error("DEFAULT PROFILE CANNOT BE READ");
    return SkiJumperProfile(0, 0, false);
}

void ProfileLoaded::DefaultSkiJumperProfile(int listID, int profileID) {
    SkiJumperProfile profile = GetDefaultProfile();
    Store::Current().SetBool(SlotKey(listID, "SJPEnabled", profileID), true);
    Store::Current().SetBool(SlotKey(listID, "SJPSelected", profileID), true);
    SaveSkiJumper(profile, listID, profileID);
}

void ProfileLoaded::CheckAndLoadDefaultProfile() {
    // The flag decides, not the text: a slot marked as existing with unreadable text is not
    // overwritten here, and LoadSkiJumper then uses a new profile.
    if (!Store::Current().GetBool(SlotKey(0, "SJPEnabled", 0))) DefaultSkiJumperProfile(0, 0);
    Store::Current().SetBool(SlotKey(0, "SJPEnabled", 0), true);
    Store::Current().SetBool(SlotKey(0, "SJPSelected", 0), true);
    LoadSkiJumper(0, 0, true);
}

void ProfileLoaded::Reset() {
    SJP.reset();
    SJP_copy_to.reset();
    // With SJP empty, the next Get reads the store again; the own copy stays settings-only until a
    // full load or the two-argument save refreshes it.
    SJP_default = SkiJumperProfile(0, 0, false);
}
