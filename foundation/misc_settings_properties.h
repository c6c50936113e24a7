// MiscSettingsProperties: a jumper profile's own settings; so far the name and the control mode
// that the records read.
#pragma once

#include <string>

struct MiscSettingsProperties {
    std::string name;
    int easy_mode = 0;  // 1 EASY, 0 PRO
};
