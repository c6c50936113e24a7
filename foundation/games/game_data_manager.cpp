/*
 * Stores two hill lists as JSON text and reads them back, with one flag choosing the key. LoadList
 * remembers that flag in asTC but only returns the entries, so the caller must put the list being
 * edited into tcHillList. Leaving the configuration screen writes tcHillList under the remembered
 * key and then forgets the flag, so a further call stores nothing until the next load.
 */
#include "foundation/games/game_data_manager.h"

#include "engine/core/log.h"
#include "engine/serial/json.h"
#include "engine/store/store.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/file/hills_data.h"

namespace {
GameDataManager instance;
}

GameDataManager& GameDataManager::Instance() { return instance; }

void GameDataManager::Reset() { instance = GameDataManager(); }

std::vector<HillMiniData> GameDataManager::LoadList(bool _asTC) {
    asTC = _asTC;
    const std::string& key = GetString(_asTC);
    std::string text = Store::Current().GetString(key);
    std::vector<HillMiniData> list;
    if (std::optional<Json> json = ParseJson(text);
        json && json->is_object() && json->contains("items") && (*json)["items"].is_array()) {
        try {
            for (const Json& entry : (*json)["items"]) list.push_back(HillMiniData::FromJson(entry));
        } catch (const Json::exception&) {
            // One malformed entry empties the whole list, so a partly read list is not returned.
            list.clear();
        }
    }
    std::string pieces = std::string(" ::: ") + (_asTC ? "True" : "False") + " : " + key + " : " + text;
    Log::Info("LOAD TCXD LIST UNVERIFIED : " + std::to_string(list.size()) + pieces);
    std::vector<HillMiniData> verified = VerifyList(list);
    Log::Info("LOAD TCXD LIST VERIFIED: " + std::to_string(verified.size()) + pieces);
    return verified;
}

void GameDataManager::SaveList(bool _asTC, std::vector<HillMiniData> list) {
    // The list is taken by value, so SaveCurrentList and CallOnSceneQuit can pass tcHillList
    // itself: the move is made from a copy.
    tcHillList = std::move(list);
    Json items = Json::array();
    for (const HillMiniData& entry : tcHillList) items.push_back(entry.ToJson());
    Json wrapper = Json::object();
    wrapper["items"] = items;
    Store::Current().SetString(GetString(_asTC), WriteJson(wrapper));
}

std::vector<HillMiniData> GameDataManager::VerifyList(const std::vector<HillMiniData>& input) {
    std::vector<HillMiniData> kept;
    for (const HillMiniData& entry : input) {
        // An entry without a pick names no hill to look up and is dropped.
        if (!entry.pick) continue;
        if (HillsData::LoadComplexProperties(entry.pick->type, entry.pick->CID, entry.pick->HID, false).enabled)
            kept.push_back(entry);
    }
    return kept;
}

void GameDataManager::CallOnSceneQuit(int lastScene) {
    if (lastScene != ScenesNumeration::SeasonConfigurationScene || !asTC) return;
    SaveList(*asTC, tcHillList);
    asTC.reset();
}
