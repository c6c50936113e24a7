// TCx: the server's state of a custom tournament or of the cup: the current competition and its
// hill, wind and seed, the state and its countdown, the tickets, the rewards by place and the
// thresholds that release them. The online services fill it from each reply; the panels and the
// results read it. On the device alone it carries the prize tables of the offline tournament and
// season (ConvertTournamentAwards, ConvertSeasonAwards).
#pragma once

#include <map>
#include <string>

struct TCx {
    int tid = -1;
    // Index of the current competition from 0; shown plus 1.
    int cid = -1;
    int hid = -1;
    std::string huid;
    // The neighbours in a series of tournaments; 0 when there is none.
    int tidPrev = 0;
    int tidNext = 0;
    float windAngle = -1;
    float windStr = -1;
    int seed = 0;
    // -1 not received yet, 0 announced, 1 running, 2 finished.
    int state = -1;
    std::string leaderUID;
    std::string leaderName;
    std::string hillSize;
    std::string hillName;
    std::string hillCreatorUID;
    std::string hillCreatorName;
    std::string creatorName;
    std::string creatorUID;
    int a_earings = 0;
    // Seconds to the next change of state; after the end, minus the seconds since the end.
    int nextAction = -1;
    bool hasTicket = false;
    int tickets = 0;
    int ticketsLeft = 0;
    // While running: 1 a competition is on, 2 a break between two, 3 closed outside the opening hours.
    int stateInternal = -1;
    int competitorsCount = 0;
    std::map<int, int> coinsRewardsonEach;   // place -> coins in every competition
    std::map<int, int> coinsRewardsonEnd;    // place -> coins of the final classification
    std::map<int, int> pointsRewardsonEach;  // place -> classification points (offline season)
    bool ratingUpdate = false;
    int attemptForAd = 0;
    int badgesMin = 0;
    int badgesMax = 0;
    int ads = 0;
    int rJoinFeeBase = 0;
    // Least competitors of a competition for 10, 50 and 100 % of its rewards.
    int rMinCompPart_10 = 0;
    int rMinCompPart_50 = 0;
    int rMinCompPart_100 = 0;
    // Least active players for 10, 50 and 100 % of the final rewards; rewards and badges need the last.
    int rMinTourPart_10 = 0;
    int rMinTourPart_50 = 0;
    int rMinTourPart_100 = 0;

    TCx() = default;
    explicit TCx(int tid) : tid(tid) {}

    // Whether a hill stored for (tid, cid, huid) still belongs to the current competition.
    bool AreTheSame(int tid, int cid, const std::string& huid) const;
    int TicketsOccupied() const { return tickets - ticketsLeft; }
    // The offline tournament's prizes: coins for hill places 1 to 30 and final places 1 to 10.
    void ConvertTournamentAwards();
    // The offline season's prizes: points and coins for hill places 1 to 30.
    void ConvertSeasonAwards();

    bool operator==(const TCx&) const = default;
};
