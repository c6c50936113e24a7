/*
 * Saves, loads, adds and deletes venues in the key-value store. Each venue is kept as two texts: a
 * light list with one short entry per hill, and the full serialised venue. Saving runs through
 * StoreComplex, which ties the venue to its CID and type before it makes both texts. Loading reads
 * the light list first and turns to the full text only when the venue is enabled and a full load
 * is asked for. New venues and hills pass through AddComplex, which chooses the CID.
 */
#include "hill/store/hill_loader_xml.h"

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "foundation/settings/global_variables.h"
#include "hill/file/custom_xml_serialization.h"
#include "hill/file/hill_serialization.h"
#include "hill/file/hills_data.h"
#include "hill/records/hill_limits.h"

#include <algorithm>
#include <stdexcept>

namespace {

using HillType = DataModel::HillType;

std::string TypeName(HillType type) { return std::string(DataModel::HillTypeName(type)); }

// Venue fields such as the name, location and hill count are repeated in each hill's entry, so
// LightVenue can rebuild the venue from the first entry alone.
HillMiniData MiniOf(const HillComplexData& venue, const HillData& hill) {
    HillMiniData mini;
    mini.enabled = hill.enabled;
    mini.name = hill.construction.hill_name;
    mini.complex_name = venue.complex_name;
    mini.kp = hill.construction.k_point;
    mini.hs = hill.construction.hill_size;
    mini.location = venue.location;
    mini.ver = hill.hill_version;
    mini.cName = hill.meta_data.cName;
    mini.cUID = hill.meta_data.cUID;
    mini.hillsCount = venue.hills_count_saved;
    return mini;
}

// Reports whether the value differed, which lets TieToPlace find out if a text read earlier still
// matches the venue.
template <typename T>
bool Assign(T& member, const T& value) {
    if (member == value) return false;
    member = value;
    return true;
}

// Ties the venue and its hills to the place they are stored at; true when that changed a member.
bool TieToPlace(HillComplexData& venue, int CID, HillType type) {
    const int count = static_cast<int>(venue.hills.size());
    if (count != venue.hills_count_saved) {
        Log::Error("WRONG QUANT SAVE: " + std::to_string(count) + " : " + std::to_string(venue.hills_count_saved));
    }
    // The stored count follows the hills stored, so that a later load never trims the newest.
    bool changed = Assign(venue.hills_count_saved, count);
    // Assign stands left of the || on purpose: the other way round, the first change would
    // short-circuit the later calls and leave their members unset.
    changed = Assign(venue.CID, CID) || changed;
    changed = Assign(venue.hill_type, type) || changed;
    for (int i = 0; i < count; ++i) {
        HillData& hill = venue.hills[static_cast<size_t>(i)];
        changed = Assign(hill.CID, CID) || changed;
        // A hill's HID is its position in the venue, so removing or reordering hills renumbers
        // them at the next save.
        changed = Assign(hill.HID, i) || changed;
        changed = Assign(hill.hill_type, type) || changed;
        changed = Assign(hill.construction.location, venue.location) || changed;
        changed = Assign(hill.construction.complex_name, venue.complex_name) || changed;
    }
    return changed;
}

}  // namespace

std::string HillLoaderXml::GetString(HillType type) { return "TYPE" + TypeName(type) + "COM"; }

std::string HillLoaderXml::GetString(int CID, int HID, HillType type) {
    return 'T' + TypeName(type) + "C" + std::to_string(CID) + "H" + std::to_string(HID);
}

// The HID of -1 stands for the whole venue, so the key of CID 5 contains "C5H-1" before the
// suffix. The type's name is part of the key as well, and renaming a type would lose the texts
// stored under it.
std::string HillLoaderXml::FullKey(int CID, HillType type) { return GetString(CID, -1, type) + "FullComplex"; }

// Uses the type's number, not its name, so the numeric values of HillType are part of the stored
// format and must not be changed.
std::string HillLoaderXml::LightListKey(int CID, HillType type) {
    return "RAWNTIOQNGOIQGNOIQ" + std::to_string(CID) + "_" + std::to_string(static_cast<int>(type)) + "_TEST";
}

int HillLoaderXml::GetComplexesNumber(HillType type) {
    return Store::Current().GetInt(GetString(type) + "ComplexesQuantity", 0);
}

