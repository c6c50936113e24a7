/*
 * Builds the competitors that a tournament results page shows, from a server row, from nothing at
 * all for padding, or from the player's stored result. The first two are appended to the caller's
 * list, while the player's own is returned by value and joins no list here. All three are made by
 * one shared helper, given their slot results and then marked as ended.
 */
#include "online/tournaments/tc_results_rows.h"

#include "foundation/helpers/invariant_text.h"
#include "foundation/player/profile_loaded.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int LowestInt = std::numeric_limits<int>::lowest();

// A field that does not read as a number counts as 0, here and in Whole. Neither checks the index,
// so the caller must have made sure the row is long enough.
float Decimal(const ReplyFields& row, size_t i) { return TextToFloat(row[i]).value_or(0); }
int Whole(const ReplyFields& row, size_t i) { return TextToInt(row[i]).value_or(0); }

// Every competitor of a results page has jumped all it will and waits for nothing.
void Ended(CompetitorMember& member) {
    member.SetIsSpectator(false);
    member.SetLocalID(ProfileLoaded::defaultProfileID);
    member.ServerUpdateState(PlayerState::State::ENDED, MatchState::State::END, true);
}

// The client id is cut to 16 bits: the own row's 10098 fits, but anything above 65535 would wrap
// round.
CompetitorMember Human(std::string uid, int startingNumber, std::string name, DataModel::Countries nation,
                       Participant kind, float rating, int clientId, int level, int ranking) {
    return CompetitorMember(std::move(uid), startingNumber, std::move(name), nation, kind, TCResultsPage::Slots,
                            std::nullopt, rating, static_cast<uint16_t>(clientId), false, level, ranking);
}

}  // namespace

CompetitorMember* AddResultsRow(CompetitorsManager& list, const ReplyFields& row, int number, bool standings,
                                const std::string& ownUid) {
    const std::string uid(row[6]);
    const int nation = Whole(row, 11);
    // The row's number goes in as the client id, while the starting number stays 0.
    CompetitorMember* member = list.Add(Human(uid, 0, std::string(row[0]), static_cast<DataModel::Countries>(nation),
                                              uid == ownUid ? Participant::PLAYER : Participant::ENEMY, Decimal(row, 8),
                                              number, Whole(row, 7), Whole(row, 13)));
    // The match may play another number of hills; a page always has its five slots.
    member->OverrideHillCount(TCResultsPage::Slots);
    // Each slot gets its place, but only slot 4 gets lengths and scores. Slot 4 takes its place
    // from field 14 and slot 0 from field 18, the highest index read, which is why a row needs 19
    // fields.
    for (int slot = 0; slot < TCResultsPage::Slots; ++slot) {
        CompetitorResult result(slot);
        if (slot == TCResultsPage::ResultSlot) {
            result.Length1 = Decimal(row, 4);
            result.Length2 = Decimal(row, 5);
            result.Score1 = Decimal(row, 2);
            result.OverallScore = Decimal(row, 2);
            result.OverallScoreLimited = Decimal(row, 3);
        }
        // Fields 14 to 18 hold the places of slots 4 down to 0.
        result.SetPosition(Whole(row, static_cast<size_t>(18 - slot)));
        member->SetScoreDirectly(result);
    }
    // Cuts towards zero, so 12.7 becomes 12 and -12.7 becomes -12.
    member->ratingChange = static_cast<int>(std::trunc(Decimal(row, 12)));
    member->OverrideOverallPoints(Whole(row, 9));
    if (standings) member->OverrideOverallScore(Decimal(row, 10));
    Ended(*member);
    return member;
}

// The client id carries on from the page's own rows: after seven rows numbered 1 to 7, the indexes
// 7 to 9 give 8 to 10.
CompetitorMember* AddEmptyResultsRow(CompetitorsManager& list, int index) {
    CompetitorMember* member =
        list.Add(Human("", 0, "", DataModel::Countries::UNKNOWN, Participant::CPU, 0, index + 1, 0, 0));
    member->OverrideHillCount(TCResultsPage::Slots);
    for (int slot = 0; slot < TCResultsPage::Slots; ++slot) {
        CompetitorResult result(slot);
        // NoScore and not 0, which would read as a real jump of no length.
        result.Length1 = NoScore;
        result.Length2 = NoScore;
        result.OverallScore = NoScore;
        result.SetPosition(LowestInt);
        result.SetPointsAwarded(LowestInt);
        member->SetScoreDirectly(result);
    }
    member->isEmptyModel = true;
    Ended(*member);
    return member;
}

// Only slot 4 is filled, from the stored result. The row uses 10098 both as starting number and as
// client id, far from the small numbers of the page's rows, and its place is flagged unknown
// because a stored result has no rank among the others.
CompetitorMember OwnResultsMember(const OwnResultsRow& who, const TCResultData& best) {
    CompetitorMember member = Human(who.uid, TCResultsPage::OwnRowNumber, who.name, who.nation, Participant::PLAYER,
                                    who.rating, TCResultsPage::OwnRowNumber, who.level, who.ranking);
    CompetitorResult result(TCResultsPage::ResultSlot);
    result.Length1 = best.m1;
    result.Length2 = best.m2;
    result.Score1 = best.score;
    result.OverallScore = best.score;
    member.SetScoreDirectly(result);
    member.OverrideOverallPoints(0);
    member.posUnknown = true;
    Ended(member);
    return member;
}
