// Reading the hill reply of a tournament: its records name the tournament, the competition and the
// hill uid before the escaped hill file that follows them, so a hill file is taken only when the
// names read so far are those of the tournament on screen. Anything else stores nothing.
#pragma once

#include "competition/tournament/tcx.h"

#include <functional>
#include <string_view>

// Hands every hill file of the current competition, in reply order, to `store`, which answers
// whether it stored it; a hill for another competition, or one `store` refused, ends the walk.
// True when a hill was stored.
bool WalkTCHillReply(std::string_view reply, const TCx& current, const std::function<bool(std::string_view)>& store);
