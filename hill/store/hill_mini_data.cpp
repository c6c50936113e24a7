/*
 * Converts one light list entry to JSON and back. ToJson writes enumerations as integers and unset
 * optionals as null, and FromJson reads null and a missing member alike as the default, so the two
 * agree on unset values. The helpers check kind and range before any cast. The free functions at
 * the end adapt both directions to the JSON library and its own error type.
 */
#include "hill/store/hill_mini_data.h"

#include "engine/core/log.h"

#include <stdexcept>

HillMiniData::HillMiniData(int CID) {
    SetData(DataModel::HillType::BUILT_IN, CID, 0, "0", "0", 0, 0, DataModel::Countries::UNKNOWN, "", "");
}

// Replaces the pick, names, sizes and location but leaves enabled, ver and hillsCount as they
// were. A caller that refills a used entry must set those three itself.
void HillMiniData::SetData(DataModel::HillType hillType, int CID, int HID, const std::string& name_,
                           const std::string& complex_name_, int kp_, int hs_, DataModel::Countries location_,
                           const std::string& cName_, const std::string& cUID_) {
    pick = HillPick(hillType, CID, HID);
    name = name_;
    complex_name = complex_name_;
    kp = kp_;
    hs = hs_;
    location = location_;
    cName = cName_;
    cUID = cUID_;
    Log::Info("SET DATA : " + std::to_string(CID) + " : " + cName + " : " + cUID);
}

Json HillMiniData::ToJson() const {
    Json json = Json::object();
    if (pick) {
        json["pick"] = {{"type", static_cast<int>(pick->type)}, {"CID", pick->CID}, {"HID", pick->HID}};
    } else {
        json["pick"] = nullptr;
    }
    json["enabled"] = enabled;
    json["name"] = name ? Json(*name) : Json(nullptr);
    json["complex_name"] = complex_name ? Json(*complex_name) : Json(nullptr);
    json["kp"] = kp;
    json["hs"] = hs;
    json["location"] = static_cast<int>(location);
    json["ver"] = ver;
    json["cName"] = cName;
    json["cUID"] = cUID;
    json["hillsCount"] = hillsCount;
    return json;
}

namespace {

// Reads through 64 bits so that a number too large for int is refused instead of being cut down:
// 3000000000 throws. A number written with a fraction, such as 1.0, is refused too.
int IntOf(const Json& value) {
    if (!value.is_number_integer()) throw std::runtime_error("light list: not an integer");
    const auto number = value.get<int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) throw std::runtime_error("light list: integer out of range");
    return static_cast<int>(number);
}

std::string TextOf(const Json& value) {
    if (!value.is_string()) throw std::runtime_error("light list: not a text");
    return value.get<std::string>();
}

// The count is one past the last accepted value, so a count of 5 takes 0 to 4. This relies on
// enumerators numbered from 0 without gaps.
template <typename E>
E EnumOf(const Json& value, int count) {
    const int number = IntOf(value);
    if (number < 0 || number >= count) throw std::runtime_error("light list: enumeration out of range");
    return static_cast<E>(number);
}

}  // namespace

HillMiniData HillMiniData::FromJson(const Json& json) {
    if (!json.is_object()) throw std::runtime_error("light list: entry is not an object");
    HillMiniData data;
    // The contains test must come first, because reading a missing key of a const JSON object is
    // undefined.
    const auto has = [&](const char* key) { return json.contains(key) && !json[key].is_null(); };
    if (has("pick")) {
        const Json& p = json["pick"];
        if (!p.is_object()) throw std::runtime_error("light list: pick is not an object");
        HillPick pick;
        // Inside pick only a missing member keeps its default; a null one reaches IntOf and
        // throws.
        if (p.contains("type")) pick.type = EnumOf<DataModel::HillType>(p["type"], DataModel::HillTypeValues);
        if (p.contains("CID")) pick.CID = IntOf(p["CID"]);
        if (p.contains("HID")) pick.HID = IntOf(p["HID"]);
        data.pick = pick;
    }
    if (has("enabled")) {
        if (!json["enabled"].is_boolean()) throw std::runtime_error("light list: enabled is not a boolean");
        data.enabled = json["enabled"].get<bool>();
    }
    if (has("name")) data.name = TextOf(json["name"]);
    if (has("complex_name")) data.complex_name = TextOf(json["complex_name"]);
    if (has("kp")) data.kp = IntOf(json["kp"]);
    if (has("hs")) data.hs = IntOf(json["hs"]);
    if (has("location")) data.location = EnumOf<DataModel::Countries>(json["location"], DataModel::CountriesValues);
    if (has("ver")) {
        if (!json["ver"].is_number()) throw std::runtime_error("light list: ver is not a number");
        data.ver = json["ver"].get<float>();
    }
    if (has("cName")) data.cName = TextOf(json["cName"]);
    if (has("cUID")) data.cUID = TextOf(json["cUID"]);
    if (has("hillsCount")) data.hillsCount = IntOf(json["hillsCount"]);
    return data;
}

void to_json(Json& json, const HillMiniData& data) { json = data.ToJson(); }

void from_json(const Json& json, HillMiniData& data) {
    try {
        // The entry is assigned only once parsing has succeeded, so a bad one leaves data
        // unchanged.
        data = HillMiniData::FromJson(json);
    } catch (const std::runtime_error& e) {
        throw Json::other_error::create(501, e.what(), nullptr);
    }
}
