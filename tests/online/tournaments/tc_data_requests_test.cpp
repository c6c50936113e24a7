// The tournament data and hill replies as the client takes them: a tournament read whole becomes
// the current one, with its panels and the conditions a cup jump reads, and anything less changes
// nothing; the current competition's hill fills the cup slot once, and one that does not read is
// fetched again by the next refresh.
#include "competition/tournament/tournament_for_play.h"
#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "hill/file/hill_serialization.h"
#include "hill/store/hill_loader_xml.h"
#include "online/sync/synchronization.h"
#include "tests/hill/sample_hills.h"
#include "tests/online/tournaments/tournament_reply_text.h"
#include "tests/support/online_service_objects.h"
#include "tests/support/store_fixture.h"
#include "ui/tournament/tc_info_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using HillType = DataModel::HillType;

// Hill files are markup and travel escaped inside a reply field. The text is escaped in one pass,
// character by character, so the "&" of an inserted "&lt;" is not escaped a second time.
std::string EscapedMarkup(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// The ids match the tournament of RunningTournamentJson with the HillUid record, namely tournament
// 42, competition 1 and hill "h-9", so only the file decides whether the hill is taken.
std::string HillReply(const std::string& file) {
    return ReplyOf({{"T_ID:", "42"}, {"HILL_ID:", "1"}, {"HILL_UID:", "h-9"}, {"HILL_DATA:", file}});
}

const ReplyRecord Ticket{"TICKET:", "1"};
const ReplyRecord HillUid{"HILL_UID:", "h-9"};

// The current tournament, the panel's copy and the jump conditions are reached through static
// members, so they keep their values between replies. The tests rely on this when they compare the
// state before and after.
class TCDataRequestsTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        MakeEmptyScenesWithTheirController();
        synchronization = MakeServerCom();
        GameObject::Create("TCInfo")->AddComponent<TCInfoManager>();
        engine->RunFrame();
    }
    // These three keys record whose hill the cup slot holds. The tournament reply is compared with
    // them to decide whether a download is needed.
    void StoreSavedHill(int tid, int cid, const std::string& uid) {
        store->SetInt(Synchronization::SavedHillTidKey, tid);
        store->SetInt(Synchronization::SavedHillCidKey, cid);
        store->SetString(Synchronization::SavedHillUidKey, uid);
    }
    // Loads the hill back from the cup slot, so a test sees what was really stored and not just
    // what the handler returned.
    std::string CupVenueName() const {
        return HillLoaderXml::LoadComplex(HillLoaderXml::GetSpecialCID(HillType::KVR_CUP), HillType::KVR_CUP, true)
            .complex_name;
    }

    Synchronization* synchronization = nullptr;
};

TEST_F(TCDataRequestsTest, ATournamentReadWholeBecomesCurrentAndSaysWhetherItsHillIsStored) {
    const struct {
        const char* name;
        int savedCid;
        bool mustDownload;
    } cases[] = {{"its hill stored", 1, false}, {"another competition's hill stored", 0, true}};
    // The tournament is at competition 1. In the second case the saved tid and uid still match,
    // and the saved competition 0 alone makes the download necessary.
    for (const auto& c : cases) {
        StoreSavedHill(42, c.savedCid, "h-9");
        const auto [hasTicket, mustDownload] = synchronization->HandleResponseGetTCData(
            DataReply(RunningTournamentJson(), {Ticket, HillUid, {"SEED:", "5"}}));
        EXPECT_TRUE(hasTicket) << c.name;
        EXPECT_TRUE(TCInfoManager::t.data.hasTicket) << c.name << ": the panel offers PLAY, not JOIN";
        EXPECT_EQ(mustDownload, c.mustDownload) << c.name;
        EXPECT_EQ(Synchronization::CT.data.tid, 42) << c.name;
        // The panel's copy equals the current tournament in full, including the ticket flag that
        // was set after reading.
        EXPECT_EQ(TCInfoManager::t, Synchronization::CT) << c.name;
        const CustomTournamentConditions conditions = CurrentCustomTournament::conditions();
        EXPECT_EQ(conditions.tid, 42) << c.name;
        EXPECT_EQ(conditions.cid, 1) << c.name;
        EXPECT_EQ(conditions.seed, 5) << c.name;
        EXPECT_EQ(conditions.trialJumps, 2) << c.name;
        EXPECT_EQ(conditions.huid, "h-9") << c.name;
    }
    // The loop left the flag true, so this reply without a ticket shows that the flag is written
    // afresh for each tournament.
    synchronization->HandleResponseGetTCData(DataReply(RunningTournamentJson(), {HillUid}));
    EXPECT_FALSE(TCInfoManager::t.data.hasTicket) << "a viewer who has not joined";
}

