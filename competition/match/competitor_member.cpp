/*
 * Holds one competitor's results, state and rating through a match, and works out how far a
 * computer competitor jumps. The results are one entry per hill, built by OverrideHillCount with
 * ResultID equal to the index, and hill indexes are checked before they reach the vector. SetScore
 * takes the hill and series from the match iterator and the points from Judges, and keeps the hill
 * total that the overall score later sums. GenerateJumpMeters turns form, stability and difficulty
 * into a distance through a fixed order of random draws.
 */
#include "competition/match/competitor_member.h"

#include "competition/match/match_model.h"
#include "competition/scoring/judges.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/common_functions.h"
#include "hill/geometry/linear_function_calculator.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by the enum's number, so the order here must follow PlayerState::State.
const char* const PlayerStateNames[] = {"NONE", "WAITING", "START", "FLYING", "LANDED", "ENDED", "LEFT"};
const char* const MatchStateNames[] = {"CREATING", "BEFORESERIES1", "SERIES1", "AFTERSERIES1",
                                       "SERIES2",  "AFTERSERIES2",  "RESULTS", "END"};

// Flat ends repeat the end points one metre outwards, so the mapping is constant beyond them.
LinearFunctionCalculator FlatEnded(const std::vector<float>& x, const std::vector<float>& y) {
    return LinearFunctionCalculator(x, y, true);
}

const LinearFunctionCalculator& FormTable() {
    static const LinearFunctionCalculator table =
        FlatEnded({10, 20, 30, 40, 50, 60}, {0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.0f});
    return table;
}

const LinearFunctionCalculator& HitDimTable() {
    static const LinearFunctionCalculator table = FlatEnded({25, 300}, {0.015f, 0.025f});
    return table;
}

bool LeagueGame() {
    // Without a game model the match counts as a league game, so points are awarded; the null test
    // must come before gameType is read.
    const GameModel* game = GameModeManager::GameModel.get();
    return !game || (game->gameType != GameMode::WORLD_CUP_ONLINE && game->gameType != GameMode::TC);
}

}  // namespace

const char* PlayerState::Name(State state) {
    // A negative number becomes a huge size_t, so the one comparison below covers both ends.
    const auto index = static_cast<size_t>(state);
    return index < std::size(PlayerStateNames) ? PlayerStateNames[index] : "?";
}

std::optional<PlayerState::State> PlayerState::FromNumber(int number) {
    // LEFT is taken as the last state; a state added after it needs this bound and the name table
    // extended.
    if (number < 0 || number > static_cast<int>(State::LEFT)) return std::nullopt;
    return static_cast<State>(number);
}

const char* MatchState::Name(State state) {
    const auto index = static_cast<size_t>(state);
    return index < std::size(MatchStateNames) ? MatchStateNames[index] : "?";
}

std::optional<MatchState::State> MatchState::FromNumber(int number) {
    if (number < 0 || number > static_cast<int>(State::END)) return std::nullopt;
    return static_cast<State>(number);
}

void CompetitorResult::Update(ResultType type, float value) {
    switch (type) {
    case ResultType::JUMP1: Length1 = value; break;
    case ResultType::JUMP2: Length2 = value; break;
    case ResultType::SCORE1:
    case ResultType::OVERALL_SCORE:
        Score1 = value;
        OverallScore = value;
        break;
    // Adds to the total, so SCORE1 has to come first: 120 then 110 gives 230, while the reverse
    // order leaves 120. Sending SCORE2 twice adds it twice.
    case ResultType::SCORE2:
        Score2 = value;
        OverallScore += value;
        break;
    }
}

void CompetitorResult::SetPosition(int pos, Series series) {
    if (series == Series::S1) Position1Series = pos;
    if (series == Series::S2) Position2Series = pos;
}

std::string CompetitorResult::Print(const std::string& text, bool print) const {
    std::string line = text + " RESULT PRINT " + std::to_string(ResultID) + " : " + FormatFixed(Length1, 2) + " : " +
                       FormatFixed(Length2, 2) + " : " + FormatFixed(Score1, 1) + " : " + FormatFixed(Score2, 1) +
                       " : " + FormatFixed(OverallScore, 1) + " : " + std::to_string(Position) + " : " +
                       std::to_string(PointsAwarded) + " : S1: " + std::to_string(Position1Series) +
                       " : S2: " + std::to_string(Position2Series);
    if (print) Log::Info(line);
    return line;
}

