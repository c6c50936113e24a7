// HillMiniData: the light list entry of one stored hill, so that lists, pickers and the start-up
// refresh see a venue's name, size and version without reading the full hill file.
#pragma once

#include "engine/serial/json.h"
#include "hill/records/data_model.h"
#include "hill/records/hill_pick.h"

#include <optional>
#include <string>

struct HillMiniData {
    std::optional<HillPick> pick;
    bool enabled = false;
    std::optional<std::string> name;
    std::optional<std::string> complex_name;
    int kp = 0;
    int hs = 0;
    DataModel::Countries location = DataModel::Countries::UNKNOWN;
    float ver = 0;
    std::string cName;
    std::string cUID;
    int hillsCount = 0;

    HillMiniData() = default;
    // The placeholder entry of a hill that is not stored.
    explicit HillMiniData(int CID);

    void SetData(DataModel::HillType hillType, int CID, int HID, const std::string& name,
                 const std::string& complex_name, int kp, int hs, DataModel::Countries location,
                 const std::string& cName, const std::string& cUID);

    Json ToJson() const;
    // Members missing from the object keep their defaults; a member of the wrong kind throws.
    static HillMiniData FromJson(const Json& json);
};

// The JSON conversions that lists of entries (ItemsWrapper) use; a bad entry throws a JSON error.
void to_json(Json& json, const HillMiniData& data);
void from_json(const Json& json, HillMiniData& data);
