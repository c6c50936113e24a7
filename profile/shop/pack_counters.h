// PackCounters: how many 100- and 250-attempt packs the player has bought, as integers of the
// settings store (0 when missing). Counted once the server has confirmed a pack's purchase; the
// wallet's accumulated-coins figure and the score upload read them.
#pragma once

namespace PackCounters {

constexpr const char* Jumps100Key = "itemID_jumps100";
constexpr const char* Jumps250Key = "itemID_jumps250";

// One more pack of that size; other quantities are no pack and count nothing.
void TrainingAttemptsAfter(int quantity);
int Bought(int quantity);

}  // namespace PackCounters
