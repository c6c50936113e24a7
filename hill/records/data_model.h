// DataModel: the kinds of venue and the nations a venue or a jumper belongs to. Both are stored
// in hill files by value name, so the name tables here are part of the file format.
#pragma once

#include "hill/file/xml_enum.h"

#include <optional>
#include <string_view>

struct DataModel {
    // The numbers double as indexes into the name table, so they must run from 0 without gaps and
    // in the table's order.
    enum class HillType {
        BUILT_IN = 0,
        CHALLENGE = 1,
        CREATOR = 2,
        ONLINE = 3,
        EXPERIMENTAL = 4,
        KVR_CUP = 5,
        NONE = 6
    };

    // Only the first value is written out and the rest count up. A country inserted in the middle
    // shifts all later numbers, so its name must go in at the same place in the table.
    enum class Countries {
        UNKNOWN = 0,
        ALGERIA,
        AUSTRIA,
        BELARUS,
        BELGIUM,
        BOSNIA_AND_HERZEGOVINA,
        BULGARIA,
        CANADA,
        CHINA,
        CROATIA,
        CZECH_REPUBLIC,
        DENMARK,
        ENGLAND,
        ESTONIA,
        FINLAND,
        FRANCE,
        GEORGIA,
        GERMANY,
        HUNGARY,
        ICELAND,
        IRAN,
        IRLEAND,
        ITALY,
        JAPAN,
        KAZAKHSTAN,
        LATVIA,
        NETHERLANDS,
        NEW_ZEALAND,
        NORWAY,
        POLAND,
        ROMANIA,
        RUSSIA,
        SERBIA,
        SLOVAKIA,
        SLOVENIA,
        SOUTH_KOREA,
        SPAIN,
        SWEDEN,
        SWITZERLAND,
        TURKEY,
        UKRAINE,
        UNITED_KINGDOM,
        UNITED_STATES
    };
    // One more than the last enumerator, UNITED_STATES = 42. It sizes the name table and bounds
    // the lookup, so it has to grow with the enum.
    static constexpr int CountriesValues = 43;
    // NONE is a full entry with its own name, so 0 to 6 makes 7.
    static constexpr int HillTypeValues = 7;

    static std::string_view HillTypeName(HillType type);
    static std::optional<HillType> HillTypeFromName(std::string_view name);
    static std::string_view CountryName(Countries country);
    // An empty result means the name is not in the table, which differs from UNKNOWN, itself a
    // name that can be found.
    static std::optional<Countries> CountryFromName(std::string_view name);
};

// Forwards both directions to DataModel, so that names are kept in one table only.
template <>
struct XmlEnum<DataModel::HillType> {
    static constexpr const char* TypeName = "HillType";
    static std::string_view Name(DataModel::HillType v) { return DataModel::HillTypeName(v); }
    static std::optional<DataModel::HillType> FromName(std::string_view n) { return DataModel::HillTypeFromName(n); }
};

template <>
struct XmlEnum<DataModel::Countries> {
    static constexpr const char* TypeName = "Countries";
    static std::string_view Name(DataModel::Countries v) { return DataModel::CountryName(v); }
    static std::optional<DataModel::Countries> FromName(std::string_view n) { return DataModel::CountryFromName(n); }
};