int PrizeValues::PointsFor(int place) {
    // Place 1 reads index 0 and gives 100, place 30 gives 1, and places 0 and 31 give 0. The range
    // is tested before the cast, so a place below 1 never becomes an index.
    return place >= 1 && place <= static_cast<int>(pointsForPosition.size())
               ? pointsForPosition[static_cast<size_t>(place - 1)]
               : 0;
}

int PrizeValues::CoinsFor(int place) {
    return place >= 1 && place <= static_cast<int>(coinsForPosition.size())
               ? coinsForPosition[static_cast<size_t>(place - 1)]
               : 0;
}

int PrizeValues::CoinsForFinal(int place) {
    return place >= 1 && place <= static_cast<int>(coinsForFinalResult.size())
               ? coinsForFinalResult[static_cast<size_t>(place - 1)]
               : 0;
}

CompetitorMember::CompetitorMember(std::string uid, int startingNumber, std::string name, DataModel::Countries nation,
                                   Participant type, int hillCount, std::optional<int> client, float rating,
                                   uint16_t clientId, bool isMine, int level, int ranking) {
    // A human gets no cpu skills, so the style bonus is 0 and a generated jump would use the
    // default skills.
    Constructor(std::move(uid), startingNumber, std::move(name), nation, type, hillCount);
    ID = clientId;
    this->isMine = isMine;
    this->level = level;
    state_ = PlayerState::State::NONE;
    Client = client;
    this->rating = rating;
    this->ranking = ranking;
    ratingChange = 0;
}

CompetitorMember::CompetitorMember(std::string uid, int startingNumber, std::string name, DataModel::Countries nation,
                                   Participant type, int hillCount, uint16_t clientId, float styleBonus,
                                   float difficulty, std::array<float, 3> form, std::array<float, 3> stability) {
    Constructor(std::move(uid), startingNumber, std::move(name), nation, type, hillCount);
    ID = clientId;
    isMine = false;
    rating = 0;
    state_ = PlayerState::State::NONE;
    matchState = MatchState::State::CREATING;
    ranking = 0;
    ratingChange = 0;
    cpu = CPUProperties(form, stability, difficulty, styleBonus);
}

void CompetitorMember::Constructor(std::string uid, int startingNumber, std::string name, DataModel::Countries nation,
                                   Participant type, int hillCount) {
    UID = std::move(uid);
    this->startingNumber = startingNumber;
    this->name = std::move(name);
    this->nation = nation;
    this->type = type;
    OverrideHillCount(hillCount);
    isSpectator = true;
}

void CompetitorMember::OverrideHillCount(int count) {
    // A negative count is treated as 0, which leaves no results. Rebuilding discards the scores
    // held so far and invalidates pointers obtained from At.
    count = std::max(count, 0);
    Results.clear();
    Results.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) Results.emplace_back(i);
    hills_count = count;
}

CompetitorResult* CompetitorMember::At(int hillIndex) {
    if (hillIndex < 0 || hillIndex >= static_cast<int>(Results.size())) return nullptr;
    return &Results[static_cast<size_t>(hillIndex)];
}

CompetitorResult CompetitorMember::GetResult(int hillIndex) const {
    // Gives an unjumped result carrying the requested index, so the caller can read it without a
    // check.
    if (hillIndex < 0 || hillIndex >= static_cast<int>(Results.size())) return CompetitorResult(hillIndex);
    return Results[static_cast<size_t>(hillIndex)];
}

float CompetitorMember::GetHillPoints(int hillIndex) const {
    if (hillIndex < 0 || hillIndex >= static_cast<int>(Results.size())) return NoScore;
    // A hill not yet jumped gives 0 here, not NoScore, because a fresh result starts with a total
    // of 0.
    return Results[static_cast<size_t>(hillIndex)].OverallScore;
}

int CompetitorMember::GetPosition(int hillIndex) const {
    if (hillIndex < 0 || hillIndex >= static_cast<int>(Results.size())) return 0;
    return Results[static_cast<size_t>(hillIndex)].Position;
}

