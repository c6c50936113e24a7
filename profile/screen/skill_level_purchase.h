// SkillLevelPurchase: buys the next owned level of a skill kind with coins. The wallet belongs to
// the game's server, and this game runs without one, so the purchase is settled against the
// store's mirror of the wallet the way a confirmed server reply would rewrite it: the price is
// taken, the owned level rises, and only then the success actions run. A refused purchase (too
// few coins, the top level, wallet operations stopped) changes nothing and runs the failure
// actions.
#pragma once

#include "foundation/player/level.h"

#include <functional>
#include <vector>

namespace SkillLevelPurchase {

using ActionList = std::vector<std::function<void()>>;

void AddPlayerLevel(Level kind, const ActionList& success, const ActionList& failure);

}  // namespace SkillLevelPurchase
