#include "competition/match/competitors_manager.h"

#include <algorithm>
#include <numeric>

const char* PlayerState::Name(State state) {
    static const char* names[] = {"NONE", "WAITING", "START", "FLYING", "LANDED", "ENDED", "LEFT"};
    return names[static_cast<int>(state)];
}

std::vector<CompetitorMember*> CompetitorsManager::GetStartingOrder(bool ignoreEnemies) {
    std::vector<CompetitorMember*> order;
    for (CompetitorMember& c : competitors)
        if (!ignoreEnemies || c.participant != Participant::ENEMY) order.push_back(&c);
    return order;
}

CompetitorMember* CompetitorsManager::GetPlayer() {
    for (CompetitorMember& c : competitors)
        if (c.participant == Participant::PLAYER) return &c;
    return nullptr;
}

void CompetitorsManager::RozdajPozycje(PlacesBy) {
    auto total = [](const CompetitorMember& c) {
        return std::accumulate(c.results.begin(), c.results.end(), 0.0f,
                               [](float sum, const CompetitorResult& r) { return sum + r.OverallScore; });
    };
    std::vector<CompetitorMember*> ranked;
    for (CompetitorMember& c : competitors) ranked.push_back(&c);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const CompetitorMember* a, const CompetitorMember* b) { return total(*a) > total(*b); });
    for (size_t i = 0; i < ranked.size(); ++i)
        for (CompetitorResult& r : ranked[i]->results) r.Position = static_cast<int>(i) + 1;
}
