// The tournament data reply: its members and records onto a fresh tournament, the tickets and
// rewards, and the replies that give no tournament at all.
#include "online/tournaments/tc_data_reply.h"

#include "tests/online/tournaments/tournament_reply_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using Outcome = TCDataReply::Outcome;

// One reply covers both sources: the members of the JSON object and the tab-separated records that
// follow it. Some values are deliberately odd, to show which of them are tolerated.
TEST(TCDataReply, MapsTheMembersAndRecordsOntoAFreshTournament) {
    Json json = RunningTournamentJson();
    // A number sent as text reads like the number, so the tid becomes 42.
    json["tid"] = "42";
    // The flag is true for a number other than 0, not just for 1.
    json["ratingUpdate"] = 2;
    json["password"] = "***";
    // The second "HILL_UID" record has no value and must not wipe the "h-9" read before it.
    // "HILL_INFO:" gives the hill's name in its first value and the creator's uid in its fourth.
    const TCDataReply read = ReadTCDataReply(DataReply(json, {{"HILL_UID:", "h-9"},
                                                              {"CONDITIONS:", "45.5", "-1.25"},
                                                              {"NEXTACTION:", "abc"},
                                                              {"SEED:", "77"},
                                                              {"CURRENT_LEADER:", "u7", "ZOE"},
                                                              {"HILL_INFO:", "Big", "140", "MAX", "u9"},
                                                              {"HILL_HID:", "3"},
                                                              {"HILL_UID"},
                                                              {"TICKET:", "1"}}));
    ASSERT_EQ(read.outcome, Outcome::OK) << read.problem;
    const CustomTournamentConfig& t = *read.tournament;
    EXPECT_EQ(t.data.tid, 42);
    EXPECT_EQ(t.name, "Alps");
    EXPECT_EQ(t.cCount, 3);
    EXPECT_EQ(t.activePlayers, 7);
    EXPECT_EQ(t.data.ticketsLeft, 3);
    EXPECT_EQ(t.data.tickets, 10);
    EXPECT_EQ(t.data.cid, 1);
    EXPECT_EQ(t.startD, "05-03-2024");
    EXPECT_EQ(t.startT, "18:30");
    EXPECT_EQ(t.password, "***");
    EXPECT_TRUE(t.data.ratingUpdate);
    EXPECT_EQ(t.data.huid, "h-9");
    EXPECT_FLOAT_EQ(t.data.windAngle, 45.5f);
    EXPECT_FLOAT_EQ(t.data.windStr, -1.25f);
    // "abc" does not read as a number and becomes 0 while the tournament is still accepted. A bad
    // "SEED:" record, by contrast, rejects the whole reply.
    EXPECT_EQ(t.data.nextAction, 0);
    EXPECT_EQ(t.data.seed, 77);
    EXPECT_EQ(t.data.leaderName, "ZOE");
    EXPECT_EQ(t.data.hillName, "Big");
    EXPECT_EQ(t.data.hillCreatorUID, "u9");
    EXPECT_EQ(t.data.hid, 3);
    // What neither sets keeps the constructors' defaults; an absent text member gives no text.
    EXPECT_EQ(t.playersLimit, CustomTournamentConfig().playersLimit);
    EXPECT_EQ(t.dayTimeStart, "");
    // The reader reports the ticket beside the tournament and leaves the tournament's own flag
    // unset; HandleResponseGetTCData carries it over.
    EXPECT_FALSE(t.data.hasTicket);
    EXPECT_TRUE(read.hasTicket);
}

// Whole tournaments are compared, so a difference in a field other than the two changed here would
// show as well.
TEST(TCDataReply, ANumberAndItsTextGiveTheSameTournament) {
    Json asText = RunningTournamentJson();
    asText["tid"] = "42";
    asText["tickets"] = "10";
    EXPECT_EQ(*ReadTCDataReply(DataReply(asText)).tournament,
              *ReadTCDataReply(DataReply(RunningTournamentJson())).tournament);
}

TEST(TCDataReply, ALenientMemberThatDoesNotReadIsZero) {
    // A text, a fraction and a null all count as unreadable. 1.5 becomes 0 rather than 1, and the
    // same 1.5 in "ticketsFree" rejects the tournament.
    for (const Json& value : {Json("x"), Json(1.5), Json(nullptr)}) {
        Json json = RunningTournamentJson();
        json["attemptsFree"] = value;
        json["ratingUpdate"] = value;
        const TCDataReply read = ReadTCDataReply(DataReply(json));
        ASSERT_EQ(read.outcome, Outcome::OK) << value;
        EXPECT_EQ(read.tournament->attemptsFree, 0) << value;
        EXPECT_FALSE(read.tournament->data.ratingUpdate) << value;
    }
}

// The date is turned round from year-month-day to day-month-year, and the clock loses its seconds:
// "2024-03-05 18:30:00" gives "05-03-2024" and "18:30". A date that does not exist, such as 29
// February 2023, or one in another format becomes "01-01-0001", while the clock is still read from
// its place in the text.
TEST(TCDataReply, TheStartDateReadsItsDateAndClock) {
    const struct {
        const char* text;
        const char* date;
        const char* clock;
    } cases[] = {
        {"2024-03-05 18:30:00", "05-03-2024", "18:30"}, {"2024-02-29 00:05:59", "29-02-2024", "00:05"},
        {"2023-02-29 10:00:00", "01-01-0001", "10:00"}, {"2024-13-05 10:00:00", "01-01-0001", "10:00"},
        {"05.03.2024 10:00:00", "01-01-0001", "10:00"},
    };
    for (const auto& c : cases) {
        Json json = RunningTournamentJson();
        json["startDate"] = c.text;
        const TCDataReply read = ReadTCDataReply(DataReply(json));
        // A bad date alone does not reject the tournament; a missing or too short start date does.
        ASSERT_EQ(read.outcome, Outcome::OK) << c.text;
        EXPECT_EQ(read.tournament->startD, c.date) << c.text;
        EXPECT_EQ(read.tournament->startT, c.clock) << c.text;
    }
}

