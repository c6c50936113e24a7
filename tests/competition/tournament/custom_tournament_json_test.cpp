// The stored and uploaded JSON forms of a custom tournament: every field under its name in
// declaration order, read back to the same record, missing members at their defaults, and texts
// that are not one of these forms refused whole.
#include "competition/tournament/custom_tournament_json.h"
#include "competition/tournament/unfinished_tournament_form.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Config = CustomTournamentConfig;

// Compared with ==, so a renamed, missing, extra or moved member fails. The upload holds exactly
// this list; the stored form puts "data" in front of it.
const std::vector<std::string> SettingsNames = {
    "name",        "season_id",        "startD",       "startT",       "scDur",
    "scBreak",     "playersLimit",     "orderType",    "rMinLevel",    "rMaxLevel",
    "rMinRating",  "rMaxRating",       "rJoinFee",     "trialJumps",   "attemptsFree",
    "attemptCost", "attemptPaidQuant", "attemptsPaid", "promoteValue", "dayTimeStart",
    "dayTimeEnd",  "rewardsSingle",    "rewardsFinal", "prizePool",    "CTCcode",
    "cCount",      "activePlayers",    "password"};

// The members expected inside "data". Spellings such as "a_earings" belong to the stored form:
// after a change, the value in a text saved earlier would go unread and fall back to its default.
const std::vector<std::string> DataNames = {"tid",
                                            "cid",
                                            "hid",
                                            "huid",
                                            "tidPrev",
                                            "tidNext",
                                            "windAngle",
                                            "windStr",
                                            "seed",
                                            "state",
                                            "leaderUID",
                                            "leaderName",
                                            "hillSize",
                                            "hillName",
                                            "hillCreatorUID",
                                            "hillCreatorName",
                                            "creatorName",
                                            "creatorUID",
                                            "a_earings",
                                            "nextAction",
                                            "hasTicket",
                                            "tickets",
                                            "ticketsLeft",
                                            "stateInternal",
                                            "competitorsCount",
                                            "coinsRewardsonEach",
                                            "coinsRewardsonEnd",
                                            "pointsRewardsonEach",
                                            "ratingUpdate",
                                            "attemptForAd",
                                            "badgesMin",
                                            "badgesMax",
                                            "ads",
                                            "rJoinFeeBase",
                                            "rMinCompPart_10",
                                            "rMinCompPart_50",
                                            "rMinCompPart_100",
                                            "rMinTourPart_10",
                                            "rMinTourPart_50",
                                            "rMinTourPart_100"};

// Returns the names in the order the Json value iterates them, so callers can check order as well
// as presence. That needs a Json type that keeps insertion order; sorted keys would put "CTCcode"
// ahead of "name".
std::vector<std::string> Members(const Json& json) {
    std::vector<std::string> names;
    for (const auto& [name, value] : json.items()) names.push_back(name);
    return names;
}

