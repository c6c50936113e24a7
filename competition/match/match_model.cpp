/*
 * Moves a competition through its hills and series, keeps its state, and sets up its hills,
 * weather and competitors. The position changes step by step through AdvanceSeries and NewHill, or
 * is taken over from the match server through Update; the state likewise advances through
 * SetMatchState or is imposed through ForceState. The match hands its own address to its iterator
 * and its competitor list, and both read the hill count back through it, so the hills should be
 * chosen before competitors are added or a server position is taken.
 */
#include "competition/match/match_model.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/games/game_loop.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/match_hooks.h"
#include "foundation/helpers/common_functions.h"
#include "foundation/helpers/seeded_source.h"
#include "foundation/scenes/manage_level.h"
#include "hill/store/game_meta_data.h"

#include <algorithm>

namespace {

// Null when the helper object or its loop component does not exist; ForceState then skips the loop
// step but still takes the state.
GameLoop* FindLoop() {
    GameObject* helper = GameObject::Find(GameLoop::ObjectName);
    return helper ? helper->GetComponent<GameLoop>() : nullptr;
}

}  // namespace

// Each MatchModel built makes these three draws, because its snow member is default-constructed.
SnowConditions::SnowConditions()
    : intensity(CommonFunctions::RandomRange(0.0f, 1.0f)),
      size(CommonFunctions::RandomRange(0.1f, 1.0f)),
      weight(CommonFunctions::RandomRange(0.1f, 1.0f)) {}

bool MatchIterator::Update(const MatchIterator& server) {
    const int hills = MM ? MM->GetHillsCount() : 0;
    const bool seriesCountValid = server.HillSeriesCount == 2 || server.HillSeriesCount == 3;
    // All checks come before the first assignment, so a refused position changes nothing. Series 2
    // needs 3 series per hill, and 3 series need the qualification flag. A match with no hills
    // refuses every position; without a match the hill is not checked.
    if (!seriesCountValid || server.SeriesIterator >= server.HillSeriesCount ||
        (server.WithQualifications != (server.HillSeriesCount == 3)) || (MM && server.HillIterator >= hills)) {
        Log::Error("UPDATE ITERATOR REFUSED: " + std::to_string(server.SeriesIterator) +
                   " : HILL : " + std::to_string(server.HillIterator) + " OF " + std::to_string(hills) +
                   " : SERIES PER HILL " + std::to_string(server.HillSeriesCount));
        return false;
    }
    HillIterator = server.HillIterator;
    SeriesIterator = server.SeriesIterator;
    WithQualifications = server.WithQualifications;
    HillSeriesCount = server.HillSeriesCount;
    const GameModel* game = GameModeManager::GameModel.get();
    const MatchModel* current = game ? game->match.get() : nullptr;
    // IsFirstSeries works on the values just copied, so this must follow the assignments. With
    // qualification it holds at series 1, not 0. The state comes from the game's current match;
    // when there is none, the state does not hold back the removal.
    if (IsFirstSeries() && MM && (!current || current->GetMatchState() <= MatchState::State::SERIES1)) {
        // GetPlayers returns a separate list of pointers, so removing a competitor does not
        // disturb the loop. The removed pointer must not be used again.
        for (CompetitorMember* c : MM->GetPlayers())
            if (c->state() == PlayerState::State::LEFT) MM->CompetitorsManager.Remove(c);
    }
    Log::Info("UPDATE ITERATOR: " + std::to_string(SeriesIterator) + " : HILL : " + std::to_string(HillIterator) +
              " : " + (current ? MatchState::Name(current->GetMatchState()) : "NONE"));
    return true;
}

// A results-only view points past its match's hills, at the result slot its rows carry; every
// reader of the current hill answers nothing for an index it has no hill at.
bool MatchIterator::OverrideHillIterator(int index) {
    // The limit is the width of the field, not the hill count: without it 65536 would become hill
    // 0 in the cast.
    if (index < 0 || index > UINT16_MAX) return false;
    HillIterator = static_cast<uint16_t>(index);
    return true;
}

