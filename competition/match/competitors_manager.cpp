#include "competition/match/competitors_manager.h"

#include <algorithm>
#include <numeric>

namespace {

// Points are not kept apart from the hill totals, so both orders rank by the sum of those.
float Total(const CompetitorMember& c) {
    return std::accumulate(c.results.begin(), c.results.end(), 0.0f,
                           [](float sum, const CompetitorResult& r) { return sum + r.OverallScore; });
}

std::vector<CompetitorMember*> ByTotal(std::vector<CompetitorMember*> members, bool highestFirst) {
    std::stable_sort(members.begin(), members.end(), [&](const CompetitorMember* a, const CompetitorMember* b) {
        return highestFirst ? Total(*a) > Total(*b) : Total(*a) < Total(*b);
    });
    return members;
}

}  // namespace

const char* PlayerState::Name(State state) {
    static const char* names[] = {"NONE", "WAITING", "START", "FLYING", "LANDED", "ENDED", "LEFT"};
    return names[static_cast<int>(state)];
}

std::vector<CompetitorMember*> CompetitorsManager::GetStartingOrder(bool ignoreEnemies) {
    std::vector<CompetitorMember*> order;
    for (CompetitorMember& c : competitors)
        if (!ignoreEnemies || c.participant != Participant::ENEMY) order.push_back(&c);
    std::stable_sort(order.begin(), order.end(), [](const CompetitorMember* a, const CompetitorMember* b) {
        return a->startingNumber < b->startingNumber;
    });
    return order;
}

CompetitorMember* CompetitorsManager::GetPlayer() {
    for (CompetitorMember& c : competitors)
        if (c.participant == Participant::PLAYER) return &c;
    return nullptr;
}

void CompetitorsManager::RozdajPozycje(PlacesBy) {
    std::vector<CompetitorMember*> all;
    for (CompetitorMember& c : competitors) all.push_back(&c);
    std::vector<CompetitorMember*> ranked = ByTotal(std::move(all), true);
    for (size_t i = 0; i < ranked.size(); ++i)
        for (CompetitorResult& r : ranked[i]->results) r.Position = static_cast<int>(i) + 1;
}

void CompetitorsManager::UpdateStartingNumbers(PlacesBy) {
    std::vector<CompetitorMember*> ranked = ByTotal(GetStartingOrder(false), false);
    for (size_t i = 0; i < ranked.size(); ++i) ranked[i]->startingNumber = static_cast<int>(i);
}
