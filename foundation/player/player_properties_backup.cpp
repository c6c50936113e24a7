/*
 * Copies the current wallet, levels and attempts into numbered store keys and reads them back as a
 * table of the same layout. The position in the table is the only link between a value and its
 * key, so the order must stay as it is.
 */
#include "foundation/player/player_properties_backup.h"

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "foundation/player/player_properties.h"
#include "foundation/settings/global_variables.h"

namespace {

std::string SnapshotKey(int i) { return "PlayerPropsBeforeRegistration" + std::to_string(i); }

}  // namespace

std::vector<int> PlayerPropertiesBackup::GetValuesToTable() {
    // The number of entries must equal TableLength: saving goes by this table's size, reading back
    // by the constant.
    return {GetCoinsOld(),
            GetCoinsAccOld(),
            PlayerProperties::GetPlayerLevel(Level::SKIS),
            PlayerProperties::GetPlayerLevel(Level::SUIT),
            PlayerProperties::GetPlayerLevel(Level::EQUIPMENT),
            PlayerProperties::GetPlayerLevel(Level::STABILITY),
            GetTrainingAttemptsOld(),
            0,
            0};
}

void PlayerPropertiesBackup::SaveValuesBeforeRegistration() {
    std::vector<int> table = GetValuesToTable();
    // Entry 6, the training attempts, goes to "PlayerPropsBeforeRegistration6". A later save
    // overwrites the earlier snapshot.
    for (size_t i = 0; i < table.size(); ++i) Store::Current().SetInt(SnapshotKey(static_cast<int>(i)), table[i]);
}

std::vector<int> PlayerPropertiesBackup::GetValuesBeforeRegistration() {
    std::vector<int> table(TableLength);
    for (int i = 0; i < TableLength; ++i) table[static_cast<size_t>(i)] = Store::Current().GetInt(SnapshotKey(i));
    return table;
}

// Despite the name, this and the next two getters read the live values, not the snapshot.
int PlayerPropertiesBackup::GetCoinsOld() { return Store::Current().GetInt("PlayerCoins"); }
int PlayerPropertiesBackup::GetCoinsAccOld() { return Store::Current().GetInt("PlayerCoinsAccumulated"); }
int PlayerPropertiesBackup::GetTrainingAttemptsOld() { return Store::Current().GetInt("TrainingAttempts"); }

void PlayerPropertiesBackup::PrintTable(const std::vector<int>& table) {
    Log::Info("PRINT TABLE: " + GlobalVariables::PrintTable(table));
}
