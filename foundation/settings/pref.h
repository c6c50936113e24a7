// Pref: the key prefixes of per-hill stored values, "T" + hill type name + "C" + CID + "H" + HID
// (the built-in hill 0 of venue 6 is "TBUILT_INC6H0"). Records, jump counts and the hill store
// all begin their keys with it.
#pragma once

#include "hill/records/data_model.h"
#include "hill/records/hill_pick.h"

#include <string>

class Pref {
public:
    static std::string GetHillPref(int CID, int HID, DataModel::HillType type) {
        return 'T' + std::string(DataModel::HillTypeName(type)) + "C" + std::to_string(CID) + "H" + std::to_string(HID);
    }
    static std::string GetHillPref(const HillPick& pick) { return GetHillPref(pick.CID, pick.HID, pick.type); }
};
