/*
 * Turns a form into a row, first putting the server's own figures into its copy of the form, so
 * that the stored JSON and the columns agree.
 */
#include "server/tournaments/tournament_form_row.h"

#include "competition/tournament/custom_tournament_json.h"
#include "competition/tournament/tournament_times.h"

namespace LocalServer {

int64_t TicketsForPlayersLimit(int playersLimit) {
    // Both bounds are tested before the cast, since a negative option would turn into a huge
    // index. Option 2 gives 100 places, option 4 gives 0.
    if (playersLimit < 0 || playersLimit >= static_cast<int>(TicketsByPlayersLimit.size())) return 0;
    return TicketsByPlayersLimit[static_cast<size_t>(playersLimit)];
}

TournamentRow TournamentRowFromForm(CustomTournamentConfig form) {
    // This and the prize pool must be set before the form is written to JSON below; whatever the
    // form carried in these two fields is replaced.
    form.data.rJoinFeeBase = static_cast<int>(TournamentJoinFeeBase);
    form.prizePool = form.GetRewardsSum(form.cCount);
    TournamentRow row;
    row.formJson = WriteTournamentUpload(form);
    row.name = form.name;
    row.password = form.password;
    if (const std::optional<StartDateTime> start = ParseStartDateTime(form.startD + " " + form.startT))
        row.startUtc = start->UtcSeconds();
    row.scDur = form.scDur;
    row.scBreak = form.scBreak;
    row.cCount = form.cCount;
    row.worksFrom = form.dayTimeStart;
    row.worksTo = form.dayTimeEnd;
    row.tickets = TicketsForPlayersLimit(form.playersLimit);
    row.joinFee = form.rJoinFee;
    row.joinFeeBase = TournamentJoinFeeBase;
    row.attemptsFree = form.attemptsFree;
    row.attemptsPaid = form.attemptsPaid;
    row.attemptCost = form.attemptCost;
    row.attemptQuant = form.attemptPaidQuant;
    row.trialJumps = form.trialJumps;
    row.rMinLevel = form.rMinLevel;
    row.rMaxLevel = form.rMaxLevel;
    row.rMinRating = form.rMinRating;
    row.rMaxRating = form.rMaxRating;
    row.prizePool = form.prizePool;
    row.ctc = form.CTCcode;
    row.seasonId = form.season_id;
    return row;
}

}  // namespace LocalServer
