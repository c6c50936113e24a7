// HillPick: the identity of one hill (kind, venue id, index in the venue).
#pragma once

#include "hill/records/data_model.h"

struct HillPick {
    DataModel::HillType type = DataModel::HillType::BUILT_IN;
    int CID = -1;
    int HID = -1;

    HillPick() = default;
    HillPick(DataModel::HillType type, int CID, int HID) : type(type), CID(CID), HID(HID) {}
    bool operator==(const HillPick&) const = default;
};
