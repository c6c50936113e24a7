#include "server/tournaments/tournament_clock.h"

namespace LocalServer {

TournamentMoment TournamentClockAt(const TournamentRow&, int64_t) { return {}; }

}  // namespace LocalServer
