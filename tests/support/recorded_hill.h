// The built-in hill the loading card and the fade are shown with, and the two records they read
// on it: the global one and the player's own.
#pragma once

#include "foundation/player/profile_loaded.h"
#include "foundation/player/record_data.h"
#include "foundation/settings/global_variables.h"
#include "hill/records/hill_data.h"

inline HillData SanktWendel() {
    HillData hill;
    hill.construction.hill_name = "SANKT WENDEL";
    hill.construction.hill_size = 98;
    hill.construction.k_point = 90;
    hill.construction.location = DataModel::Countries::AUSTRIA;
    hill.hill_type = DataModel::HillType::BUILT_IN;
    hill.CID = 0;
    hill.HID = 0;
    return hill;
}

// "KAROLINA NOWAK (101.50 m)" globally and "ADA (96.25 m)" for the player.
inline void StoreSanktWendelRecords() {
    GlobalVariables::SetHillGlobalRecord(DataModel::HillType::BUILT_IN, 0, 0, "KAROLINA NOWAK", 101.5f);
    ProfileLoaded::SJP_default.MSP.name = "ADA";
    RecordData mine;
    mine.distance = 96.25f;
    GlobalVariables::SetHillRecord(DataModel::HillType::BUILT_IN, 0, 0, mine);
}
