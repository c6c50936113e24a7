// The award resources of custom tournaments into the award store, and the data revision they
// bring up to date.
#include "online/gamedata/award_resources.h"

#include "engine/store/store.h"
#include "online/gamedata/game_data_symchronized.h"
#include "profile/inventory/awards_loader.h"
#include "server/http/reply.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace Reply = LocalServer::Reply;

using AwardResourcesTest = EngineStoreTest;

// One reply mixes both award kinds with records to pass over. CTC saves its text under the key of
// the code alone, while CTD saves a picture by code, place and id, which Load takes back in that
// order. The place "first" and the id "x" both read as 0, so that picture is found under (0, 0).
// An unknown kind such as OTHER, or another record name, does not refuse the reply.
TEST_F(AwardResourcesTest, OwnersAndPicturesAreSavedUnderTheirCode) {
    HandleAwardResources(Reply::Records(Reply::Nul, {{"R:", "CTC", "CODE1", "uid-1"},
                                                     {"R:", "CTD", "CODE1", "2", "7", "iVBORw0KGgo="},
                                                     {"R:", "CTD", "CODE2", "first", "x", "PICTURE"},
                                                     {"R:", "OTHER"},
                                                     {"TROPHY:", "passed over"}}));
    EXPECT_EQ(store->GetString(AwardsLoader::GetKey("CODE1")), "uid-1");
    EXPECT_EQ(AwardsLoader::Load("CODE1", 2, 7), "iVBORw0KGgo=");
    EXPECT_EQ(AwardsLoader::Load("CODE2", 0, 0), "PICTURE") << "a place or id that is not a number is 0";
}

// SR_ID holds the server's revision and DR_ID the one whose awards were handled; DR_ID below SR_ID
// means awards are still to be fetched. Game data moves only SR_ID here, and the award handler
// then raises DR_ID to it.
TEST_F(AwardResourcesTest, TheDownloadedRevisionFollowsTheServersAfterTheAwards) {
    GameDataSymchronized::HandleResult(Reply::Records(Reply::Nul, {{"SR_ID:", "5"}}));
    EXPECT_LT(store->GetInt("DR_ID"), store->GetInt("SR_ID")) << "the start-up fetches the awards";

    // An empty reply counts as a complete one: no award is saved, yet DR_ID still goes up to 5.
    HandleAwardResources("");
    EXPECT_EQ(store->GetInt("DR_ID"), 5);

    GameDataSymchronized::HandleResult(Reply::Records(Reply::Nul, {{"SR_ID:", "5"}}));
    EXPECT_EQ(store->GetInt("DR_ID"), store->GetInt("SR_ID")) << "nothing new to fetch";
    GameDataSymchronized::HandleResult(Reply::Records(Reply::Nul, {{"SR_ID:", "6"}}));
    EXPECT_LT(store->GetInt("DR_ID"), store->GetInt("SR_ID")) << "the revision grew";
}

// Each broken record follows a good one for CODE9. That award must be absent too, so the whole
// reply has to be checked before anything is saved.
TEST_F(AwardResourcesTest, AnAwardOfTheWrongFieldCountSavesNothingAndKeepsTheRevisionBehind) {
    store->SetInt("SR_ID", 5);
    // CTC takes exactly four fields and CTD six, so three, five, five and one are all refused.
    for (const Reply::Record& broken : std::vector<Reply::Record>{{"R:", "CTC", "CODE1"},
                                                                  {"R:", "CTC", "CODE1", "uid", "extra"},
                                                                  {"R:", "CTD", "CODE1", "2", "7"},
                                                                  {"R:"}}) {
        LogCapture log;
        HandleAwardResources(Reply::Records(Reply::Nul, {{"R:", "CTC", "CODE9", "uid-9"}, broken}));
        EXPECT_FALSE(store->HasKey(AwardsLoader::GetKey("CODE9"))) << broken.size();
        EXPECT_FALSE(store->HasKey("DR_ID"));
        // Records are counted from 0, so the broken one, second in the reply, is record 1.
        EXPECT_TRUE(log.Contains(LogLevel::WARNING, "AWARD RESOURCES REPLY REFUSED: record 1"));
    }
}

}  // namespace
