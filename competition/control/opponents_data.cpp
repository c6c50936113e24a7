/*
 * Builds the competitors a match is played with and answers questions about them afterwards.
 * GenerateOpponents turns stored profiles into CompetitorMember objects and moves them into the
 * match; the lookups then hand out pointers to the match's competitors, null or an empty list when
 * there is no match. The current and next athlete are remembered in the component by
 * UpdateCurrentAndNextAthlete, which has to run before UpdateStartingNumbers for its check to be
 * up to date. Separately from any match, CreateDefaultList writes the built-in list to the store
 * and uses a digest to avoid writing unchanged data.
 */
#include "competition/control/opponents_data.h"

#include "competition/lists/competitor_lists.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/crypto/crypto.h"
#include "engine/store/store.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/player/list_loaded.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/settings/global_variables.h"

#include <algorithm>
#include <tuple>

namespace {

// A stored profile without making it the current one; a new one when it is missing or unreadable.
SkiJumperProfile ReadProfile(int list, int slot) {
    const std::string text = Store::Current().GetString(ProfileLoaded::GetSJPString(list, slot));
    if (std::optional<SkiJumperProfile> read = SkiJumperProfile::FromJsonText(text)) return *read;
    return SkiJumperProfile(list, slot, true);
}

// A profile without player properties counts as level 0.
int OverallLevel(const SkiJumperProfile& profile) {
    return profile.playerProps ? profile.playerProps->Get(Level::OVERALL) : 0;
}

// Where the start-up keeps the digest of list 0 as it last stored the built-in list.
constexpr const char* DefaultListDigestKey = "CLISTDefaultDigest";

// The length prefix keeps field borders in the digest: "ab" and "c" become "2:ab1:c", while "a"
// and "bc" become "1:a2:bc". Plain joining would give "abc" for both, and a changed list could
// pass as unchanged.
void AppendField(std::string& to, std::string_view field) {
    to += std::to_string(field.size());
    to += ':';
    to += field;
}

// A digest of the built-in list's text and of all that storing it into list 0 writes, the own slot
// left out: the name, the slot count and each slot's profile and flags. Equal to the digest kept
// at the last storing, storing again would write only the values that are there: parsing the list
// and writing its fifty profiles was a third of a warm start.
std::string DefaultListDigest(std::string_view listText) {
    using Slots = SkiJumperProfileManager;
    const int list = ListLoaded::defaultListID;
    std::string all;
    AppendField(all, listText);
    AppendField(all, CompetitorsListManager::GetCLISTName(list));
    const int count = Slots::GetSJPNumber(list);
    AppendField(all, std::to_string(count));
    for (int slot = 0; slot < count; ++slot) {
        // Changes to the player's own profile must not alter the digest, or each of them would
        // cause the whole list to be stored again at the next start.
        if (slot == ProfileLoaded::defaultProfileID) continue;
        AppendField(all, Store::Current().GetString(ProfileLoaded::GetSJPString(list, slot)));
        // Each flag is exactly one character, so the two need no length prefix.
        all += Slots::GetSJPEnabled(list, slot) ? '1' : '0';
        all += Slots::GetSJPSelected(list, slot) ? '1' : '0';
    }
    return Crypto::Sha256Hex(all);
}

// Stores the list even when its text is missing or cannot be parsed; an empty list object then
// takes its place after the error is logged.
void StoreDefaultList(const std::optional<std::string>& text, bool anyList) {
    std::optional<SkiJumpersList> list = text ? SkiJumpersList::FromJsonText(*text) : std::nullopt;
    if (!list) {
        Log::Error(std::string("EXCEPTION LOADING LIST ") + OpponentsData::DefaultListResource +
                   " : :  " + (text ? "not a list" : "no such resource"));
        list.emplace();
    }
    const std::vector<int> ownSlot{ProfileLoaded::defaultProfileID};
    // With a list already present, slot 0 is passed as the one to leave out, which keeps the
    // player's own profile. On the very first start null is passed and slot 0 is written too.
    list->StoreMeAs(ListLoaded::defaultListID, anyList ? &ownSlot : nullptr);
}

}  // namespace

