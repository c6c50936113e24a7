/*
 * Makes the jumps of the computer competitors and starts a new field of opponents. GenerateAhtlete
 * runs Generator for one competitor, which draws a distance within the hill's range, a landing and
 * stability values, has them judged like a real jump and stores the score; then the places are
 * handed out again. All random numbers pass through Draw, so one replaceable function controls
 * them. A single instance lives on across scenes together with the ResultManager on its object.
 */
#include "competition/control/scores_generator.h"

#include "competition/control/opponents_data.h"
#include "competition/control/result_manager.h"
#include "competition/scoring/judges.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/games/competition_hooks.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/common_functions.h"
#include "hill/venue/hill_opened.h"
#include "jumper/simulation/simulation_range.h"
#include "jumper/wind/wind_manager.h"

namespace {

GameModel* Game() { return GameModeManager::GameModel.get(); }

// The played hill: the open venue's, else the game's hill at the match's index.
const HillData* PlayedHill() {
    if (const HillData* open = HillOpened::current_hill()) return open;
    const GameModel* game = Game();
    return game ? game->GetCurrentHill() : nullptr;
}

// The game's wind as the main generator of the played hill blows it, else the game's conditions.
std::pair<float, float> GameWind() {
    if (HillOpened::wm) {
        const WindGenerator& main = HillOpened::wm->GetWindGenerator(WindIndex::MAIN);
        return {main.GetWindAngle(), main.GetWindStrength()};
    }
    if (GameModeManager::GamePrefs)
        return {GameModeManager::GamePrefs->GetWindAngle(), GameModeManager::GamePrefs->GetWindStrength()};
    return {0, 0};
}

}  // namespace

// Uses the function set in draw if there is one, else the common random range.
float ScoresGenerator::Draw(float a, float b) { return draw ? draw(a, b) : CommonFunctions::RandomRange(a, b); }

void ScoresGenerator::Awake() {
    // A second instance removes its whole object and leaves the first in charge. If the first is
    // already due for destruction, the new one takes over instead.
    if (ScoresGenerator* live = instance.Get(); live && live != this && !live->GetGameObject().IsDestroyRequested()) {
        Destroy(&GetGameObject());
        return;
    }
    instance = Ref<ScoresGenerator>(this);
    DontDestroyOnLoad(&GetGameObject());
    if (ResultManager* results = GetComponent<ResultManager>()) results->CallOnAwake();
}

void ScoresGenerator::GenerateOpponents(int hills_count) {
    // Coins and flags of the last game are cleared before the new competitors are created.
    ResultManager::StartNewGame();
    const GameModel* game = Game();
    int quantity = 0;
    if (game && game->IsGameModeWithSimulation()) {
        switch (game->gameType) {
        case GameMode::SEASON:
        case GameMode::CREATOR_MODE:
        case GameMode::CREATOR_TESTING:
        case GameMode::DUEL: quantity = 0; break;
        default: quantity = 49; break;
        }
    }
    OpponentsData::GenerateOpponents(hills_count, quantity);
}

// Gives the two distances the computer jumps are scaled into for the present wind. The optional
// flag reports whether they come from stored test jumps.
std::array<float, 2> ScoresGenerator::HillRange(const HillData& hill, bool* fromStoredData) {
    const auto [angle, strength] = GameWind();
    const HillDistanceRange range = SimulationRange::ForHill(hill, angle, strength);
    if (fromStoredData) *fromStoredData = range.fromStoredData;
    return range.distances;
}

LandingType ScoresGenerator::RandomizeLandingType() {
    // One draw against rising limits gives 2% falls, 6% touch, 12% standard and 80% telemark
    // landings; a draw of 0.05, for example, is a TOUCH. The tests must stay in this order, since
    // each relies on the smaller values being gone.
    const float r = Draw(0, 1);
    if (r < 0.02f) return LandingType::FALL;
    if (r < 0.08f) return LandingType::TOUCH;
    if (r < 0.2f) return LandingType::STANDARD;
    return LandingType::TELEMARK;
}

