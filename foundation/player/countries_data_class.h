// CountriesDataClass: the fixed table of the 43 nations with their display names and codes,
// built once on first use. The codes are the game's own, not a published code list.
#pragma once

#include "foundation/player/country.h"
#include "hill/records/data_model.h"

#include <map>

class CountriesDataClass {
public:
    static const std::map<DataModel::Countries, Country>& CountriesData();
};