// Neither the first nor the last record decides: "0" then "3" is a ticket, and so is "3" then "0".
// Negative and unreadable counts are not.
TEST(TCDataReply, ATicketCountAboveZeroInAnyRecordIsATicket) {
    const struct {
        std::vector<const char*> counts;
        bool hasTicket;
    } cases[] = {
        {{"0", "3"}, true}, {{"3", "0"}, true}, {{"0"}, false}, {{"abc"}, false}, {{}, false}, {{"-2", "x"}, false},
    };
    for (const auto& c : cases) {
        std::string reply = DataReply(RunningTournamentJson());
        // The NUL is added as a char, so it really lands in the reply as the separator before the
        // next record; the string literal "\0" would append nothing.
        for (const char* count : c.counts) reply += '\0' + ReplyOf({{"TICKET:", count}});
        EXPECT_EQ(ReadTCDataReply(reply).hasTicket, c.hasTicket) << c.counts.size();
    }
}

// The record holds a key, an amount and two flags, here 500 coins under key 1. The "each" flag
// goes first: with both flags set the reward lands only in the list for each, and with neither it
// is dropped. An unreadable flag counts as not set.
TEST(TCDataReply, ACoinRewardGoesToTheListItsFlagsName) {
    const struct {
        const char* each;
        const char* end;
        std::map<int, int> onEach;
        std::map<int, int> onEnd;
    } cases[] = {
        {"1", "1", {{1, 500}}, {}},
        {"0", "1", {}, {{1, 500}}},
        {"0", "0", {}, {}},
        {"x", "1", {}, {{1, 500}}},
    };
    for (const auto& c : cases) {
        const TCDataReply read =
            ReadTCDataReply(DataReply(RunningTournamentJson(), {{"T_COINREWARD:", "1", "500", c.each, c.end}}));
        EXPECT_EQ(read.tournament->data.coinsRewardsonEach, c.onEach) << c.each << c.end;
        EXPECT_EQ(read.tournament->data.coinsRewardsonEnd, c.onEnd) << c.each << c.end;
    }
}

// These members are required: when one is missing or does not read, there is no tournament, and
// the ticket in the same reply is not reported either. "2024-03-05 18:3" has 15 characters, one
// fewer than a date with hours and minutes needs.
TEST(TCDataReply, WhatTheTournamentCannotDoWithoutGivesNoTournament) {
    const std::function<void(Json&)> strict[] = {
        [](Json& j) { j.erase("season_id"); },
        [](Json& j) { j["competitionsCount"] = "three"; },
        [](Json& j) { j.erase("activePlayers"); },
        [](Json& j) { j["ticketsFree"] = 1.5; },
        [](Json& j) { j.erase("tickets"); },
        [](Json& j) { j.erase("startDate"); },
        [](Json& j) { j["startDate"] = "2024-03-05 18:3"; },
    };
    for (size_t i = 0; i < std::size(strict); ++i) {
        Json json = RunningTournamentJson();
        // Each change is made to a fresh copy, so one defect alone has to cause the rejection.
        strict[i](json);
        const TCDataReply read = ReadTCDataReply(DataReply(json, {{"TICKET:", "1"}}));
        EXPECT_EQ(read.outcome, Outcome::INCOMPLETE) << i;
        EXPECT_FALSE(read.tournament) << i;
        EXPECT_FALSE(read.hasTicket) << i;
    }
    // A record that is present must read whole: an empty hill number is not taken as 0, and in
    // "CONDITIONS:" the bad second number is enough although the first one reads.
    const ReplyRecord records[] = {{"SEED:", "x"}, {"HILL_HID:", ""}, {"CONDITIONS:", "1", "strong"}};
    for (const ReplyRecord& record : records) {
        const std::string reply = DataReply(RunningTournamentJson()) + '\0' + ReplyOf({record});
        EXPECT_EQ(ReadTCDataReply(reply).outcome, Outcome::INCOMPLETE) << record[0];
    }
}

// NO_DATA means that no field with the key was found; NOT_JSON means that it was found but did not
// hold a JSON object. "[1, 2]" is valid JSON and still counts as NOT_JSON, because it is an array.
TEST(TCDataReply, WithoutATournamentObjectThereIsNoData) {
    const struct {
        std::string reply;
        Outcome outcome;
    } cases[] = {
        {"", Outcome::NO_DATA},
        {ReplyOf({{"HILL_UID:", "h"}}), Outcome::NO_DATA},
        {ReplyOf({{"TCJSON:", "{\"tid\": "}}), Outcome::NOT_JSON},
        {ReplyOf({{"TCJSON:", "[1, 2]"}}), Outcome::NOT_JSON},
        // The key is found inside a longer field 0, and the line breaks of the page are undone.
        {"<br />" + DataReply(RunningTournamentJson()), Outcome::OK},
        {ReplyOf({{"XTCJSON:", WriteJson(RunningTournamentJson())}}), Outcome::OK},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadTCDataReply(c.reply).outcome, c.outcome) << c.reply;
}

}  // namespace
