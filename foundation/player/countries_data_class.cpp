/*
 * Builds a map from nation value to Country record on the first call and hands out the same
 * read-only map afterwards. FlagsLoader looks up its codes here.
 */
#include "foundation/player/countries_data_class.h"

const std::map<DataModel::Countries, Country>& CountriesDataClass::CountriesData() {
    using C = DataModel::Countries;
    // A function-local static is initialised once, even when several threads make the first call
    // together, so callers may keep the returned reference while the program runs.
    static const std::map<C, Country> table = [] {
        // Row order has no effect, as the map sorts by enum value. The display text is independent
        // of the enumerator: CZECH_REPUBLIC shows as CZECHIA.
        const Country rows[] = {
            {C::UNKNOWN, "UNKNOWN", "UNK"},
            {C::ALGERIA, "ALGERIA", "DZA"},
            {C::AUSTRIA, "AUSTRIA", "AUT"},
            {C::BELGIUM, "BELGIUM", "BEL"},
            {C::BELARUS, "BELARUS", "BLR"},
            {C::BOSNIA_AND_HERZEGOVINA, "BOSNIA AND HERZEGOVINA", "BIH"},
            {C::BULGARIA, "BULGARIA", "BUL"},
            {C::CANADA, "CANADA", "CAN"},
            {C::CHINA, "CHINA", "CHN"},
            {C::CROATIA, "CROATIA", "CRO"},
            {C::CZECH_REPUBLIC, "CZECHIA", "CZE"},
            {C::DENMARK, "DENMARK", "DNK"},
            {C::ENGLAND, "ENGLAND", "ENG"},
            {C::ESTONIA, "ESTONIA", "EST"},
            {C::FINLAND, "FINLAND", "FIN"},
            {C::FRANCE, "FRANCE", "FRA"},
            {C::GEORGIA, "GEORGIA", "GEO"},
            {C::GERMANY, "GERMANY", "GER"},
            {C::HUNGARY, "HUNGARY", "HUN"},
            {C::ICELAND, "ICELAND", "ISL"},
            {C::IRAN, "IRAN", "IRA"},
            {C::IRLEAND, "IRLEAND", "IRE"},
            {C::ITALY, "ITALY", "ITA"},
            {C::JAPAN, "JAPAN", "JPN"},
            {C::KAZAKHSTAN, "KAZAKHSTAN", "KAZ"},
            {C::LATVIA, "LATVIA", "LVA"},
            {C::NETHERLANDS, "NETHERLANDS", "NLD"},
            {C::NEW_ZEALAND, "NEW ZEALAND", "NZL"},
            {C::NORWAY, "NORWAY", "NOR"},
            {C::POLAND, "POLAND", "POL"},
            {C::ROMANIA, "ROMANIA", "ROU"},
            {C::RUSSIA, "RUSSIA", "RUS"},
            {C::SERBIA, "SERBIA", "SRB"},
            {C::SLOVAKIA, "SLOVAKIA", "SVK"},
            {C::SLOVENIA, "SLOVENIA", "SVN"},
            {C::SOUTH_KOREA, "SOUTH KOREA", "KOR"},
            {C::SPAIN, "SPAIN", "ESP"},
            {C::SWEDEN, "SWEDEN", "SWE"},
            {C::SWITZERLAND, "SWITZERLAND", "SUI"},
            {C::TURKEY, "TURKEY", "TUR"},
            {C::UKRAINE, "UKRAINE", "UKR"},
            {C::UNITED_KINGDOM, "UNITED KINGDOM", "GBR"},
            {C::UNITED_STATES, "UNITED STATES", "USA"},
        };
        std::map<C, Country> built;
        // The key comes from the row itself, so key and location agree. emplace ignores a repeated
        // location and keeps the first row. Country has no default constructor, so filling through
        // operator[] would not compile.
        for (const Country& row : rows) built.emplace(row.location, row);
        return built;
    }();
    return table;
}
