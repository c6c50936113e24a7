// GameDataManager: the two stored hill lists, the season list ("SEASONLIST") and the hills of
// the custom tournament being created ("TCLIST"), each the JSON of a list of light hill entries,
// and the list being edited on the season configuration screen, stored again when that screen
// is left.
#pragma once

#include "hill/store/hill_mini_data.h"

#include <optional>
#include <string>
#include <vector>

class GameDataManager {
public:
    static inline const std::string seasonList = "SEASONLIST";
    static inline const std::string TCList = "TCLIST";

    std::optional<bool> asTC;
    std::vector<HillMiniData> tcHillList;
    std::vector<HillMiniData> tcHillListAll;

    static GameDataManager& Instance();
    // Back to the values at program start; the process-state reset calls it.
    static void Reset();

    // Entries of disabled venues are dropped; nothing stored reads as an empty list.
    std::vector<HillMiniData> LoadList(bool _asTC);
    void SaveList(bool _asTC, std::vector<HillMiniData> list);
    void SaveCurrentList(bool _asTC) { SaveList(_asTC, tcHillList); }
    static std::vector<HillMiniData> VerifyList(const std::vector<HillMiniData>& input);
    static const std::string& GetString(bool _asTC) { return _asTC ? TCList : seasonList; }
    // Leaving the season configuration screen stores the edited list under the key last loaded.
    void CallOnSceneQuit(int lastScene);
};
