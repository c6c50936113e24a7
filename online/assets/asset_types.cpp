/*
 * Names a row's kind by its number; the switch has no default, so 7 falls through and comes back
 * as "7".
 */
#include "online/assets/asset_types.h"

std::string AssetTypeLabel(int type) {
    switch (static_cast<AssetType>(type)) {
    case AssetType::NULL_ASSET: return "NULL";
    case AssetType::PLAYERS_LIST: return "PLAYERS LIST";
    case AssetType::TOURNAMENT_CUSTOM: return "TOURNAMENT";
    case AssetType::TC_HILL: return "TC_HILL";
    case AssetType::HILL: return "HILL/COMPLEX";
    }
    return std::to_string(type);
}
