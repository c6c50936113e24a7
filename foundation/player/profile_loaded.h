// ProfileLoaded: the holder of the jumper profiles in use: the current profile (the jumper on
// screen), the player's own profile (list 0, slot 0) as last loaded, and a copy target. It loads,
// saves and copies profiles in the settings store under "sjpdataID" + list + "_" + slot, and
// creates the own profile from the built-in default profile when its slot is empty.
#pragma once

#include "foundation/player/ski_jumper_profile.h"

#include <memory>
#include <string>

class ProfileLoaded {
public:
    static constexpr int defaultProfileID = 0;
    // The player's own profile as last loaded.
    static inline SkiJumperProfile SJP_default{0, 0, false};

    // The current profile; the own profile is read first when none is current yet.
    static SkiJumperProfile& Get();
    static bool HasCurrent() { return SJP != nullptr; }
    // Makes a profile handed in whole current (a competitor's shown from a list).
    static SkiJumperProfile& SetCurrent(SkiJumperProfile profile);
    // Makes the slot's profile current; with fullLoad the own profile is reloaded too. A missing
    // or unreadable slot gives a new profile for it, which is not stored.
    static SkiJumperProfile& LoadSkiJumper(int listID, int ID, bool fullLoad);
    // Reads the slot into the copy target, with the same fallback.
    static SkiJumperProfile& LoadSkiJumperCopyTo(int listID, int ID, bool fullLoad);
    static SkiJumperProfile& GetCopyTo();
    // Stamps the slot into the profile and stores it there.
    static void SaveSkiJumper(SkiJumperProfile& profile, int listID, int profileID);
    static void SaveSkiJumper(int listID, int profileID);
    static void SaveSkiJumperDefault();
    static std::string GetSJPString(int listID, int profileID);

    static void ResetupSkiJumper();
    static void RefreshSJPModel(const SkiJumperProfile& profile);
    // Makes sure the own slot holds a profile, marks it in use and selected, and loads it.
    static void CheckAndLoadDefaultProfile();
    // Stores the built-in default profile in the slot and marks the slot in use and selected.
    static void DefaultSkiJumperProfile(int listID, int profileID);
    // The built-in default profile ("Players/default"); only the settings part when it cannot be read.
    static SkiJumperProfile GetDefaultProfile();

    // Forgets the loaded profiles (a new store, a deleted one).
    static void Reset();

private:
    static SkiJumperProfile LoadSkiJumperInternal(int listID, int slot, bool full);

    static inline std::unique_ptr<SkiJumperProfile> SJP;
    static inline std::unique_ptr<SkiJumperProfile> SJP_copy_to;
};