// Every field away from its default.
Config Filled() {
    // The argument becomes data.tid, so 17 is not assigned below. A new field needs a non-default
    // value here too, or the round trip would pass even if both writer and reader skipped it.
    Config c(17);
    TCx& d = c.data;
    // 1.28f has no exact binary form: widened to double it is about 1.27999997, which lets the
    // first test see whether the writer keeps the short form.
    d.cid = 2, d.hid = 1, d.huid = "H-1", d.tidPrev = 16, d.tidNext = 18, d.windAngle = 1.28f, d.windStr = -0.5f;
    d.seed = 99, d.state = 1, d.leaderUID = "U1", d.leaderName = "Ada", d.hillSize = "HS140", d.hillName = "Hill";
    d.hillCreatorUID = "U2", d.hillCreatorName = "Bo", d.creatorName = "Cy", d.creatorUID = "U3", d.a_earings = 5;
    d.nextAction = -30, d.hasTicket = true, d.tickets = 50, d.ticketsLeft = 20, d.stateInternal = 3;
    d.competitorsCount = 12, d.coinsRewardsonEach = {{1, 100}, {10, 5}}, d.coinsRewardsonEnd = {{1, 1000}};
    d.pointsRewardsonEach = {{2, 80}}, d.ratingUpdate = true, d.attemptForAd = 1, d.badgesMin = 1, d.badgesMax = 3;
    d.ads = 2, d.rJoinFeeBase = 10, d.rMinCompPart_10 = 3, d.rMinCompPart_50 = 5, d.rMinCompPart_100 = 8;
    d.rMinTourPart_10 = 4, d.rMinTourPart_50 = 6, d.rMinTourPart_100 = 9;
    // Quotes and letters outside ASCII test the escaping. The literal is split before "d" because
    // d is a hex digit and would otherwise be read as part of the escape \xB3.
    c.name =
        "Alps \"Cup\" \xC5\x81\xC3\xB3"
        "d\xC5\xBA",
    c.season_id = 2, c.startD = "05-06-2099", c.startT = "10:05";
    c.scDur = 30, c.scBreak = 10, c.playersLimit = 2, c.orderType = 1, c.rMinLevel = 1, c.rMaxLevel = 9;
    c.rMinRating = 100, c.rMaxRating = 1500, c.rJoinFee = 100, c.trialJumps = 3, c.attemptsFree = 1;
    c.attemptCost = 50, c.attemptPaidQuant = 2, c.attemptsPaid = 2, c.promoteValue = 200, c.dayTimeStart = "08:00";
    // Both lists have ten places. rewardsSingle leaves its last eight at zero; rewardsFinal marks
    // its first and last, so a shifted or shortened list shows up.
    c.dayTimeEnd = "20:00", c.rewardsSingle = {100, 50}, c.rewardsFinal = {1000, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    c.prizePool = 1450, c.CTCcode = "CTC9", c.cCount = 2, c.activePlayers = 7, c.password = "abc";
    return c;
}

TEST(CustomTournamentJson, TheStoredFormHoldsEveryFieldInOrderAndReadsBackTheSameRecord) {
    const Config c = Filled();
    const std::string text = WriteStoredTournamentForm(c);
    const Json json = *ParseJson(text);
    std::vector<std::string> names = {"data"};
    names.insert(names.end(), SettingsNames.begin(), SettingsNames.end());
    EXPECT_EQ(Members(json), names);
    EXPECT_EQ(Members(json["data"]), DataNames);
    EXPECT_EQ(json["data"]["coinsRewardsonEach"], Json::parse(R"({"1":100,"10":5})"));
    EXPECT_EQ(json["rewardsFinal"], Json::parse("[1000,0,0,0,0,0,0,0,0,1]"));
    // Checked on the raw text, because parsing would hide how many digits were written. With the
    // closing comma in the pattern, 1.2799999713897705 does not match.
    EXPECT_NE(text.find("\"windAngle\":1.28,"), std::string::npos) << text;
    EXPECT_EQ(ReadStoredTournamentForm(text), c);
}

TEST(CustomTournamentJson, TheUploadHoldsTheSettingsAloneAndItsReaderIgnoresAnyServerState) {
    const Config c = Filled();
    const std::string text = WriteTournamentUpload(c);
    EXPECT_EQ(Members(*ParseJson(text)), SettingsNames);
    Config settings = c;
    // The expected record keeps the settings and drops the server's state, so tid goes from 17
    // back to -1.
    settings.data = TCx();
    EXPECT_EQ(ReadTournamentUpload(text), settings);
    // The upload reader must skip "data" in a stored form, neither refusing the text nor taking
    // over the tid sent with it.
    EXPECT_EQ(ReadTournamentUpload(WriteStoredTournamentForm(c)), settings);
}

TEST(CustomTournamentJson, MissingMembersKeepTheirDefaults) {
    Config named;
    named.name = "A";
    named.data.tid = 4;
    // Defaults apply inside "data" as well: with tid alone given, cid, seed and the rest stay as
    // in a new record. The unknown member "extra" is ignored.
    EXPECT_EQ(ReadStoredTournamentForm(R"({"name":"A","data":{"tid":4},"extra":1})"), named);
    EXPECT_EQ(ReadStoredTournamentForm("{}"), Config());
    EXPECT_EQ(ReadStoredTournamentForm(""), Config()) << "nothing stored is a new form";
    EXPECT_EQ(ReadTournamentUpload(R"({"cCount":3})")->cCount, 3);
}

TEST(CustomTournamentJson, ATextThatIsNotOneOfTheFormsIsRefusedWhole) {
    // Types are strict: text is not turned into a number, nor 1 into true. 60.5 is not whole,
    // 5000000000 is above the int limit of 2147483647, and [1,2] lacks eight of the ten rewards.
    // In the reward maps the member name must be a number too, which rules out "first".
    const char* unreadable[] = {
        "not json",
        "[1]",
        R"({"scDur":"60"})",
        R"({"scDur":60.5})",
        R"({"scDur":5000000000})",
        R"({"name":7})",
        R"({"rewardsSingle":[1,2]})",
        R"({"rewardsFinal":[1,2,3,4,5,6,7,8,9,"10"]})",
        R"({"data":[]})",
        R"({"data":{"hasTicket":1}})",
        R"({"data":{"windAngle":"1"}})",
        R"({"data":{"coinsRewardsonEach":{"first":1}}})",
        R"({"data":{"coinsRewardsonEnd":{"1":"x"}}})",
    };
    for (const char* text : unreadable) EXPECT_FALSE(ReadStoredTournamentForm(text)) << text;
    // The two readers differ here: the stored form takes an empty text as a new form, the upload
    // does not.
    EXPECT_FALSE(ReadTournamentUpload(""));
    EXPECT_FALSE(ReadTournamentUpload(R"({"scDur":"60"})"));
}

TEST(CustomTournamentJson, TheServerStateReadsAloneToo) {
    const Config c = Filled();
    EXPECT_EQ(TCxFromJson(TCxToJson(c.data)), c.data);
    // A value that is not an object gives an empty result instead of a default state, so a caller
    // can tell the two apart.
    EXPECT_FALSE(TCxFromJson(Json(3)));
}

class UnfinishedForm : public StoreTest {};

TEST_F(UnfinishedForm, IsKeptUnderItsKeyAndAnUnreadableOneIsLeftAlone) {
    EXPECT_EQ(UnfinishedTournamentForm::Load(), Config()) << "nothing stored yet";
    const Config c = Filled();
    UnfinishedTournamentForm::Save(c);
    // Reads the store directly to pin both key and format; changing the key would leave forms
    // saved earlier unfound.
    EXPECT_EQ(store->GetString("CUSTOMTOURNAMENTSTRSAVED_V1"), WriteStoredTournamentForm(c));
    EXPECT_EQ(UnfinishedTournamentForm::Load(), c);

    // Load must return an empty result here, not the default record it gives when nothing is
    // stored, and must not write to the store.
    store->SetString("CUSTOMTOURNAMENTSTRSAVED_V1", "{broken");
    EXPECT_FALSE(UnfinishedTournamentForm::Load());
    EXPECT_EQ(store->GetString("CUSTOMTOURNAMENTSTRSAVED_V1"), "{broken");
}

}  // namespace
