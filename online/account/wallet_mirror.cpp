/*
 * Copies a parsed wallet into the store value by value, then refreshes the screens that are
 * present. The version check comes before the first setter, so a wallet passed over changes
 * nothing.
 */
#include "online/account/wallet_mirror.h"

#include "foundation/player/player_properties.h"
#include "profile/statistics/player_panel_manager.h"
#include "profile/statistics/statistics_analyzer.h"

#include <algorithm>
#include <cstdlib>

bool WalletMirror::Write(const WalletState& wallet) {
    if (wallet.version) {
        // Only a strictly older version is dropped: after 7, a 6 is passed over while another 7 or
        // an 8 is written. A wallet without a version is written regardless and leaves the newest
        // one as it was.
        if (newestVersion && *wallet.version < *newestVersion) return false;
        newestVersion = wallet.version;
    }
    PlayerProperties::SetCoins(wallet.coins);
    PlayerProperties::SetTrainingAttempts(wallet.trainingAttempts);
    PlayerProperties::SetPlayerLevelPrefs(Level::SKIS, wallet.skis);
    PlayerProperties::SetPlayerLevelPrefs(Level::SUIT, wallet.suit);
    PlayerProperties::SetPlayerLevelPrefs(Level::EQUIPMENT, wallet.equipment);
    PlayerProperties::SetPlayerLevelPrefs(Level::STABILITY, wallet.stability);
    PlayerProperties::SetCoinsAccumulated(wallet.coinsAccumulated);
    PlayerProperties::SetOnlineProperty(OnlinePropertyType::RATING, wallet.rating);
    PlayerProperties::SetOnlineProperty(OnlinePropertyType::RANK, wallet.rank);
    PlayerProperties::SetOnlineProperty(OnlinePropertyType::ALL_PLAYERS, wallet.allPlayers);
    // The sign becomes the flag: -250 is saved as 250 with false, 300 as 300 with true.
    if (wallet.lastTransaction != 0) {
        // The int range's lowest value has no positive counterpart.
        const long long magnitude = std::min(std::llabs(wallet.lastTransaction), 2147483647LL);
        PlayerProperties::SaveLastTransaction(static_cast<int>(magnitude), wallet.lastTransaction > 0);
    }
    // Refreshed last, once all the new values are stored.
    if (PlayerPanelManager* panel = PlayerPanelManager::Find()) panel->RefreshPanel();
    if (StatisticsAnalyzer* statistics = StatisticsAnalyzer::Find()) statistics->RefreshStatsCall();
    return true;
}