void ScoresGenerator::Generator(const MatchIterator& at, CompetitorMember& athlete) {
    // Humans jump themselves, so their score and state stay untouched here.
    if (athlete.Is(Participant::PLAYER)) return;
    const HillData* hill = PlayedHill();
    if (!hill) {
        Log::Error("GENERATOR: NO HILL PLAYED FOR " + athlete.name);
        return;
    }
    const int K = hill->construction.k_point;
    const int HS = hill->construction.hill_size;
    bool stored = false;
    const std::array<float, 2> range = HillRange(*hill, &stored);
    // What the computer jumps of this hill were scaled into decides the warning: the game's own
    // hill list holds the light records, which carry no stored results.
    ResultManager::simulationWarning = !stored;
    const float distance =
        athlete.GenerateJumpMeters(static_cast<float>(HS), range, [](float a, float b) { return Draw(a, b); });
    const LandingType landing = RandomizeLandingType();
    const float bonus = athlete.GetAdditionalStyleBonusPoints();
    float minStab = Draw(0.96f, 0.995f);
    float avgStab = Draw(0.965f, 1.0f);
    // In about 80% of jumps both values are drawn again from a higher start, with the same upper
    // ends: the minimum from 0.98 instead of 0.96, the average from 0.985 instead of 0.965. The
    // other 20% keep the wider first draw and can be less steady.
    if (Draw(0, 1) > 0.2f) {
        minStab = Draw(0.98f, 0.995f);
        avgStab = Draw(0.985f, 1.0f);
    }
    // The upper stability comes from the player's own ability, not from the computer athlete's
    // profile.
    const float maxStab = PlayerProperties::GetAbilitiesModifier(Level::STABILITY, nullptr, PlayerType::DIRECT);
    const JumpProperties jp(true, 1, minStab, maxStab, avgStab);
    const Notes notes = Judges::GetNotes(landing, distance, jp, K, HS, bonus, false);
    // Sets the score on the athlete directly, which hands out no places; GenerateAhtlete does that
    // afterwards.
    athlete.SetScore(distance, notes, at, K, false);
    // ENDED takes the athlete out of the search for the current jumper, so the series moves on to
    // the next one.
    athlete.UpdateState(PlayerState::State::ENDED);
    athlete.isReady = true;
    athlete.matchState = at.IsFirstSeries() ? MatchState::State::AFTERSERIES1 : MatchState::State::AFTERSERIES2;
}

// The refresh of the results screen comes last, so it can show the new places. Without a match
// nothing happens.
void ScoresGenerator::GenerateAhtlete(CompetitorMember& cm, bool refreshResultsAfter) {
    const GameModel* game = Game();
    if (!game || !game->match) return;
    Generator(game->match->Iterator, cm);
    // The places on the hill follow every jump, the computers' as the player's.
    game->match->CompetitorsManager.RozdajPozycje(SortingOrder::SCORE);
    if (refreshResultsAfter) CompetitionHooks::Current().refreshResults();
}

void ScoresGenerator::NewSeries(MatchModel& match) {
    // The order leaves out other humans, so their states are not reset here.
    for (CompetitorMember* c : match.CompetitorsManager.GetStartingOrder(true))
        c->UpdateState(PlayerState::State::NONE);
}

// Looks at all competitors, other humans included. An empty order, as without a match, counts as
// completed.
bool ScoresGenerator::CheckIfGenerationCompleted() {
    for (const CompetitorMember* c : OpponentsData::GetStartingOrder(false)) {
        const PlayerState::State s = c->state();
        if (s != PlayerState::State::LANDED && s != PlayerState::State::ENDED && s != PlayerState::State::LEFT)
            return false;
    }
    return true;
}

void ScoresGenerator::Reset() {
    // Only the reference is dropped; the object itself is not destroyed here. Clearing draw brings
    // back the common random source.
    instance = {};
    draw = nullptr;
}