bool HillLoaderXml::IsSpecialCID(HillType type) { return GetSpecialCID(type) != -1; }

// These types have one fixed place each, so a new venue of such a type overwrites the previous
// one. The result -1 means that the type has no fixed place.
int HillLoaderXml::GetSpecialCID(HillType type) {
    switch (type) {
    case HillType::CHALLENGE: return -8;
    case HillType::ONLINE: return -9;
    case HillType::KVR_CUP: return -7;
    default: return -1;
    }
}

// Stores and commits at once. The caller's venue is changed too: it leaves with the CID, type,
// hill count and hill indices it was stored under.
void HillLoaderXml::SaveComplex(HillComplexData& venue, int CID, HillType type) {
    StoreComplex(venue, CID, type);
    Store::Current().Save();
}

// Leaves the commit to the caller, so several venues can share one. A caller that has just read
// the venue from text can pass that text as readText to spare serialising it again. It is used
// only if tying the venue changed nothing, since otherwise it would hold the old values.
void HillLoaderXml::StoreComplex(HillComplexData& venue, int CID, HillType type, std::optional<std::string> readText) {
    const bool tied = TieToPlace(venue, CID, type);
    Json light = Json::array();
    // Must follow TieToPlace, because the entries copy the hill count that it corrects.
    for (const HillData& hill : venue.hills) light.push_back(MiniOf(venue, hill).ToJson());
    Log::Info("PERFORM FULL SAVE OF: " + std::to_string(CID) + " : -1");
    // Both texts are made before either is written, and both go out in one commit, so no
    // half-written venue can be read back.
    std::string full = readText && !tied ? std::move(*readText) : CustomXmlSerialization::SerializeObject(venue);
    std::string lightText = WriteJson(light);
    Store& store = Store::Current();
    store.SetString(FullKey(CID, type), std::move(full));
    store.SetString(LightListKey(CID, type), std::move(lightText));
}

// The type comes from the open venue itself, so only the CID has to be given.
void HillLoaderXml::SaveCurrentComplexPass(HillComplexData& openVenue, int currentCID) {
    SaveComplex(openVenue, currentCID, openVenue.hill_type);
}

// Chooses the CID, stamps the venue's identity, stores it and returns the CID. Venues of the
// fixed-place types ignore a CID passed in.
int HillLoaderXml::AddComplex(HillComplexData& venue, HillType type, std::optional<int> CID, bool) {
    int chosen = -1;
    switch (type) {
    case HillType::CHALLENGE: chosen = -8; break;
    case HillType::ONLINE: chosen = -9; break;
    case HillType::KVR_CUP: chosen = -7; break;
    case HillType::CREATOR: {
        const int counter = GetComplexesNumber(type);
        // With a counter of 3, no CID gives 3 and a counter of 4. An explicit 7 raises the counter
        // to 8, and an explicit 1 still moves it to 4.
        chosen = CID ? *CID : counter;
        // The counter stays above every CID in use, so an explicit CID is never handed out again.
        Store::Current().SetInt(GetString(type) + "ComplexesQuantity", std::max(counter + 1, chosen + 1));
        break;
    }
    default: chosen = -1;
    }
    // An ONLINE venue keeps the metadata it came with. Other types get the current user and time,
    // and true_id joins the two.
    if (type != HillType::ONLINE) {
        const std::string now = GlobalVariables::GetCurrentTimeUTC();
        const std::string userId = GlobalVariables::GetUIDR();
        venue.meta_data.create_date = now;
        venue.meta_data.creator_id = userId;
        venue.meta_data.true_id = userId + now;
        venue.meta_data.cName.clear();
        venue.meta_data.cUID.clear();
    }
    for (HillData& hill : venue.hills) {
        hill.hill_type = type;
        if (type == HillType::CREATOR) {
            hill.meta_data.cName.clear();
            hill.meta_data.cUID.clear();
        }
    }
    // This commit also covers the counter set above.
    SaveComplex(venue, chosen, type);
    return chosen;
}

