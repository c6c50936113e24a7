/*
 * Owns the competitors of one match and derives orders and places from them on demand. Lists
 * handed out hold plain pointers to the owned objects, so sorting one never reorders the stored
 * competitors, while a write through a pointer reaches the real one. Starting orders, places and
 * new starting numbers all go through SortBy, and so through the single comparison in Before. The
 * hill and the series that choose the value to compare are read from the match's iterator at the
 * moment of the call, so the iterator must be in position first.
 */
#include "competition/match/competitors_manager.h"

#include "competition/match/match_model.h"
#include "engine/core/log.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/match_hooks.h"

#include <algorithm>
#include <cmath>

namespace {

// Without a game model this is false, so the class then follows its offline rules.
bool NetworkGame() {
    const GameModel* game = GameModeManager::GameModel.get();
    return game && game->IsOnlineMode();
}

}  // namespace

uint16_t CompetitorsManager::MyID() { return NetworkGame() ? MatchHooks::Current().clientId() : 0; }

int CompetitorsManager::CurrentHill() const { return MM ? MM->Iterator.GetCurrentHillIterator() : 0; }

// Without a match this counts as the first series, and the starting order then goes by starting
// number.
bool CompetitorsManager::IsFirstSeries() const { return !MM || MM->Iterator.IsFirstSeries(); }

CompetitorMember* CompetitorsManager::Add(CompetitorMember competitor) {
    if (NetworkGame()) {
        // Online, the kind the caller set is overwritten; only the client id decides.
        competitor.OverrideParticipantType(competitor.ID == MyID() ? Participant::PLAYER : Participant::ENEMY);
    } else if (!competitor.Is(Participant::CPU) && !competitor.Is(Participant::PLAYER)) {
        competitor.OverrideParticipantType(Participant::ENEMY);
    }
    // The hill count is read once, here. Choosing other hills for the match later does not resize
    // the results of competitors already added, so the hills come first.
    competitor.OverrideHillCount(MM ? MM->GetHillsCount() : competitor.hills_count);
    // Each competitor gets its own heap object, so the returned pointer stays valid when the
    // vector grows or other competitors are removed.
    players.push_back(std::make_unique<CompetitorMember>(std::move(competitor)));
    return players.back().get();
}

// Matches by address, not by id, and destroys the competitor: pointers to it in lists fetched
// earlier dangle afterwards. A pointer that is not in the list changes nothing.
void CompetitorsManager::Remove(const CompetitorMember* competitor) {
    std::erase_if(players, [competitor](const std::unique_ptr<CompetitorMember>& p) { return p.get() == competitor; });
}

std::vector<CompetitorMember*> CompetitorsManager::GetAllPlayersList(bool ignoreEnemies) const {
    std::vector<CompetitorMember*> list;
    list.reserve(players.size());
    for (const auto& p : players)
        if (!ignoreEnemies || !p->Is(Participant::ENEMY)) list.push_back(p.get());
    return list;
}

std::vector<CompetitorMember*> CompetitorsManager::GetStartingOrder(bool ignoreEnemies) const {
    std::vector<CompetitorMember*> list = GetAllPlayersList(ignoreEnemies);
    if (IsFirstSeries()) {
        SortBy(SortingOrder::STARTING_NUMBER, Sorting::ASC, &list);
    } else {
        // Hill totals of 240.5, 251 and 233 give the order 233, 240.5, 251.
        SortBy(SortingOrder::SCORE, Sorting::ASC, &list);
    }
    return list;
}

float CompetitorsManager::ValueOf(const CompetitorMember& c, SortingOrder order) const {
    switch (order) {
    case SortingOrder::SCORE: return c.GetHillPoints(CurrentHill());
    case SortingOrder::SCORES_ALL: return c.GetOverallScore();
    case SortingOrder::POINTS: return static_cast<float>(c.GetOverallPoints());
    // Before compares starting numbers directly as integers and does not ask for a value here.
    case SortingOrder::STARTING_NUMBER: return 0;
    }
    return 0;
}

