// Pref: the key prefixes of per-hill stored values, "T" + hill type name + "C" + CID + "H" + HID
// (the built-in hill 0 of venue 6 is "TBUILT_INC6H0").
#pragma once

#include "hill/data_model.h"

#include <string>

class Pref {
public:
    static std::string GetHillPref(int CID, int HID, DataModel::HillType type) {
        return "T" + std::string(DataModel::HillTypeName(type)) + "C" + std::to_string(CID) + "H" + std::to_string(HID);
    }
};