// Returns at least one entry, so callers can take front() without a check. A missing text, one
// under 10 characters, a JSON null and an empty array all give the single placeholder
// HillMiniData(-1). Text that is present but is not a JSON list throws.
std::vector<HillMiniData> HillLoaderXml::ReadLightList(int CID, HillType type) {
    const std::string text = Store::Current().GetString(LightListKey(CID, type));
    std::optional<Json> json = text.size() < 10 ? std::optional<Json>() : ParseJson(text);
    if (text.size() >= 10 && !json) throw std::runtime_error("light list is not JSON");
    if (!json || json->is_null()) return {HillMiniData(-1)};
    if (!json->is_array()) throw std::runtime_error("light list is not a list");
    std::vector<HillMiniData> list;
    for (const Json& entry : *json) list.push_back(HillMiniData::FromJson(entry));
    if (list.empty()) return {HillMiniData(-1)};
    return list;
}

// Builds a venue from its light list alone, with names, sizes and versions but without the rest of
// the hill data. A list that cannot be read is logged here and not passed on as an exception.
HillComplexData HillLoaderXml::LightVenue(int CID, HillType type) {
    std::vector<HillMiniData> list;
    try {
        list = ReadLightList(CID, type);
    } catch (const std::exception& e) {
        Log::Error(std::string(e.what()) + " " + std::to_string(CID) + " : " + TypeName(type));
        return HillComplexData::GetComplexTemplate(true);
    }
    HillComplexData venue = HillComplexData::GetComplexTemplate(true);
    const HillMiniData& first = list.front();
    venue.enabled = first.enabled;
    // The venue's version is taken from its first hill's version, as the list has no version for
    // the venue itself.
    venue.complex_version = first.ver;
    venue.complex_name = first.complex_name.value_or("");
    venue.location = first.location;
    // The venue loader fills a venue up to this count, so a tampered list must not ask for more
    // hills than a venue can hold.
    venue.hills_count_saved = std::clamp(first.hillsCount, 0, HillLimits::MaxHillsInVenue);
    venue.meta_data.cName = first.cName;
    venue.meta_data.cUID = first.cUID;
    venue.hill_type = type;
    venue.CID = CID;
    for (size_t i = 0; i < list.size(); ++i) {
        const HillMiniData& mini = list[i];
        HillData hill = HillData::GetHillTemplate();
        hill.enabled = mini.enabled;
        hill.hill_version = mini.ver;
        hill.construction.hill_name = mini.name.value_or("");
        hill.construction.complex_name = mini.complex_name.value_or("");
        hill.construction.location = mini.location;
        hill.construction.k_point = mini.kp;
        hill.construction.hill_size = mini.hs;
        hill.meta_data.cName = mini.cName;
        hill.meta_data.cUID = mini.cUID;
        hill.CID = CID;
        // Position in the list becomes the HID, matching the numbering that TieToPlace gives on
        // saving.
        hill.HID = static_cast<int>(i);
        hill.hill_type = type;
        venue.hills.push_back(std::move(hill));
    }
    return venue;
}

// Load failures come back as GetComplexTemplate(false), with the cause only in the log, so callers
// have to look at the returned venue.
HillComplexData HillLoaderXml::LoadComplex(int CID, HillType type, bool fullLoad) {
    Log::Info(" LOAD COMPLEX: " + std::to_string(CID) + ": " + TypeName(type) + ": " + (fullLoad ? "True" : "False"));
    HillComplexData light = LightVenue(CID, type);
    light.HID_to_play = 0;
    // Decided by the light list alone: without an enabled first entry the full text is not read,
    // even if it exists.
    if (!light.enabled) {
        Log::Warning("THAT HILL DOES NOT EXIST ON DEVICE / IS DELETED !!! : " + std::to_string(CID) + " : " +
                     TypeName(type));
        return HillComplexData::GetComplexTemplate(false);
    }
    light.ValidateComplex();
    if (!fullLoad) return light;
    Log::Info("PERFORM FULL LOAD OF: " + std::to_string(CID) + " : -1");
    // The full result comes from the stored text and takes nothing over from the light venue,
    // which has only served as the check above.
    HillSerialization::DeserializeResult result =
        HillSerialization::DeserializeInPlace(Store::Current().GetString(FullKey(CID, type)), false);
    if (result.code == HillSerialization::DeserializeResultCode::OK) return std::move(*result.venue);
    Log::Error("ERROR LOADING HILL: " + std::string(HillSerialization::CodeName(result.code)));
    return HillComplexData::GetComplexTemplate(false);
}

