// CoinCheck: the profile screen's view of the coin mirror: whether a purchase may begin (else the
// dialog of missing coins) and the refresh of every coin count shown.
#pragma once

namespace CoinCheck {

bool CanBeginTransaction(int quantity, bool showQuant);
void UpdateTextValue();

}  // namespace CoinCheck