void MatchIterator::NewHill(int hillCount) {
    // The comparison is made in int, so a hill count of 0 gives -1 and nothing moves. On the last
    // hill the series is left as it is too.
    if (HillIterator < hillCount - 1) {
        ++HillIterator;
        SeriesIterator = 0;
    }
}

void MatchIterator::AdvanceSeries(int hillCount) {
    // Two hills without qualification run, as hill and series, 0/0, 0/1, 1/0, 1/1 and then stay;
    // with qualification each hill has series 0, 1 and 2.
    const uint16_t lastSeries = WithQualifications ? 2 : 1;
    if (SeriesIterator < lastSeries) {
        ++SeriesIterator;
    } else if (HillIterator < hillCount - 1) {
        ++HillIterator;
        SeriesIterator = 0;
    }
    Log::Info("ADVANCE SERIES: " + std::to_string(SeriesIterator) + " : HILL : " + std::to_string(HillIterator));
}

std::string MatchIterator::Print(bool print) const {
    std::string line =
        "ITERATOR CURRENT: " + std::to_string(SeriesIterator) + " : HILL : " + std::to_string(HillIterator);
    if (print) Log::Info(line);
    return line;
}

bool MatchStateManager::SetMatchState(MatchState::State state, bool isServerInput) {
    // An equal state is refused as well, so repeating a local call does not notify the server
    // twice. Server input may repeat a state or go back.
    if (!isServerInput && state <= currentMatchState) return false;
    currentMatchState = state;
    const GameModel* game = GameModeManager::GameModel.get();
    if (game && game->IsOnlineMode()) MatchHooks::Current().clientCallStateUpdatePass();
    return true;
}

void MatchStateManager::ForceState(MatchState::State state) {
    Log::Info(std::string("FORCING MATCH STATE on cliect: ") + MatchState::Name(state));
    using Step = GameLoop::ActionLoop;
    // Stays empty for states that have no loop step; for those only the state itself changes.
    std::optional<Step> step;
    switch (state) {
    case MatchState::State::AFTERSERIES1: step = Step::OPEN_AFTER_SERIES_1; break;
    case MatchState::State::SERIES2: step = Step::OPEN_SERIES_2; break;
    case MatchState::State::AFTERSERIES2: step = Step::OPEN_AFTER_SERIES_2; break;
    case MatchState::State::RESULTS: step = Step::OPEN_RESULTS; break;
    case MatchState::State::END: step = Step::OPEN_END; break;
    default: break;
    }
    if (step)
        if (GameLoop* loop = FindLoop()) loop->GoNext(*step);
    if (state == MatchState::State::END) {
        const GameModel* game = GameModeManager::GameModel.get();
        if (game && game->gameType == GameMode::DUEL) MatchHooks::Current().disconnect();
        if (game && game->gameType == GameMode::WORLD_CUP_ONLINE)
            if (ManageLevel* ml = ManageLevel::Find()) ml->LoadNextHill(true);
    }
    // Stored last, so the loop step and the end actions above run while the previous state is
    // still current. Unlike SetMatchState, this does not report the state to the server.
    currentMatchState = state;
}

// The two members receive this before the match is fully built, which works because their
// constructors only store the pointer. A match starts without qualification, with two series per
// hill.
MatchModel::MatchModel(uint16_t id) : ID(id), CompetitorsManager(this), Iterator(false, this) {
    Log::Info("NEW MATCH MODEL of id: " + std::to_string(id));
}

const HillPick* MatchModel::GetCurrentHillID() const {
    const size_t index = Iterator.HillIterator;
    // The pointer leads into HillsSelected, so it is valid only until the hills are replaced.
    return index < HillsSelected.size() ? &HillsSelected[index] : nullptr;
}