bool CompetitorsManager::Before(const CompetitorMember& a, const CompetitorMember& b, SortingOrder order,
                                Sorting sorting) const {
    const bool asc = sorting == Sorting::ASC;
    if (order != SortingOrder::STARTING_NUMBER) {
        const float va = ValueOf(a, order);
        const float vb = ValueOf(b, order);
        const bool naA = std::isnan(va);
        const bool naB = std::isnan(vb);
        // NaN compares false with everything, which would break the ordering the sort requires, so
        // it is settled before the values are compared. It goes last in both directions; two NaN
        // values fall through to the tie-break.
        if (naA != naB) return naB;  // a value that is not a number goes last
        if (!naA && va != vb) return asc ? va < vb : va > vb;
        // Equal values: the tie-break on the starting number. On the hill total the
        // ascending order puts the higher number first (so that of two equal totals the one that
        // would rank lower jumps first); the overall orders keep the numbers' own direction.
        if (a.startingNumber != b.startingNumber) {
            // With equal hill totals and numbers 5 and 8, ascending puts 8 first and descending
            // puts 5 first. With equal overall scores it is the other way round: ascending 5,
            // descending 8.
            const bool lowerFirst = order == SortingOrder::SCORE ? !asc : asc;
            return lowerFirst ? a.startingNumber < b.startingNumber : a.startingNumber > b.startingNumber;
        }
    } else if (a.startingNumber != b.startingNumber) {
        return asc ? a.startingNumber < b.startingNumber : a.startingNumber > b.startingNumber;
    }
    // The last, stable key: the client id, unique within a match.
    return a.ID < b.ID;
}

std::vector<CompetitorMember*> CompetitorsManager::SortBy(SortingOrder order, Sorting sorting,
                                                          std::vector<CompetitorMember*>* list) const {
    std::vector<CompetitorMember*> all;
    // Both branches are lvalues, so target refers to the caller's list or to the local one without
    // a copy. Only the return copies it.
    std::vector<CompetitorMember*>& target = list ? *list : (all = GetAllPlayersList(false));
    std::stable_sort(target.begin(), target.end(), [&](const CompetitorMember* a, const CompetitorMember* b) {
        return Before(*a, *b, order, sorting);
    });
    return target;
}

// True for exactly one match: an id held twice answers false, in step with GetPlayerOfID, which
// returns null for it.
bool CompetitorsManager::HasPlayerOfID(uint16_t id) const {
    return std::count_if(players.begin(), players.end(), [id](const auto& p) { return p->ID == id; }) == 1;
}

bool CompetitorsManager::HasPlayerOfUID(const std::string& uid) const {
    return std::count_if(players.begin(), players.end(), [&uid](const auto& p) { return p->UID == uid; }) == 1;
}

CompetitorMember* CompetitorsManager::GetPlayerOfID(uint16_t id) const {
    std::vector<CompetitorMember*> found;
    for (const auto& p : players)
        if (p->ID == id) found.push_back(p.get());
    if (found.size() != 1) {
        Log::Info(" GET PLAYER FOUND: " + std::to_string(found.size()) + " OF ID: " + std::to_string(id));
        for (const CompetitorMember* c : found) Log::Info("  " + c->name);
        return nullptr;
    }
    return found.front();
}

CompetitorMember* CompetitorsManager::GetPlayer() const {
    if (NetworkGame()) return GetPlayerOfID(MyID());
    // Both conditions are needed: being a PLAYER is not enough without isMine.
    for (const auto& p : players)
        if (p->Is(Participant::PLAYER) && p->isMine) return p.get();
    return nullptr;
}

void CompetitorsManager::RozdajPozycje(SortingOrder order) {
    // Highest value first, because the place is derived from the index in this list.
    std::vector<CompetitorMember*> sorted = SortBy(order, Sorting::DESC);
    const int hill = CurrentHill();
    const bool firstSeries = IsFirstSeries();
    int p = 1;
    float v = -1;
    for (size_t i = 0; i < sorted.size(); ++i) {
        CompetitorMember& c = *sorted[i];
        const float value = ValueOf(c, order);
        // Values 250, 240, 240, 230 give places 1, 2, 2, 4; in the cup table mode 1, 2, 3, 4. NaN
        // differs even from itself, so such rows never share a place.
        if (cupTableMode || value != v || i == 0) {
            p = static_cast<int>(i) + 1;
            v = value;
        }
        switch (order) {
        case SortingOrder::SCORE:
            c.SetPositionSeries(p, hill, firstSeries);
            c.SetPosition(p, hill, firstSeries);
            break;
        case SortingOrder::SCORES_ALL:
        case SortingOrder::POINTS: c.SetCupPosition(p); break;
        case SortingOrder::STARTING_NUMBER: break;
        }
    }
}

void CompetitorsManager::UpdateStartingNumbers(SortingOrder order) {
    std::vector<CompetitorMember*> list = GetAllPlayersList(false);
    // The sort is finished before any number is written, so tie-breaks see only the old numbers.
    // Overall scores 30, 10, 20 get the numbers 2, 0, 1.
    SortBy(order, Sorting::ASC, &list);
    for (size_t i = 0; i < list.size(); ++i) list[i]->SetStartingNumber(static_cast<int>(i));
}

void CompetitorsManager::Print(const std::vector<CompetitorMember*>& list) const {
    for (size_t i = 0; i < list.size(); ++i)
        Log::Info("LIST : " + std::to_string(i) + " :  " + list[i]->PrintData("", false));
}