void CompetitorMember::SetPosition(int pos, int hillIndex, bool isFirstSeries) {
    CompetitorResult* result = At(hillIndex);
    if (!result) return;
    result->SetPosition(pos);
    // The points are rewritten on each call, so they follow the place: third holds 60, and
    // dropping to fourth replaces that with 50.
    if (LeagueGame() && !isFirstSeries) result->SetPointsAwarded(PrizeValues::PointsFor(pos));
}

void CompetitorMember::SetPositionSeries(int pos, int hillIndex, bool isFirstSeries) {
    if (CompetitorResult* result = At(hillIndex))
        (isFirstSeries ? result->Position1Series : result->Position2Series) = pos;
}

int CompetitorMember::GetOverallPoints() const {
    int sum = 0;
    for (const CompetitorResult& r : Results) sum += r.PointsAwarded;
    return sum;
}

float CompetitorMember::GetOverallScore() const {
    float sum = 0;
    bool any = false;
    for (const CompetitorResult& r : Results) {
        // NoScore is the lowest float and would swamp the sum. Totals of 120.5, NoScore and 0 give
        // 120.5; a total of 0 counts as a score, so the marker comes back only when no hill holds
        // one.
        if (r.OverallScore == NoScore) continue;
        sum += r.OverallScore;
        any = true;
    }
    return any ? sum : NoScore;
}

void CompetitorMember::OverrideOverallScore(float score) {
    // Puts the whole score on hill 0 and marks the others empty, so GetOverallScore returns
    // exactly this value. The totals per hill are lost, and without results the score is dropped.
    for (CompetitorResult& r : Results) r.OverallScore = NoScore;
    if (!Results.empty()) Results[0].OverallScore = score;
}

void CompetitorMember::OverrideOverallPoints(int points) {
    // Cleared to 0 rather than a marker, because GetOverallPoints sums every hill without
    // skipping.
    for (CompetitorResult& r : Results) r.PointsAwarded = 0;
    if (!Results.empty()) Results[0].PointsAwarded = points;
}

float CompetitorMember::SetScore(float distance, const Notes& notes, const MatchIterator& at, int kPoint,
                                 bool disqualified) {
    // Set before the hill is checked, so it changes even when nothing is scored.
    currentSeries = at.GetCurrentSeriesOverall();
    CompetitorResult* result = At(at.HillIterator);
    if (!result) {
        Log::Error("SET SCORE: HILL " + std::to_string(at.HillIterator) + " OUTSIDE THE " +
                   std::to_string(Results.size()) + " RESULTS OF " + name);
        return 0;
    }
    float points = Judges::JumpPoints(distance, notes, kPoint, disqualified);
    // The first jump replaces the hill total and the second adds to it, so the second relies on
    // the first having been scored: 120 then 110 gives 230.
    if (at.IsSecondJumpOfHill()) {
        result->Length2 = distance;
        result->Notes2 = notes;
        result->Score2 = points;
        result->OverallScore += points;
    } else {
        result->Length1 = distance;
        result->Notes1 = notes;
        result->Score1 = points;
        result->OverallScore = points;
    }
    return points;
}

bool CompetitorMember::SetScoreDirectly(const CompetitorResult& result) {
    // ResultID chooses the entry to overwrite, which keeps every ResultID equal to its index.
    CompetitorResult* target = At(result.ResultID);
    if (!target) {
        Log::Error("RESULT OF HILL " + std::to_string(result.ResultID) + " OUTSIDE THE RESULTS OF " + name);
        return false;
    }
    *target = result;
    return true;
}

float CompetitorMember::GetDistanceToBeatFunction(float scoreToBeat, float myScore, int kPoint, const Notes& notes) {
    return Judges::DistanceToBeat(scoreToBeat, myScore, kPoint, notes);
}

void CompetitorMember::ResetScore() {
    for (CompetitorResult& r : Results) r.ResetResult();
}

void CompetitorMember::UpdateState(PlayerState::State newState) {
    // LEFT is final for local updates; only ServerUpdateState can replace it.
    if (state_ == PlayerState::State::LEFT) return;
    state_ = newState;
    // Each state change withdraws readiness, so SetReady has to follow the update, not precede it.
    isReady = false;
}

void CompetitorMember::ResetState() {
    if (state_ == PlayerState::State::LEFT) return;
    state_ = PlayerState::State::NONE;
    isReady = false;
}