int MatchModel::AddPlayer(CompetitorMember member) {
    for (const CompetitorMember* c : CompetitorsManager.GetAllPlayersList(false))
        if (c->ID == member.ID) return 0;
    CompetitorsManager.Add(std::move(member));
    return 0;
}

void MatchModel::RemovePlayer(uint16_t clientId) {
    // An unknown id removes nothing, and neither does an id held twice, since the lookup returns
    // null for both.
    if (CompetitorMember* c = CompetitorsManager.GetPlayerOfID(clientId)) CompetitorsManager.Remove(c);
}

CompetitorMember* MatchModel::GetHis() const {
    for (CompetitorMember* c : CompetitorsManager.GetAllPlayersList(false))
        if (!c->isMine) return c;
    return nullptr;
}

void MatchModel::AdvanceSeries() {
    PrintHills();
    Iterator.AdvanceSeries(GetHillsCount());
}

void MatchModel::PrintHills() const {
    std::string line = std::to_string(HillsSelected.size()) + "HILLS ID IN PLAY : ";
    for (const HillPick& pick : HillsSelected)
        line += std::to_string(pick.CID) + ", " + std::to_string(pick.HID) + ", " +
                std::string(DataModel::HillTypeName(pick.type)) + "| ";
    Log::Info(line);
}

std::mt19937& MatchModel::rnd() {
    // One source, built on the first call, serves all matches.
    static SeededSource<std::mt19937> source;
    return source();
}

void MatchModel::RandomizeConditions() {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Truncation gives 0 to 18. The min covers a float draw that rounds up to 1.0, which would
    // otherwise give 19.
    backgroundColors = std::min(18, static_cast<int>(unit(rnd()) * 19));
    SC = SnowConditions();
    // The first value spans 0 to 360, the second 0.5 to 2.5: draws of 0.25 and 0.5 give 90 and
    // 1.5.
    WindProperties = {unit(rnd()) * 360.0f, 0.5f + unit(rnd()) * 2.0f};
}

void MatchModel::RandomizeHills(int quantity, bool doubled) {
    std::vector<std::pair<uint32_t, HillPick>> keyed;
    // Sorting by a random key shuffles the hills, with each index used once. Equal keys keep their
    // original order.
    for (int i = 0; i < GameMetaData::GetHillsCount(); ++i) keyed.emplace_back(rnd()(), GameMetaData::GetHillPick(i));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A quantity of zero or less, or one not below the number of hills, keeps them all. Quantity 3
    // with doubled gives six entries, each hill twice in a row.
    if (quantity > 0 && quantity < static_cast<int>(keyed.size())) keyed.resize(static_cast<size_t>(quantity));
    std::vector<HillPick> hills;
    for (const auto& [key, pick] : keyed) {
        hills.push_back(pick);
        if (doubled) hills.push_back(pick);
    }
    SetHillsIDs(std::move(hills));
}

void MatchModel::RemoveInactiveLeftPlayers() {
    const int hill = Iterator.GetCurrentHillIterator();
    for (CompetitorMember* c : GetPlayers()) {
        const CompetitorResult now = c->GetResult(hill);
        // Having LEFT removes spectators too; the checks on results below spare them.
        bool remove = c->state() == PlayerState::State::LEFT;
        if (!c->isSpectator) {
            if (now.Length1 == -1 && now.Length2 == -1) remove = true;
            // The first hill has none before it, so two zero lengths there do not remove anyone.
            if (hill > 0) {
                const CompetitorResult before = c->GetResult(hill - 1);
                const auto nothing = [](const CompetitorResult& r) {
                    return r.Length1 == 0 && r.Length2 == 0 && r.TakenPart;
                };
                if (nothing(now) && nothing(before)) remove = true;
            }
        }
        // The reasons are gathered first and the competitor is removed once, at the end, because c
        // is destroyed here.
        if (remove) CompetitorsManager.Remove(c);
    }
}