// Null when there is no game or the game has no match; the other methods rely on this one check.
MatchModel* OpponentsData::Match() {
    GameModel* game = GameModeManager::GameModel.get();
    return game ? game->match.get() : nullptr;
}

void OpponentsData::CheckIfHasAnyListSelected() {
    if (!CompetitorsListManager::CheckLists())
        CompetitorsListManager::SetCLISTSelected(ListLoaded::defaultListID, true);
}

SkiJumperProfile OpponentsData::GetDefaultProfile() {
    std::optional<std::string> text = Resources::ReadText(DefaultProfileResource);
    // Both failures, a missing resource and a text that is no profile, fall through to the same
    // log line and the new profile below.
    if (text)
        if (std::optional<SkiJumperProfile> read = SkiJumperProfile::FromJsonText(*text)) return *read;
    Log::Error(std::string("EXCEPTION LOADING PLAYER ") + DefaultProfileResource +
               " : :  " + (text ? "not a profile" : "no such resource"));
    return SkiJumperProfile(0, 0, true);
}

void OpponentsData::CreateDefaultList() {
    const std::optional<std::string> text = Resources::ReadText(DefaultListResource);
    // The own slot is written only when there was no list yet, so the digest, which leaves it out,
    // serves from the next start on.
    const bool anyList = CompetitorsListManager::GetCLISTNumber() > 0;
    Store& store = Store::Current();
    // Storing is skipped only when the text was read, a list exists and the digest matches. The
    // order matters: the digest, which reads every slot, is not computed when one of the first two
    // tests already decides.
    if (!text || !anyList || store.GetString(DefaultListDigestKey) != DefaultListDigest(*text)) {
        StoreDefaultList(text, anyList);
        // The digest is computed again after storing, because it covers the stored values and
        // these may just have changed. The one compared above describes the state before the write
        // and would not match at the next start.
        if (text) store.SetString(DefaultListDigestKey, DefaultListDigest(*text));
    }
    // Done at every call, also when storing was skipped, so the default list is enabled again if
    // it had been disabled.
    CompetitorsListManager::SetCLISTEnabled(ListLoaded::defaultListID, true);
    CompetitorsListManager::OverrideMinimumCLISTNumber();
}

std::vector<ColorS> OpponentsData::GetColorSet() {
    return ConvertColorSet({green, blue, red, yellow, red, yellow, red});
}

// Spreads seven colours over fifteen entries. For the set of GetColorSet this gives 2 green, 1
// blue, 2 red, 2 yellow, 2 red, 4 yellow and 2 red. A set that is too short is logged, and picks
// beyond its end become default colours instead of reading out of range.
std::vector<ColorS> OpponentsData::ConvertColorSet(const std::vector<ColorS>& set) {
    static constexpr int picks[] = {0, 0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 6, 6};
    if (set.size() != 7) Log::Error("WRONG COLOR SET LENGTH");
    std::vector<ColorS> colors;
    for (int pick : picks)
        colors.push_back(static_cast<size_t>(pick) < set.size() ? set[static_cast<size_t>(pick)] : ColorS());
    return colors;
}

