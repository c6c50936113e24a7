// The tournament hill reply: only a hill file named as the current competition's is handed on.
#include "online/tournaments/tc_hill_reply.h"

#include "tests/online/tournaments/tournament_reply_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both tests walk their replies against tournament 42, competition 1 and hill h-9, so a file
// counts only after T_ID, HILL_ID and HILL_UID records with those values.
TCx Current() {
    TCx current(42);
    current.cid = 1;
    current.huid = "h-9";
    return current;
}

TEST(TCHillReply, OnlyTheCurrentCompetitionsHillIsTaken) {
    const ReplyRecord tid{"T_ID:", "42"}, cid{"HILL_ID:", "1"}, uid{"HILL_UID:", "h-9"}, data{"HILL_DATA:", "FILE"};
    const struct {
        const char* name;
        std::string reply;
        bool stored;
    } cases[] = {
        {"in order", ReplyOf({tid, cid, uid, data}), true},
        {"ids in any order before the file", ReplyOf({uid, tid, cid, data}), true},
        {"file before the tournament id", ReplyOf({data, tid, cid, uid}), false},
        {"another competition", ReplyOf({tid, {"HILL_ID:", "2"}, uid, data}), false},
        {"another hill", ReplyOf({tid, cid, {"HILL_UID:", "h-8"}, data}), false},
        {"a tournament id that is no number", ReplyOf({{"T_ID:", "x"}, cid, uid, data}), false},
        {"no file", ReplyOf({tid, cid, uid}), false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> taken;
        // The callback accepts whatever it is offered, so a false result here means that no file
        // was handed on, not that storing one failed.
        const bool stored = WalkTCHillReply(c.reply, Current(), [&](std::string_view hill) {
            taken.emplace_back(hill);
            return true;
        });
        EXPECT_EQ(stored, c.stored) << c.name;
        // The return value alone would not reveal a file offered by mistake, so the list must hold
        // one FILE or nothing.
        EXPECT_EQ(taken, c.stored ? std::vector<std::string>{"FILE"} : std::vector<std::string>{}) << c.name;
    }
}

TEST(TCHillReply, AHillThatWasNotStoredEndsTheWalk) {
    // All three ids match, which leaves the callback's refusal of BAD as the one reason for the
    // walk to stop before GOOD.
    const std::string reply = ReplyOf(
        {{"T_ID:", "42"}, {"HILL_ID:", "1"}, {"HILL_UID:", "h-9"}, {"HILL_DATA:", "BAD"}, {"HILL_DATA:", "GOOD"}});
    std::vector<std::string> offered;
    EXPECT_FALSE(WalkTCHillReply(reply, Current(), [&](std::string_view hill) {
        offered.emplace_back(hill);
        return hill == "GOOD";
    }));
    EXPECT_EQ(offered, std::vector<std::string>{"BAD"});
}

}  // namespace
