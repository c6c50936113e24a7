// Country: the display name and three-letter code of one nation, as the nation pickers, the flag
// and code displays and the results tables show them.
#pragma once

#include "hill/records/data_model.h"

#include <string>

class Country {
public:
    Country(DataModel::Countries location, std::string name, std::string shortcut)
        : location(location), name(std::move(name)), shortcut(std::move(shortcut)) {}

    DataModel::Countries location;
    // Read-only once made.
    const std::string name;
    const std::string shortcut;
};