void OpponentsData::GenerateOpponents(int hillCount, int) {
    MatchModel* match = Match();
    const GameModel* game = GameModeManager::GameModel.get();
    if (!match || !game) return;
    const int difficulty = PlayerProperties::GetDifficulty();
    // The stored difficulty is a plain number, so it is checked against 0 .. 2 before the cast to
    // the enum; other values get the neutral multiplier 1.
    const float m = difficulty >= 0 && difficulty <= 2
                        ? PlayerProperties::GetMultiplierForDifficulty(static_cast<Difficulty>(difficulty))
                        : 1.0f;
    const GameMode mode = game->gameType;
    // Offline tournaments and single games always use the default list. This has to happen before
    // the list ID is read further down.
    if (!game->IsOnlineMode() && (mode == GameMode::TOURNAMENT || game->IsSingleGameMode()))
        ListLoaded::listID(ListLoaded::defaultListID);
    // Online games and modes other than tournament and season get the local player only; no stored
    // list is read for them.
    if (game->IsOnlineMode() || (mode != GameMode::TOURNAMENT && mode != GameMode::SEASON)) {
        CreateDefaultPlayer(hillCount);
        return;
    }
    const int list = ListLoaded::listID();
    const std::string uid = GlobalVariables::GetUIDR();
    // Slot numbers become 16-bit client IDs below. The cap keeps the highest ID at 65534, so the
    // cast cannot wrap round and give two competitors the same ID.
    const int slots = std::min(SkiJumperProfileManager::GetSJPNumber(list), static_cast<int>(UINT16_MAX));
    for (int id = 0; id < slots; ++id) {
        // Skipped slots leave gaps in the IDs: with slots 0, 2 and 5 active the competitors have
        // the IDs 0, 2 and 5, not 0, 1 and 2.
        if (!SkiJumperProfileManager::GetSJPEnabled(list, id) || !SkiJumperProfileManager::GetSJPSelected(list, id))
            continue;
        const SkiJumperProfile profile = ReadProfile(list, id);
        const auto clientId = static_cast<uint16_t>(id);
        const bool computer = profile.MSP.player_type == MiscSettingsProperties::PlayerTypeEnum::CPU;
        if (computer) {
            // A computer profile without skill values plays with the default ones.
            const CpuSkillsProperties cpu = profile.cpuProps.value_or(CpuSkillsProperties());
            // Linear mapping that lifts the low end: a stored form of 0 becomes 0.05, 0.5 becomes
            // 0.525 and 1 stays 1.
            const std::array<float, 3> form{cpu.form1 * 0.95f + 0.05f, cpu.form2 * 0.95f + 0.05f,
                                            cpu.form3 * 0.95f + 0.05f};
            // Stability is mapped to a narrower span: 0 becomes 0.5 and 1 becomes 1.1, so the
            // result can exceed 1.
            const std::array<float, 3> stability{cpu.stability1 * 0.6f + 0.5f, cpu.stability2 * 0.6f + 0.5f,
                                                 cpu.stability3 * 0.6f + 0.5f};
            CompetitorMember c(uid, id, profile.MSP.name, profile.MSP.nation, Participant::CPU, hillCount, clientId,
                               cpu.additionalStylebonus, m, form, stability);
            c.SetLocalID(id);
            match->AddPlayer(std::move(c));
        } else {
            // For a human only the name, nation and level come from the profile in the slot.
            // Rating and rank are read from the player properties and are therefore the same for
            // every human of the list.
            CompetitorMember c(
                uid, id, profile.MSP.name, profile.MSP.nation, Participant::PLAYER, hillCount, std::nullopt,
                static_cast<float>(PlayerProperties::GetOnlineProperty(OnlinePropertyType::RATING)), clientId, true,
                OverallLevel(profile), PlayerProperties::GetOnlineProperty(OnlinePropertyType::RANK));
            c.SetLocalID(id);
            match->AddPlayer(std::move(c));
        }
    }
}

// Adds the profile loaded as the player's own, with the client ID this device has in the match.
// Does nothing without a match.
void OpponentsData::CreateDefaultPlayer(int hillCount) {
    MatchModel* match = Match();
    if (!match) return;
    const SkiJumperProfile& own = ProfileLoaded::SJP_default;
    CompetitorMember c(
        GlobalVariables::GetUIDR(), 0, own.MSP.name, own.MSP.nation, Participant::PLAYER, hillCount, std::nullopt,
        static_cast<float>(PlayerProperties::GetOnlineProperty(OnlinePropertyType::RATING)), CompetitorsManager::MyID(),
        true, OverallLevel(own), PlayerProperties::GetOnlineProperty(OnlinePropertyType::RANK));
    c.SetLocalID(ProfileLoaded::defaultProfileID);
    match->AddPlayer(std::move(c));
}

CompetitorMember* OpponentsData::GetPlayer() {
    MatchModel* match = Match();
    return match ? match->CompetitorsManager.GetPlayer() : nullptr;
}

