// Area competition/match: one competition's hills, state and competitors, places, prize tables, the computer jump's distance.
// CompetitorMember: one athlete of a match: the local player, a computer competitor of a
// competitor list or another human of a network match. It keeps one result per hill of the
// match, its state in the competition, its starting number and, for a computer competitor, the
// skills its generated jumps use. With it the shared value types of a competition: a result on
// one hill (CompetitorResult: the hill subsystem already owns the DataModel name), the competitor states and kinds, and the prize tables.
#pragma once

#include "competition/scoring/notes.h"
#include "hill/records/data_model.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

class MatchIterator;

struct PlayerState {
    enum class State { NONE = 0, WAITING = 1, START = 2, FLYING = 3, LANDED = 4, ENDED = 5, LEFT = 6 };
    static const char* Name(State state);
    // A state number received from a match server; none outside 0 .. 6.
    static std::optional<State> FromNumber(int number);
};

struct MatchState {
    enum class State {
        CREATING = 0,
        BEFORESERIES1 = 1,
        SERIES1 = 2,
        AFTERSERIES1 = 3,
        SERIES2 = 4,
        AFTERSERIES2 = 5,
        RESULTS = 6,
        END = 7
    };
    static const char* Name(State state);
    // A state number received from a match server; none outside 0 .. 7.
    static std::optional<State> FromNumber(int number);
};

enum class Participant { CPU = 0, PLAYER = 1, ENEMY = 2 };
enum class ResultType { JUMP1 = 0, JUMP2 = 1, SCORE1 = 2, SCORE2 = 3, OVERALL_SCORE = 4 };
enum class Series { Q = 0, S1 = 1, S2 = 2 };

// A hill total that holds no score.
inline constexpr float NoScore = std::numeric_limits<float>::lowest();

// One competitor's result on one hill, copied on assignment. A length of -1 means no jump yet.
struct CompetitorResult {
    int ResultID = 0;  // the hill index it belongs to
    float Length1 = -1;
    float Score1 = 0;
    float Length2 = -1;
    float Score2 = 0;
    float OverallScore = 0;
    float OverallScoreLimited = 0;
    int Position1Series = 0;
    int Position2Series = 0;
    int Position = 0;
    int PointsAwarded = 0;
    bool TakenPart = false;
    // The judges' notes of each jump, kept for the printed tables.
    Notes Notes1;
    Notes Notes2;

    CompetitorResult() = default;
    explicit CompetitorResult(int hillIndex) : ResultID(hillIndex) {}

    // JUMP1 and JUMP2 set the lengths; SCORE1 and OVERALL_SCORE set Score1 and the total; SCORE2
    // sets Score2 and adds it to the total.
    void Update(ResultType type, float value);
    void SetPosition(int pos) { Position = pos; }
    // S1 and S2 set that series' place; Q sets nothing.
    void SetPosition(int pos, Series series);
    void SetPointsAwarded(int points) { PointsAwarded = points; }
    void SetTakenPart(bool value) { TakenPart = value; }
    void UpdateScoreLimited(float score) { OverallScoreLimited = score; }
    // Lengths -1, everything else 0; the hill index stays.
    void ResetResult() { *this = CompetitorResult(ResultID); }
    std::string Print(const std::string& text, bool print) const;
};

// The skills of a computer competitor: form and stability per hill-size class (HS below 110,
// below 160, from 160), the difficulty factor and the judges' style bonus.
struct CPUProperties {
    std::array<float, 3> form{1, 1, 1};
    std::array<float, 3> stability{1, 1, 1};
    float difficulty_level = 1;
    float additionalStyleBonus = 0;

    CPUProperties() = default;
    CPUProperties(std::array<float, 3> form, std::array<float, 3> stability, float difficulty, float styleBonus)
        : form(form), stability(stability), difficulty_level(difficulty), additionalStyleBonus(styleBonus) {}
};

// League points and coins for hill places 1 .. 30, coins for final places 1 .. 10.
struct PrizeValues {
    static constexpr std::array<int, 30> pointsForPosition = {
        100, 80, 60, 50, 45, 40, 36, 32, 29, 26, 24, 22, 20, 18, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    static constexpr std::array<int, 30> coinsForPosition = pointsForPosition;
    static constexpr std::array<int, 10> coinsForFinalResult = {1000, 800, 600, 400, 350, 300, 250, 200, 150, 100};

    // 0 for a place outside the table.
    static int PointsFor(int place);
    static int CoinsFor(int place);
    static int CoinsForFinal(int place);
};

// A uniform draw between two bounds given in either order (the process-wide source by default;
// tests pass a scripted one).
using RangeDraw = std::function<float(float, float)>;

class CompetitorMember {
public:
    int startingNumber = 0;
    int orderNumber = 0;
    // The network client handle of a match host; none in the game.
    std::optional<int> Client;
    std::string name;
    uint16_t ID = 0;
    int localID = -1;
    bool isMine = false;
    std::string UID;
    bool isLeader = false;
    int level = 0;
    MatchState::State matchState = MatchState::State::CREATING;
    int currentSeries = 0;
    bool isReady = false;
    int hills_count = 0;
    std::optional<CPUProperties> cpu;
    // The index of the results table row showing this competitor; -1 for none.
    int tableReference = -1;
    uint32_t my_color = 0xFFFFFFFFu;
    DataModel::Countries nation = DataModel::Countries::UNKNOWN;
    float rating = 0;
    int ranking = 0;
    int ratingChange = 0;
    bool isSpectator = true;
    bool posUnknown = false;
    bool isEmptyModel = false;

