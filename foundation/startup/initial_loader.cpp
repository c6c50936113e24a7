/*
 * Works out which kinds of service object have no marked instance yet and instantiates those from
 * a fixed path table. Awake starts from the full list of kinds, strikes out each one it finds
 * through its InitialLoaderObject mark, and walks the rest in enum order. The only state kept
 * between scenes is a flag that limits the closing log line to once until Reset.
 */
#include "foundation/startup/initial_loader.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"

#include <algorithm>
#include <vector>

const char* InitialLoaderObject::Name(Type type) {
    // Indexed by the enum's numeric value, so the order must match Type and a new kind needs its
    // name at the same position. SERVER_COM, for example, is 5 and reads the sixth string.
    static const char* names[] = {
        "NONE", "UI_SOUNDS",   "GAME_MUSIC", "AD_MANAGER", "CV_OR_CH", "SERVER_COM", "CV_VALIDATION", "CV_TIMER",
        "ICT",  "SCENE_CONTR", "EXT_OBJ",    "CAM_HOLD",   "TT",       "IGDC",       "STEAM",         "HINTS"};
    return names[static_cast<int>(type)];
}

const std::map<InitialLoaderObject::Type, InitialLoader::Entry>& InitialLoader::pathsAndData() {
    using T = InitialLoaderObject::Type;
    static const std::map<T, Entry> table = {
        {T::UI_SOUNDS, {"Required/UISounds", true, 0}},
        {T::GAME_MUSIC, {"Required/GameMusic", true, ScenesNumeration::HomeScene}},
        {T::AD_MANAGER, {"Required/AdManager", true, 0}},
        {T::CV_OR_CH, {"Required/CanvasOrientationCheck", true, 0}},
        {T::SERVER_COM, {"Required/ServerCOM", true, 0}},
        {T::CV_VALIDATION, {"Required/CanvasValidation", true, 0}},
        {T::CV_TIMER, {"Required/CanvasTimer", true, 0}},
        {T::ICT, {"Required/InternetConnectionTimer", true, 0}},
        {T::SCENE_CONTR, {"Required/SceneController", true, 0}},
        {T::EXT_OBJ, {"Required/ExtensionObject", true, 0}},
        {T::CAM_HOLD, {"Required/CameraHolder", true, 0}},
        {T::STEAM, {"Required/SteamInventoryManagerObject", ManageLevel::turnSteamOn, 0}},
        {T::HINTS, {"Required/Hints", true, 0}},
    };
    return table;
}

void InitialLoader::Awake() {
    using T = InitialLoaderObject::Type;
    Log::Info("Loading init objects");
    std::vector<T> missing;
    // NONE, TT and IGDC are listed here too but have no table entry, so unless a scene object
    // carries their mark they end in the warning below.
    for (int i = 0; i < InitialLoaderObject::TypeCount; ++i) missing.push_back(static_cast<T>(i));
    for (InitialLoaderObject* present : GameObject::FindObjectsOfType<InitialLoaderObject>()) {
        auto found = std::find(missing.begin(), missing.end(), present->type);
        // An earlier object already struck this kind out, so this is a second one. It is reported
        // and left alive; the skip also keeps erase from getting the end iterator.
        if (found == missing.end()) {
            Log::Error(std::string("DOUBLE ITEMS FOUND? ") + InitialLoaderObject::Name(present->type));
            continue;
        }
        missing.erase(found);
    }
    int scene = SceneManager::GetActiveScene().BuildIndex();
    const auto& table = pathsAndData();
    for (T kind : missing) {
        auto entry = table.find(kind);
        if (entry == table.end()) {
            Log::Warning(std::string("PATH TO LOAD OBJECT NOT OFUND IN DICTIOONARY ") +
                         InitialLoaderObject::Name(kind));
            continue;
        }
        // A switched-off entry ends the walk: with the Steam build's entry off, the hints after it
        // come only from a scene that holds them.
        if (!entry->second.enabled) break;
        // GAME_MUSIC names the home scene, so in another scene it is skipped and stays missing
        // until a loader wakes there.
        if (entry->second.scene != 0 && entry->second.scene != scene) {
            Log::Warning(std::string("INIT SKIP - WRONG SCENE ") + InitialLoaderObject::Name(kind));
            continue;
        }
        GameObject* made = Templates::Instantiate(entry->second.path);
        if (!made) continue;
        std::string name = made->Name();
        // The 7 is the length of "(Clone)": an instance named "Hints(Clone)" becomes "Hints",
        // which a search by plain name can match.
        if (size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone, 7);
        made->SetName(name);
        Log::Info(std::string("INSTANTIATED: ") + InitialLoaderObject::Name(kind) + ":: " + name);
    }
    if (!catalogueLoaded) {
        catalogueLoaded = true;
        Log::Info("InitialLoader END");
    }
}

void InitialLoader::Reset() { catalogueLoaded = false; }