// 0 stands for no player or no match.
int OpponentsData::GetPlayerCupPosition() {
    const CompetitorMember* player = GetPlayer();
    return player ? player->GetCupPosition() : 0;
}

std::vector<CompetitorMember*> OpponentsData::GetAllPlayersList(bool ignoreEnemies) {
    MatchModel* match = Match();
    return match ? match->CompetitorsManager.GetAllPlayersList(ignoreEnemies) : std::vector<CompetitorMember*>();
}

std::vector<CompetitorMember*> OpponentsData::GetStartingOrder(bool ignoreEnemies) {
    MatchModel* match = Match();
    if (!match) {
        Log::Info("List is empty: no match");
        return {};
    }
    return match->CompetitorsManager.GetStartingOrder(ignoreEnemies);
}

// Walks the starting order once and stops at the second match. The optional count is the length of
// the whole order, finished athletes included. Either pointer can be null: with one athlete left
// only the first is set, with none left both are null.
std::pair<CompetitorMember*, CompetitorMember*> OpponentsData::FindCurrentAndNext(int* orderCount) {
    std::pair<CompetitorMember*, CompetitorMember*> found{nullptr, nullptr};
    const std::vector<CompetitorMember*> order = GetStartingOrder(true);
    if (orderCount) *orderCount = static_cast<int>(order.size());
    for (CompetitorMember* c : order) {
        // The comparison relies on the order of the enum values, with the finished states after
        // LANDED. An athlete who has landed but not ended still counts as the current one.
        if (c->state() > PlayerState::State::LANDED) continue;
        if (!found.first) {
            found.first = c;
        } else {
            found.second = c;
            break;
        }
    }
    return found;
}

void OpponentsData::UpdateCurrentAndNextAthlete() {
    // Fills all three fields in one call, so the athletes and the count come from the same
    // starting order.
    std::tie(currentAthlete, nextAthlete) = FindCurrentAndNext(&allCompetitors);
}

void OpponentsData::UpdateStartingNumbers() {
    MatchModel* match = Match();
    const GameModel* game = GameModeManager::GameModel.get();
    // A next athlete still waiting means the series is running, and new numbers would change the
    // order under it.
    if (!match || !game || nextAthlete) return;
    match->CompetitorsManager.UpdateStartingNumbers(game->gameType == GameMode::TOURNAMENT ? SortingOrder::SCORES_ALL
                                                                                           : SortingOrder::POINTS);
}

// Sorts by score, highest first, and takes the front. Before the first jump this is still some
// competitor, so callers must look at the score itself.
CompetitorMember* OpponentsData::GetCurrentLeader() {
    MatchModel* match = Match();
    if (!match) return nullptr;
    std::vector<CompetitorMember*> sorted = match->CompetitorsManager.SortBy(SortingOrder::SCORE, Sorting::DESC);
    return sorted.empty() ? nullptr : sorted.front();
}

float OpponentsData::SetPlayerScore(CompetitorMember& competitor, float distance, const Notes& notes,
                                    const MatchIterator& at, int kPoint, bool disqualified) {
    const float points = competitor.SetScore(distance, notes, at, kPoint, disqualified);
    // The places depend on the new score, so they follow SetScore. Without a match the score is
    // still set and returned.
    if (MatchModel* match = Match()) match->CompetitorsManager.RozdajPozycje(SortingOrder::SCORE);
    return points;
}

// Takes over a finished result without computing points; an unknown client ID is ignored. Unlike
// SetPlayerScore, it does not hand out the places itself.
void OpponentsData::SetScoreDirectly(uint16_t clientId, const CompetitorResult& result) {
    MatchModel* match = Match();
    if (!match) return;
    if (CompetitorMember* c = match->CompetitorsManager.GetPlayerOfID(clientId)) c->SetScoreDirectly(result);
}

void OpponentsData::Print(const std::vector<CompetitorMember*>& list) {
    Log::Info("LIST OF MEMBERS: " + std::to_string(list.size()));
    for (const CompetitorMember* c : list)
        Log::Info("MEMBER : " + c->name + " : " + MatchState::Name(c->matchState) + " : " +
                  PlayerState::Name(c->state()));
}
