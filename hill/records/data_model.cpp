/*
 * Translates venue kinds and countries to names and back through two tables in which a name's
 * position is its enum number. The directions fail differently: a number out of range yields a
 * fallback name, while an unrecognised name yields no value, leaving the choice to the caller.
 */
#include "hill/records/data_model.h"

#include <array>

namespace {

constexpr std::array<std::string_view, DataModel::HillTypeValues> HillTypeNames = {
    "BUILT_IN", "CHALLENGE", "CREATOR", "ONLINE", "EXPERIMENTAL", "KVR_CUP", "NONE"};

// Names are matched character for character, so changing a spelling here stops text stored with
// the old one from being recognised.
constexpr std::array<std::string_view, DataModel::CountriesValues> CountryNames = {
    "UNKNOWN",      "ALGERIA", "AUSTRIA",     "BELARUS",     "BELGIUM",        "BOSNIA_AND_HERZEGOVINA",
    "BULGARIA",     "CANADA",  "CHINA",       "CROATIA",     "CZECH_REPUBLIC", "DENMARK",
    "ENGLAND",      "ESTONIA", "FINLAND",     "FRANCE",      "GEORGIA",        "GERMANY",
    "HUNGARY",      "ICELAND", "IRAN",        "IRLEAND",     "ITALY",          "JAPAN",
    "KAZAKHSTAN",   "LATVIA",  "NETHERLANDS", "NEW_ZEALAND", "NORWAY",         "POLAND",
    "ROMANIA",      "RUSSIA",  "SERBIA",      "SLOVAKIA",    "SLOVENIA",       "SOUTH_KOREA",
    "SPAIN",        "SWEDEN",  "SWITZERLAND", "TURKEY",      "UKRAINE",        "UNITED_KINGDOM",
    "UNITED_STATES"};

// Returns the position of the first exact, case-sensitive match, which the callers cast straight
// to the enum: "CREATOR" is found at 2, the value of CREATOR.
template <size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string_view DataModel::HillTypeName(HillType type) {
    const int index = static_cast<int>(type);
    // An enum can hold a number outside its enumerators, so the index is checked before the table
    // is read.
    if (index < 0 || index >= HillTypeValues) return "NONE";
    return HillTypeNames[index];
}

std::optional<DataModel::HillType> DataModel::HillTypeFromName(std::string_view name) {
    if (auto index = IndexOf(HillTypeNames, name)) return static_cast<HillType>(*index);
    return std::nullopt;
}

std::string_view DataModel::CountryName(Countries country) {
    const int index = static_cast<int>(country);
    // The last valid index is 42, UNITED_STATES; 43 or -1 gives "UNKNOWN".
    if (index < 0 || index >= CountriesValues) return "UNKNOWN";
    return CountryNames[index];
}

std::optional<DataModel::Countries> DataModel::CountryFromName(std::string_view name) {
    if (auto index = IndexOf(CountryNames, name)) return static_cast<Countries>(*index);
    return std::nullopt;
}