TEST_F(TCDataRequestsTest, AReplyNotReadWholeLeavesTheTournamentAsItWas) {
    // Tournament 7 differs from the 42 in the replies, so even a partial update would be noticed.
    CustomTournamentConfig before(7);
    before.name = "Before";
    Synchronization::SetCT(before);
    // The panel keeps a copy of its own, which SetCT is not relied on to fill.
    TCInfoManager::t = before;
    Json noSeason = RunningTournamentJson();
    noSeason.erase("season_id");
    const std::string replies[] = {
        "",
        ReplyOf({Ticket}),
        DataReply(noSeason, {Ticket}),
        DataReply(RunningTournamentJson(), {Ticket, {"SEED:", "x"}}),
        DataReply(RunningTournamentJson(), {Ticket, {"HILL_HID:", "?"}}),
        DataReply(RunningTournamentJson(), {Ticket, {"CONDITIONS:", "x", "1"}}),
    };
    for (const std::string& reply : replies) {
        const auto [hasTicket, mustDownload] = synchronization->HandleResponseGetTCData(reply);
        // Five of the six replies carry a ticket, yet none is reported, because the ticket counts
        // only with a tournament that was read whole.
        EXPECT_FALSE(hasTicket) << reply;
        EXPECT_FALSE(mustDownload) << reply;
        EXPECT_EQ(Synchronization::CT, before) << reply;
        EXPECT_EQ(TCInfoManager::t, before) << reply;
        // The conditions follow the current tournament, so they too must still be those of number
        // 7.
        EXPECT_EQ(CurrentCustomTournament::conditions().tid, 7) << reply;
    }
}

TEST_F(TCDataRequestsTest, TheCurrentCompetitionsHillFillsTheCupSlotAndIsNotFetchedAgain) {
    // The tournament has to come first, since a hill reply is accepted only for the competition
    // that is current.
    synchronization->HandleResponseGetTCData(DataReply(RunningTournamentJson(), {Ticket, HillUid}));
    const std::string file = EscapedMarkup(HillSerialization::SerializeSimple(SmallVenue()));
    EXPECT_TRUE(synchronization->HandleGetHillTCResponse(HillReply(file)));
    EXPECT_EQ(CupVenueName(), "Test Venue");
    // The ids are saved together with the hill. They make the second, identical tournament reply
    // below answer that no download is needed.
    EXPECT_EQ(store->GetInt(Synchronization::SavedHillTidKey), 42);
    EXPECT_EQ(store->GetInt(Synchronization::SavedHillCidKey), 1);
    EXPECT_EQ(store->GetString(Synchronization::SavedHillUidKey), "h-9");
    EXPECT_FALSE(
        synchronization->HandleResponseGetTCData(DataReply(RunningTournamentJson(), {Ticket, HillUid})).second);
}

TEST_F(TCDataRequestsTest, AHillThatDoesNotReadIsForgottenSoTheNextRefreshFetchesItAgain) {
    // One text is too short to be a hill file; the other is longer and starts like markup but is
    // no hill.
    const std::string unreadable[] = {"short", EscapedMarkup("<Hill>not a hill file at all")};
    for (const std::string& file : unreadable) {
        // The keys are filled as if this very hill had been stored before. Otherwise the -1 below
        // would not show that the failed reply cleared them.
        StoreSavedHill(42, 1, "h-9");
        synchronization->HandleResponseGetTCData(DataReply(RunningTournamentJson(), {Ticket, HillUid}));
        EXPECT_FALSE(synchronization->HandleGetHillTCResponse(HillReply(file))) << file;
        // No competition of the tournament matches -1, so the next tournament reply asks for the
        // download again.
        EXPECT_EQ(store->GetInt(Synchronization::SavedHillTidKey), -1) << file;
        EXPECT_EQ(store->GetInt(Synchronization::SavedHillCidKey), -1) << file;
        EXPECT_TRUE(
            synchronization->HandleResponseGetTCData(DataReply(RunningTournamentJson(), {Ticket, HillUid})).second)
            << file;
    }
}

// The file itself is valid, but "HILL_ID:" names competition 2 while 1 is current, so the ids
// alone cause the refusal.
TEST_F(TCDataRequestsTest, AHillOfAnotherCompetitionStoresNothing) {
    synchronization->HandleResponseGetTCData(DataReply(RunningTournamentJson(), {Ticket, HillUid}));
    const std::string file = EscapedMarkup(HillSerialization::SerializeSimple(SmallVenue()));
    const std::string reply = ReplyOf({{"T_ID:", "42"}, {"HILL_ID:", "2"}, {"HILL_UID:", "h-9"}, {"HILL_DATA:", file}});
    EXPECT_FALSE(synchronization->HandleGetHillTCResponse(reply));
    // The key was never written, not even as -1: a hill of another competition leaves the saved
    // ids alone, unlike an unreadable file for the current one.
    EXPECT_FALSE(store->HasKey(Synchronization::SavedHillTidKey));
}

}  // namespace