    // A human: the local player or another one of a network match.
    CompetitorMember(std::string uid, int startingNumber, std::string name, DataModel::Countries nation,
                     Participant type, int hillCount, std::optional<int> client, float rating, uint16_t clientId,
                     bool isMine, int level, int ranking);
    // A computer competitor.
    CompetitorMember(std::string uid, int startingNumber, std::string name, DataModel::Countries nation,
                     Participant type, int hillCount, uint16_t clientId, float styleBonus, float difficulty,
                     std::array<float, 3> form, std::array<float, 3> stability);

    PlayerState::State state() const { return state_; }
    Participant GetParticipantType() const { return type; }
    bool Is(Participant participant) const { return type == participant; }
    void OverrideParticipantType(Participant participant) { type = participant; }

    // A fresh result array of that size.
    void OverrideHillCount(int count);
    // A copy of the hill's result; a new one for an index outside the results.
    CompetitorResult GetResult(int hillIndex) const;
    int GetResultsCount() const { return static_cast<int>(Results.size()); }
    // The hill's total; the no-score marker outside the results.
    float GetHillPoints(int hillIndex) const;
    // The place on the hill; 0 beyond the results.
    int GetPosition(int hillIndex) const;
    // The place on the hill, and once the hill's last series is under way the league points of it
    // (not in WORLD_CUP_ONLINE and TC).
    void SetPosition(int pos, int hillIndex, bool isFirstSeries);
    void SetPositionSeries(int pos, int hillIndex, bool isFirstSeries);
    int GetOverallPoints() const;
    // The sum of the hill totals that hold a score; the marker when none does.
    float GetOverallScore() const;
    void OverrideOverallScore(float score);
    void OverrideOverallPoints(int points);

    // Scores a jump where the iterator stands: its hill, and the series within that hill (the
    // first jump in the first series, and in a qualification, the second in the one after).
    // Returns the points; a hill outside the results stores nothing and gives 0.
    float SetScore(float distance, const Notes& notes, const MatchIterator& at, int kPoint, bool disqualified);
    // Replaces the result at its ResultID, when that is one of the hills.
    bool SetScoreDirectly(const CompetitorResult& result);
    bool ServerUpdateResult(const CompetitorResult& result) { return SetScoreDirectly(result); }
    // The distance (0.5 m steps) that reaches `scoreToBeat` from `myScore` with these notes.
    static float GetDistanceToBeatFunction(float scoreToBeat, float myScore, int kPoint, const Notes& notes);
    void ResetScore();

    // Not once the competitor has LEFT.
    void UpdateState(PlayerState::State newState);
    void ResetState();
    void ServerUpdateState(PlayerState::State newState, MatchState::State newMatchState, bool ready);
    void SetReady(bool ready) { isReady = ready; }
    void SetLocalID(int id) { localID = id; }
    void SetIsSpectator(bool value) { isSpectator = value; }
    void SetOrderNumber(int number) { orderNumber = number; }
    void SetStartingNumber(int number) { startingNumber = number; }
    void SetCupPosition(int pos) { cupPosition = pos; }
    int GetCupPosition() const { return cupPosition; }
    uint16_t GetClientID() const { return ID; }
    void UpdateRatings(float newRating, int newRanking);
    // The style bonus of a computer competitor; 0 for anyone else.
    float GetAdditionalStyleBonusPoints() const { return cpu ? cpu->additionalStyleBonus : 0.0f; }
    std::string PrintData(const std::string& prefix, bool print) const;

    // A computer jump's distance in metres on a hill of size `hill_size` from the hill's distance
    // range {weakest, .., strongest}. The draws come in the order r, MISS, R, the
    // failure test, FAIL.
    float GenerateJumpMeters(float hill_size, std::span<const float> simulationDistances, const RangeDraw& draw) const;
    float GenerateJumpMeters(float hill_size, std::span<const float> simulationDistances) const;
    // HS below 110 gives 0, below 160 gives 1, else 2.
    static int SizeClass(float hill_size);
    // The form lift of small hills (0.6 at 10 m down to 0 at 60 m) and the share a long jump is cut
    // by (0.015 at 25 m up to 0.025 at 300 m), both flat beyond their ends.
    static float FormLFC(float hill_size);
    static float HitDimLFC(float hill_size);

private:
    void Constructor(std::string uid, int startingNumber, std::string name, DataModel::Countries nation,
                     Participant type, int hillCount);
    CompetitorResult* At(int hillIndex);

    Participant type = Participant::CPU;
    PlayerState::State state_ = PlayerState::State::NONE;
    std::vector<CompetitorResult> Results;
    int cupPosition = 0;
};
