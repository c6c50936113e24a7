// PlayerPropertiesBackup: the tables of the player's values that the support report shows.
// Until the progression is kept they are all zero.
#pragma once

#include <vector>

class PlayerPropertiesBackup {
public:
    static std::vector<int> GetValuesToTable() { return std::vector<int>(9, 0); }
    static std::vector<int> GetValuesBeforeRegistration() { return std::vector<int>(9, 0); }
};
