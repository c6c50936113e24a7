// Area competition/lists: the competitor lists and their profile slots in the settings store.
// CompetitorsListManager (lists) and SkiJumperProfileManager (the profile slots of a list) are
// plain functions over the settings store; SkiJumpersList carries a whole list at once (the
// built-in default list, uploads and downloads). Ids of lists and slots count up from 0 in order
// of creation and are never reused; deleting only clears a flag.
#pragma once

#include "foundation/player/ski_jumper_profile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CompetitorsListManager {
public:
    static int GetCLISTNumber();
    // The current count, then the count + 1 stored.
    static int AddToCLISTNumber();
    // A count of 0 or less becomes 1.
    static void OverrideMinimumCLISTNumber();
    // The next list id, enabled.
    static int CreateNewCLIST();
    static void DeleteCLIST(int list) { SetCLISTEnabled(list, false); }
    static bool GetCLISTEnabled(int list);
    static void SetCLISTEnabled(int list, bool value);
    static bool GetCLISTSelected(int list);
    // Selecting a list also makes it the list in use (ListLoaded).
    static void SetCLISTSelected(int list, bool value);
    static std::string GetCLISTName(int list);
    static void SetCLISTName(int list, std::string_view name);
    // The first enabled and selected list with an enabled and selected profile becomes the list in
    // use; selected lists without one are unselected on the way. False when none qualifies.
    static bool CheckLists();
    // A list template: the target's enabled profiles are deleted, then every enabled slot of the
    // source is copied into the same slot of the target, enabled, with the source's selection.
    // The target's slot count never goes down (ids are never reused). Refused (false) onto itself,
    // whose profiles the first step would delete before they are read.
    static bool CopyList(int from, int to);
};

class SkiJumperProfileManager {
public:
    static int GetSJPNumber(int list);
    static int AddToSJPNumber(int list);
    static void OverrideSJPNumber(int list, int count);
    static int CreateNewSJP(int list);
    static void DeleteSJP(int list, int id) { SetSJPEnabled(list, id, false); }
    static bool GetSJPEnabled(int list, int id);
    static void SetSJPEnabled(int list, int id, bool value);
    static bool GetSJPSelected(int list, int id);
    static void SetSJPSelected(int list, int id, bool value);
    // Slots that are both enabled and selected.
    static int GetSJPSelectedQuantity(int list);
    static SkiJumperProfile LoadSJP(int list, int id, bool fullLoad);
    // The stored profile of a slot without making it the current profile, so that listing a list
    // never leaves a computer's profile where the player's own is saved from.
    static SkiJumperProfile ReadSJP(int list, int id);
};

struct SkiJumpersList {
    // A list longer than this (a downloaded one) is cut to it.
    static constexpr size_t MaximumProfiles = 1000;

    std::string name;
    std::vector<SkiJumperProfile> SJP_list;
    // The stored list this object was loaded from; none for a built-in or downloaded list.
    std::optional<int> loadedFrom;

    // The enabled slots of the stored list, in id order.
    void LoadList(int list);
    // Stores the object as a new list (a download): every profile a computer competitor, enabled
    // and selected; the list itself not selected. Returns the new list id.
    int StoreMe() const;
    // Stores the object into the list, slot i for profile i unless skipped, each enabled and
    // selected. The slot count never goes down. Refused (false) onto the list it was loaded from,
    // whose slots it no longer matches once deleted slots were left out.
    bool StoreMeAs(int list, const std::vector<int>* skipTheseIDs = nullptr);

    // The profile copy of the competitors grid: into the player's own slot (list 0, slot 0) as a
    // human player; stored under the target list and slot, which keeps its flags.
    static void CopyProfile(SkiJumperProfile profile, int list, int slot);

    std::string ToJsonText() const;
    // Nothing when the text is not a list; profiles that do not read are left out, a list longer
    // than MaximumProfiles is cut, an unknown nation becomes UNKNOWN, an unknown kind a computer,
    // and computer skills are kept within 0 .. 1.
    static std::optional<SkiJumpersList> FromJsonText(std::string_view text);
};