void CompetitorMember::ServerUpdateState(PlayerState::State newState, MatchState::State newMatchState, bool ready) {
    // Taken over without the LEFT test, so the server's word can bring back a competitor who had
    // left.
    state_ = newState;
    matchState = newMatchState;
    isReady = ready;
}

void CompetitorMember::UpdateRatings(float newRating, int newRanking) {
    // Each rating is truncated before subtracting, so the change matches whole-number ratings:
    // 1499.9 to 1500.2 gives 1, 1500.1 to 1500.9 gives 0. The old rating must be read before it is
    // overwritten below.
    ratingChange = static_cast<int>(std::trunc(newRating)) - static_cast<int>(std::trunc(rating));
    rating = newRating;
    ranking = newRanking;
    Log::Info("UPDATING PLAYER RATINGS: " + name + " : " + FormatFixed(rating, 2) + " : " + std::to_string(ranking) +
              " : " + std::to_string(ratingChange));
}

std::string CompetitorMember::PrintData(const std::string& prefix, bool print) const {
    std::string text = prefix + "PLAYER DATA : " + name + " RES COUNT : " + std::to_string(Results.size());
    // The lines are collected without logging, so the whole table goes out as one message at most.
    for (const CompetitorResult& r : Results) text += '\n' + r.Print("", false);
    if (print) Log::Info(text);
    return text;
}

// The result indexes the three-entry form and stability arrays, so it must stay within 0 .. 2.
int CompetitorMember::SizeClass(float hill_size) {
    if (hill_size < 110) return 0;
    if (hill_size < 160) return 1;
    return 2;
}

float CompetitorMember::FormLFC(float hill_size) { return FormTable().CalculateParameter(hill_size); }

float CompetitorMember::HitDimLFC(float hill_size) { return HitDimTable().CalculateParameter(hill_size); }

float CompetitorMember::GenerateJumpMeters(float hill_size, std::span<const float> D) const {
    return GenerateJumpMeters(hill_size, D, CommonFunctions::RandomRange);
}

float CompetitorMember::GenerateJumpMeters(float hill_size, std::span<const float> D, const RangeDraw& U) const {
    // Must come before front and back are read; no draw is taken in this case.
    if (D.empty()) return 0;
    const CPUProperties skills = cpu.value_or(CPUProperties());
    const size_t c = static_cast<size_t>(SizeClass(hill_size));
    const float form = skills.form[c];
    const float stability = skills.stability[c];
    const float hi = D.back();
    const float lo = 0.5f * D.front();
    // Closes part of the gap to full form on small hills: form 0.5 at 30 m has a lift of 0.4 and
    // becomes 0.7. From 60 m on the lift is 0 and form stays as it is.
    const float formLifted = form + (1 - form) * FormLFC(hill_size);
    float H = lo + formLifted * (hi - lo);
    // For size 300, range {180, 250} and form 0.8: lo is 90, H is 90 + 0.8 * 160 = 218, and the
    // cut of 0.025 takes 5.45, leaving 212.55. The cut never exceeds 10 m.
    H -= std::clamp(H * HitDimLFC(hill_size), 0.0f, 10.0f);
    // Stability limits how wide the miss can be. With hi 250, stability 1 still allows up to 8.3 m
    // short, while stability 0.5 allows up to 50 m. Drawing the width first makes small misses
    // more frequent.
    const float r = U(0, 1 - stability);
    const float miss = U(-hi / 3 * (r + 0.1f), 0);
    // The even scatter is a fiftieth of the strongest distance, at most 5 m: hi 120 gives 2.4 m
    // either way.
    const float w = std::clamp(hi / 50, 0.0f, 5.0f);
    const float R = U(-w, w);
    float fail = 0;
    // A failed jump comes with probability 1 - stability and costs 12.5 to 83.3 m at hi 250. Its
    // size is drawn only on failure, so a scripted source must supply four or five values.
    if (U(0, 1) < 1 - stability) fail = U(-hi / 3, -hi / 20);
    const float distance = (H + miss + R + fail) * skills.difficulty_level;
    // NaN fails the comparison with 0 and needs its own test. Nothing caps the distance above, so
    // a difficulty over 1 can carry it past hi.
    return distance < 0 || std::isnan(distance) ? 0 : distance;
}