std::optional<HillData> HillLoaderXml::ExtractHillFromComplex(int CID, int HID, HillType type, bool fullLoad) {
    HillComplexData venue = LoadComplex(CID, type, fullLoad);
    const int count = static_cast<int>(venue.hills.size());
    // An index past the end wraps round the venue's hills; a negative one names no hill.
    if (count == 0 || HID < 0) {
        Log::Error("NO HILL " + std::to_string(HID) + " IN COMPLEX OF " + std::to_string(count));
        return std::nullopt;
    }
    // HID 4 in a venue of three hills gives 4 % 3 = 1. The check for an empty venue has to come
    // first, as it also prevents a division by zero.
    return std::move(venue.hills[static_cast<size_t>(HID % count)]);
}

// Wraps a single hill in a venue of its own. The hill is converted first, and its name and
// location are copied before it is moved into the list. The venue's own conversion comes last,
// when its hill, count, version and CID are set.
HillComplexData HillLoaderXml::ConvertOldHillToComplex(HillData hill, HillType type, std::optional<int> CID) {
    Log::Info("ConvertHillToComplexdd: " + TypeName(type) + " : " + (CID ? std::to_string(*CID) : std::string()));
    HillComplexData venue = HillComplexData::GetComplexTemplate(true);
    HillsData::Conversion(hill);
    venue.complex_name = hill.construction.hill_name;
    venue.location = hill.construction.location;
    venue.hills.clear();
    venue.hills.push_back(std::move(hill));
    venue.HID_to_play = 0;
    venue.hills_count_saved = 1;
    venue.complex_version = 0.1f;
    venue.hill_type = type;
    if (type != HillType::CREATOR)
        venue.CID = GetSpecialCID(type);
    else
        venue.CID = CID.value_or(-1);
    // A CREATOR venue without a CID goes in with -1; AddComplex later picks the real one, and
    // saving writes it into the venue and its hill.
    HillsData::Conversion(venue);
    return venue;
}

// Either replaces the hill being edited in the open venue or makes a new venue for the hill.
// Replacing needs both a CID and an open venue; if one is missing, AddComplex chooses the CID.
// Returns the CID the hill was stored under.
int HillLoaderXml::AddHill(HillData hill, HillType type, std::optional<int> CID, HillComplexData* openVenue) {
    if (type == HillType::CREATOR) {
        hill.meta_data.cName.clear();
        hill.meta_data.cUID.clear();
    }
    if (!CID || !openVenue) {
        HillComplexData venue = ConvertOldHillToComplex(std::move(hill), type, std::nullopt);
        return AddComplex(venue, type);
    }
    if (openVenue->HID_to_play >= 0 && openVenue->HID_to_play < static_cast<int>(openVenue->hills.size())) {
        // HID_to_play selects the slot to overwrite, so the venue's other hills stay as they are.
        openVenue->hills[static_cast<size_t>(openVenue->HID_to_play)] = std::move(hill);
    }
    SaveCurrentComplexPass(*openVenue, *CID);
    return *CID;
}

// Copies an existing hill as the start of the player's own. templateType only tells where to read
// from: the copy is added as CREATOR, which also clears its cName and cUID.
int HillLoaderXml::SetHillTemplate(int templateCID, int templateHID, HillType templateType, std::optional<int> CID,
                                   HillComplexData* openVenue) {
    Log::Info("SetHillTemplate:" + std::to_string(templateCID) + " : " + std::to_string(templateHID) + " : " +
              TypeName(templateType) + " : " + (CID ? std::to_string(*CID) : std::string()));
    HillData hill = HillsData::LoadHillProperties(templateType, templateCID, templateHID, true);
    return AddHill(std::move(hill), HillType::CREATOR, CID, openVenue);
}

// Both keys are removed and then written again with the disabled template, all before the one
// commit in SaveComplex. The CREATOR counter is not lowered, so the CID of a deleted venue is not
// handed out to a new one.
void HillLoaderXml::DeleteComplex(int CID, HillType type) {
    Store& store = Store::Current();
    store.DeleteKey(LightListKey(CID, type));
    store.DeleteKey(FullKey(CID, type));
    HillComplexData empty = HillComplexData::GetComplexTemplate(false);
    SaveComplex(empty, CID, type);
}
