// HillLoaderXml: the hill store. Every venue on the device is kept in the settings store twice:
// in full as hill-file text and as a light list (one small JSON record per hill) that lists and
// the start-up refresh read without parsing the full text.
#pragma once

#include "hill/records/data_model.h"
#include "hill/records/hill_complex_data.h"
#include "hill/records/hill_data.h"
#include "hill/records/hill_pick.h"
#include "hill/store/hill_mini_data.h"

#include <optional>
#include <string>
#include <vector>

class HillLoaderXml {
public:
    static int GetComplexesNumber(DataModel::HillType type);
    static bool IsSpecialCID(DataModel::HillType type);
    static int GetSpecialCID(DataModel::HillType type);

    // Stores the venue in full and its light list, both in one commit of the settings store, and
    // sets hills_count_saved to the number of hills stored.
    static void SaveComplex(HillComplexData& venue, int CID, DataModel::HillType type);
    // SaveComplex without the commit, for a caller that stores many venues and commits them
    // together. `readText`, when given, is a text the store reads back as `venue`: it is stored
    // as it is unless storing the venue changes a member, which spares writing the venue again.
    static void StoreComplex(HillComplexData& venue, int CID, DataModel::HillType type,
                             std::optional<std::string> readText = std::nullopt);
    // Saves the open venue under the creator's current CID; set by the venue holder and the
    // creator, which own them.
    static void SaveCurrentComplexPass(HillComplexData& openVenue, int currentCID);
    static int AddComplex(HillComplexData& venue, DataModel::HillType type, std::optional<int> CID = std::nullopt,
                          bool isDownload = false);
    static HillComplexData LoadComplex(int CID, DataModel::HillType type, bool fullLoad);
    static std::optional<HillData> ExtractHillFromComplex(int CID, int HID, DataModel::HillType type, bool fullLoad);
    // Without a CID: a new venue for the hill, whose CID is returned. With a CID: the hill
    // replaces the played hill of the open venue (`openVenue`, held by the venue holder), which is
    // saved under that CID.
    static int AddHill(HillData hill, DataModel::HillType type, std::optional<int> CID = std::nullopt,
                       HillComplexData* openVenue = nullptr);
    // Adds a copy of a stored hill as a new creator hill (or into the open venue, with a CID).
    static int SetHillTemplate(int templateCID, int templateHID, DataModel::HillType templateType,
                               std::optional<int> CID = std::nullopt, HillComplexData* openVenue = nullptr);
    static HillComplexData ConvertOldHillToComplex(HillData hill, DataModel::HillType type, std::optional<int> CID);
    static void DeleteComplex(int CID, DataModel::HillType type);

    static std::string GetString(DataModel::HillType type);
    static std::string GetString(int CID, int HID, DataModel::HillType type);
    static std::string GetString(const HillPick& pick) { return GetString(pick.CID, pick.HID, pick.type); }

    static std::string FullKey(int CID, DataModel::HillType type);
    static std::string LightListKey(int CID, DataModel::HillType type);
    // The stored light list; the default list (one placeholder record) when it is missing or
    // shorter than 10 characters. Throws when the text is not a JSON list of records.
    static std::vector<HillMiniData> ReadLightList(int CID, DataModel::HillType type);
    static HillComplexData LightVenue(int CID, DataModel::HillType type);
};
