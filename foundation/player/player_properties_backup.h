// PlayerPropertiesBackup: the snapshot of the wallet, levels and attempts taken just before the
// account is registered; the registration request sends it and the support report shows it
// beside the current values.
#pragma once

#include <vector>

class PlayerPropertiesBackup {
public:
    static constexpr int TableLength = 9;

    // 0 coins, 1 accumulated coins, 2..5 owned SKIS, SUIT, EQUIPMENT, STABILITY, 6 training
    // attempts, 7 and 8 reserved (0).
    static std::vector<int> GetValuesToTable();
    static void SaveValuesBeforeRegistration();
    static std::vector<int> GetValuesBeforeRegistration();
    static int GetCoinsOld();
    static int GetCoinsAccOld();
    static int GetTrainingAttemptsOld();
    static void PrintTable(const std::vector<int>& table);
};
