// The asset store's requests against the local test server: what each sends, with the ids from
// the server escaped; that a players list uploaded from the store is the list the game keeps and
// a refusal shows as an error, never as success; that a downloaded list goes through the list
// reader, so that a broken or refused one stores nothing; that the pages fill the store's two
// sections, leaving out the rows it cannot show, the tournaments' pages with their tiles, paged and
// filtered; and that a tournament's download joins it, paid, or shows the server's reason.
#include "online/sync/synchronization.h"

#include "app/scenes/scene_builders.h"
#include "competition/lists/competitor_lists.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/platform/screen.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/helper_functions.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/settings/global_variables.h"
#include "online/assets/asset_queries.h"
#include "online/assets/asset_replies.h"
#include "online/assets/asset_store_manager.h"
#include "online/assets/asset_store_screen.h"
#include "online/assets/asset_upload_manager.h"
#include "online/assets/assets_online_view_manager.h"
#include "server/scripts/asset_scripts.h"
#include "server/scripts/script_table.h"
#include "server/scripts/tournament_list_script.h"
#include "tests/engine/net/pump_frames.h"
#include "tests/support/dialog_requests_fixture.h"
#include "tests/support/local_server.h"
#include "tests/support/online_service_objects.h"
#include "tests/support/store_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace Scripts = LocalServer::Scripts;

// The list's name holds '<', '&' and '>' and the jumpers' names hold apostrophes, so a fault in
// escaping shows when the names are compared. The index i becomes each jumper's stab value, which
// tells the profiles apart after a round trip. With 0 profiles the list has a name and nothing
// else.
SkiJumpersList TeamOf(int profiles) {
    SkiJumpersList list;
    list.name = "Team <A&B>";
    for (int i = 0; i < profiles; ++i) {
        SkiJumperProfile profile(0, i, false);
        profile.playerProps = PlayerSkillsProperties(1, 2, 3, i);
        // Gives the profile a default set of these properties, so that the value is present when
        // the list is written.
        profile.cpuProps.emplace();
        profile.MSP.name = "Jumper '" + std::to_string(i) + "'";
        list.SJP_list.push_back(profile);
    }
    return list;
}

// Adds a stored players list to the dialog fixture, because an upload names its list by id and
// takes the content from the store.
class AssetStoreRequestsTest : public DialogRequestsTest {
protected:
    // The id comes first, since both the name and the content are stored under it. The caller
    // passes it on to UploadAssetCall.
    static int StoredList(const SkiJumpersList& list) {
        const int id = CompetitorsListManager::CreateNewCLIST();
        CompetitorsListManager::SetCLISTName(id, list.name);
        // The list is stored from a copy, so the caller's team remains the untouched standard for
        // the later comparisons.
        SkiJumpersList copy = list;
        EXPECT_TRUE(copy.StoreMeAs(id));
        return id;
    }
};

TEST(AssetQueries, EscapeEveryValueAndAppendTheExtraDataAfterTheHash) {
    // A space becomes '+' and '&' becomes %26, in the filter as well as in the uid.
    EXPECT_EQ(AssetsPageQuery({2, true, 1, "a b&c"}, "u 1"), "page=2&owned=1&filter=1&customFilter=a+b%26c&uid=u+1");
    // An id such as "7&x=1" must stay one value: with '&' as %26 and '=' as %3D it cannot add a
    // parameter x to the request.
    EXPECT_EQ(AssetDownloadQuery(AssetType::PLAYERS_LIST, "7&x=1", true, "u1"),
              "asset_type=1&asset_id=7%26x%3D1&isDownload=True&uid=u1");
    // The 1.2 passed in goes out as ver, while asset_version is 0.1 whatever the caller gives
    // here. The last argument brings its own leading '&' and is appended as it is.
    const std::string upload =
        AssetUploadQuery({AssetType::PLAYERS_LIST, "My & list", "Ten strong", "u1", "A&B", "1.2", "&tid=4&hid=0"});
    // The text is compared up to the hash, whose value is not fixed here, and the end is checked
    // separately. Were the hash missing, find would give npos and the whole query would be
    // compared, which fails.
    EXPECT_EQ(upload.substr(0, upload.find("&hash=")),
              "asset_type=1&asset_name=My+%26+list&asset_desc=Ten+strong&creator_id=u1&creator_name=A%26B"
              "&asset_version=0.1&ver=1.2");
    EXPECT_TRUE(upload.ends_with("&tid=4&hid=0"));
}

// Leaving the password out and giving an empty one are different requests: the empty one still
// sends "password=", the omitted one sends no such parameter.
TEST(AssetQueries, AJoinSendsThePasswordOnlyWhenGiven) {
    EXPECT_EQ(AssetDownloadQuery(AssetType::TOURNAMENT_CUSTOM, "5", true, "u1", "a&b c"),
              "asset_type=2&asset_id=5&isDownload=True&uid=u1&password=a%26b+c");
    EXPECT_EQ(AssetDownloadQuery(AssetType::TOURNAMENT_CUSTOM, "5", true, "u1", ""),
              "asset_type=2&asset_id=5&isDownload=True&uid=u1&password=");
    EXPECT_EQ(AssetDownloadQuery(AssetType::TOURNAMENT_CUSTOM, "5", true, "u1"),
              "asset_type=2&asset_id=5&isDownload=True&uid=u1");
}

TEST(AssetReplies, ATournamentsPageIsTheSegmentLedByItsHeader) {
    using namespace std::string_literals;
    // Rows are separated by NUL characters, and the s suffix keeps them, as a plain literal would
    // end at the first. Segments are separated by two characters, a backslash and an a. In the
    // second reply the first segment has another header and is passed over, the next one gives r1,
    // and the third is not reached. A real bell character does not separate, so the fifth reply
    // has no matching header. A header alone is an empty page, which differs from no page at all.
    const struct {
        std::string reply;
        std::optional<std::vector<std::string>> rows;
    } pages[] = {
        {"CODEijugebeqi:\0r1\0r2"s, std::vector<std::string>{"r1", "r2"}},
        {"X\0r0\\aCODEijugebeqi:\0r1\\aCODEijugebeqi:\0r2"s, std::vector<std::string>{"r1"}},
        {"CODEijugebeqi:"s, std::vector<std::string>{}},
        {"CODEijugebeqi:x\0r1"s, std::nullopt},
        {"\aCODEijugebeqi:\0r1"s, std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : pages) EXPECT_EQ(ReadTournamentPage(c.reply), c.rows) << c.reply;

    // The records are separated by NULs too. Both TID records count, although a RES record with 0
    // follows them, and the error's text has its references decoded.
    const TournamentJoinReply joined = ReadTournamentJoin("TID:\t4\0TID:\t7\0ERR:\tNO &amp; X\0RES:\t0\tx"s);
    EXPECT_EQ(joined.joined, (std::vector<std::string>{"4", "7"}));
    EXPECT_EQ(joined.errors, std::vector<std::string>{"NO & X"});
    // A RES record of 1 joins nothing by itself; the ids come from TID records.
    EXPECT_TRUE(ReadTournamentJoin("RES:\t1").joined.empty());
}

TEST(AssetReplies, DecodeReferencesAndKeepOnlyRowsOfTheirKindsLength) {
    // Decoding is done once, so "&amp;lt;" ends as "&lt;" and not as "<". Decimal and hexadecimal
    // numbers are read, with x in either case, and 233 becomes the two UTF-8 bytes C3 A9. Unknown
    // names, a lone '&', code 0 and the surrogate D800 stay as written.
    const std::pair<const char*, const char*> references[] = {
        {"a &amp; b", "a & b"}, {"&lt;&gt;&quot;&apos;", "<>\"'"}, {"&#39;&#x27;&#X41;", "''A"},
        {"&#233;", "\xC3\xA9"}, {"&unknown; &", "&unknown; &"},    {"&#0; &#xD800;", "&#0; &#xD800;"},
        {"&amp;lt;", "&lt;"},
    };
    for (const auto& [text, decoded] : references) EXPECT_EQ(DecodeHtmlEntities(text), decoded) << text;

    // The second field is the type, and it decides how many fields the row must have: 8 for type
    // 1, 9 for type 3 and 10 for type 2. One field more or fewer leaves the row out, as the rows
    // with an empty label show. Type 1 shows its seventh field as "x5", type 2 its seventh and
    // eighth as "[5/9]". An unknown number is its own label, and a type that is no number reads
    // "NULL".
    const struct {
        const char* row;
        std::optional<std::string> label;
        std::string downloads;
    } rows[] = {
        {"1\t1\tN\tD\tA\t-\t5\t3", "PLAYERS LIST", "x5"}, {"1\t1\tN\tD\tA\t-\t5\t3\t-", std::nullopt, ""},
        {"1\t2\tN\tD\tA\t-\t5\t9\t-", std::nullopt, ""},  {"1\t2\tN\tD\tA\t-\t5\t9\t-\t250", "TOURNAMENT", "[5/9]"},
        {"1\t4\tN\tD\tA\t-\t5\t3", "HILL/COMPLEX", ""},   {"1\t7\tN\tD\tA\t-\t5\t3", "7", ""},
        {"1\t3\tN\tD\tA\t-\t5\t3\t-", "TC_HILL", ""},     {"1\tx\tN\tD\tA\t-\t5\t3", "NULL", ""},
        {"1\t1\tN\tD\tA\t-\t5", std::nullopt, ""},
    };
    for (const auto& c : rows) {
        const std::optional<AssetListRow> read = ReadAssetListRow(c.row);
        // Stops at a mismatch, because the lines below read the row's fields and the expected
        // label, which must both be present.
        ASSERT_EQ(read.has_value(), c.label.has_value()) << c.row;
        if (!read) continue;
        EXPECT_EQ(read->typeLabel, *c.label) << c.row;
        EXPECT_EQ(read->downloads, c.downloads) << c.row;
    }
    // The tenth field is a tournament's cost, and text that is no number counts as 0.
    EXPECT_EQ(ReadAssetListRow("9\t2\tN\tD\tA\t-\t5\t9\t-\tfree")->cost, 0);
}

TEST_F(AssetStoreRequestsTest, AnUploadedListIsTheListTheServerKeepsAndARefusalShowsAsAnError) {
    const SkiJumpersList team = TeamOf(3);
    const int id = StoredList(team);
    AssetUploadManager::SaveIF("For the cup");
    // One payment of the asset price, which the first upload uses up. The second upload below is
    // refused for the lack of another.
    local.server.SeedPayment(Uid, LocalServer::AssetPrice);
    synchronization->UploadAssetCall(AssetType::PLAYERS_LIST, id);
    Settle();
    EXPECT_EQ(Dialog(), "ASSET UPLOADED!");
    const std::vector<LocalServer::AssetRow> assets = local.server.ReadAssets();
    ASSERT_EQ(assets.size(), 1u);
    EXPECT_EQ(assets[0].name, team.name);
    // The description is the text that SaveIF kept before the upload, as UploadAssetCall is given
    // only the type and the id.
    EXPECT_EQ(assets[0].descr, "For the cup");
    EXPECT_EQ(assets[0].authorName, "ANN & CO");
    // The stored text is read back with the game's own list reader, so the comparison covers both
    // the writing and the transport.
    const std::optional<SkiJumpersList> kept = SkiJumpersList::FromJsonText(assets[0].data);
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->SJP_list.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(kept->SJP_list[i].MSP.name, team.SJP_list[i].MSP.name) << i;
        EXPECT_EQ(kept->SJP_list[i].playerProps->stab, static_cast<int>(i)) << i;
    }
    EXPECT_EQ(ProfileLoaded::SJP_default.MSP.name, "ANN & CO") << "the player's own profile stays";
    EXPECT_EQ(LastRequest(Scripts::ViewAssets).query.find("page=0"), 0u) << "both sections refreshed";

    // The same list once more with no new payment. Exactly one dialog is expected, so a success
    // message beside the error would fail as well.
    synchronization->UploadAssetCall(AssetType::PLAYERS_LIST, id);
    Settle();
    EXPECT_EQ(shown, std::vector<std::string>{"ERROR: no-payment"});
    EXPECT_EQ(local.server.ReadAssets().size(), 1u);
}

TEST_F(AssetStoreRequestsTest, ADownloadedListIsStoredOnlyWhenItReads) {
    const SkiJumpersList team = TeamOf(2);
    // Three assets that differ in one way each: a list that reads, JSON cut off after its first
    // key, and well-formed JSON of a list without profiles.
    const int64_t good =
        local.server.SeedAsset({.type = 1, .name = team.name, .authorUid = "u2", .data = team.ToJsonText()});
    const int64_t broken = local.server.SeedAsset({.type = 1, .name = "B", .authorUid = "u2", .data = "{\"name\":"});
    const int64_t empty =
        local.server.SeedAsset({.type = 1, .name = "E", .authorUid = "u2", .data = TeamOf(0).ToJsonText()});
    // The count is also the index the next stored list will get, because lists are numbered from
    // 0. It serves as both below.
    const int before = CompetitorsListManager::GetCLISTNumber();
    const struct {
        const char* name;
        int64_t id;
        const char* dialog;
    } refused[] = {
        {"unpaid", good, "ERROR: no-payment"},
        {"not a list", broken, "ERROR [X6]"},
        {"no profiles", empty, "ERROR [X6]"},
    };
    for (const auto& c : refused) {
        // The two bad assets are paid for, so their refusal must come from the list reader. The
        // good one is left unpaid, so nothing but the payment can stop it.
        if (c.id != good) local.server.SeedPayment(Uid, LocalServer::AssetPrice);
        synchronization->LoadOnlineAsset(AssetType::PLAYERS_LIST, std::to_string(c.id), true, "");
        Settle();
        EXPECT_EQ(shown, std::vector<std::string>{c.dialog}) << c.name;
        // A refused download must leave no half-made list behind, so the count is checked after
        // each one.
        EXPECT_EQ(CompetitorsListManager::GetCLISTNumber(), before) << c.name;
    }
    local.server.SeedPayment(Uid, LocalServer::AssetPrice);
    synchronization->LoadOnlineAsset(AssetType::PLAYERS_LIST, std::to_string(good), true, "");
    Settle();
    EXPECT_EQ(Dialog(), "ASSET DOWNLOADED!");
    ASSERT_EQ(CompetitorsListManager::GetCLISTNumber(), before + 1);
    EXPECT_EQ(CompetitorsListManager::GetCLISTName(before), team.name);
    // The expected team goes through the same JSON text as the server's copy, so whatever the
    // conversion does to a name is on both sides.
    SkiJumpersList expected = *SkiJumpersList::FromJsonText(team.ToJsonText());
    SkiJumpersList stored;
    stored.LoadList(before);
    ASSERT_EQ(stored.SJP_list.size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(stored.SJP_list[i].MSP.name, expected.SJP_list[i].MSP.name) << i;
    EXPECT_EQ(LastRequest(Scripts::GetAsset).query,
              "asset_type=1&asset_id=" + std::to_string(good) + "&isDownload=True&uid=" + Uid);

    GlobalVariables::SetOffline(true);
    // Counted before the two calls, since the log already holds the requests made above. The
    // frames that follow give a request the chance to leave.
    const size_t requests = local.server.RequestLog().size();
    synchronization->LoadOnlineAsset(AssetType::PLAYERS_LIST, std::to_string(good), true, "");
    synchronization->GetOnlineAssetsAllSectionsFunction();
    engine->RunFrames(3);
    EXPECT_EQ(local.server.RequestLog().size(), requests) << "offline sends nothing";
}

TEST_F(AssetStoreRequestsTest, ThePagesFillTheStoresTwoSections) {
    local.server.SeedAsset({.type = 1, .name = "Mine", .authorUid = Uid, .authorName = "Me", .data = "{}"});
    local.server.SeedAsset({.type = 1, .name = "Theirs", .authorUid = "u2", .authorName = "U2", .data = "{}"});
    // A bare canvas with the manager and two section views is enough here, as the rows are read
    // from the manager and no tile is looked at.
    GameObject* canvas = GameObject::Create(AssetStoreManager::CanvasName);
    AssetStoreManager* store = canvas->AddComponent<AssetStoreManager>();
    for (int section : {0, 1})
        GameObject::Create("Section", canvas)->AddComponent<AssetsOnlineViewManager>()->sectionNr = section;
    synchronization->GetOnlineAssetsAllSectionsFunction();
    Settle();
    // Section 0 holds the player's own assets and section 1 holds everybody's, so "Mine" is in
    // both and "Theirs" in the second alone.
    ASSERT_EQ(store->Rows(0).size(), 1u);
    EXPECT_EQ(store->Rows(0)[0].name, "Mine");
    EXPECT_EQ(store->Rows(0)[0].typeLabel, "PLAYERS LIST");
    ASSERT_EQ(store->Rows(1).size(), 2u);
    EXPECT_EQ(store->Rows(1)[0].author, "U2") << "newest first";
    // With section 1 current, the single-section request asks with owned=0.
    store->ChangeSection(1);
    synchronization->GetOnlineAssetsFunction();
    Settle();
    EXPECT_EQ(LastRequest(Scripts::ViewAssets).query, std::string("page=0&owned=0&filter=1&customFilter=&uid=") + Uid);
    // Populate is called directly with a row of 7 fields and one of 8. The result is one row and
    // not three, so a new page replaces the old rows.
    store->Populate(std::optional(std::vector<std::string>{"1\t1\tN\tD\tA\t-\t5", "2\t1\tN\tD\tA\t-\t5\t3"}), 1);
    ASSERT_EQ(store->Rows(1).size(), 1u) << "a short row is left out, the rest shown";
    // No page, as after a reply that could not be read, empties the section and does not leave the
    // previous rows standing.
    store->Populate(std::nullopt, 1);
    EXPECT_TRUE(store->Rows(1).empty());
}

// Runs the store in its tournaments view and adds helpers that find tiles and labels on the built
// screen.
class TournamentStoreTest : public AssetStoreRequestsTest {
protected:
    void SetUp() override {
        AssetStoreRequestsTest::SetUp();
        // The view type is static and outlives the test, so TearDown sets it back to assets;
        // otherwise the next test would open the store on tournaments.
        AssetsOnlineViewManager::OpenNext(AssetViewType::TOURNAMENTS);
    }
    void TearDown() override {
        AssetsOnlineViewManager::OpenNext(AssetViewType::ASSETS);
        AssetStoreRequestsTest::TearDown();
    }
    // A tournament with 20 places that starts an hour after the server's clock, so it is still
    // ahead when the pages are read. The creator's name follows from the uid: ANN for the player,
    // BO for others.
    int64_t SeedTournament(const std::string& name, const std::string& creator, int64_t fee) {
        return local.server.SeedTournament({.creatorUid = creator,
                                            .creatorName = creator == Uid ? "ANN" : "BO",
                                            .name = name,
                                            .startUtc = local.server.Clock().Now() + 3600,
                                            .scDur = 60,
                                            .cCount = 1,
                                            .tickets = 20,
                                            .joinFee = fee});
    }
    // A missing row, label or text component gives "", so the comparison fails with a message and
    // no null pointer is followed.
    static std::string TextAt(GameObject* row, const char* path) {
        GameObject* label = row ? row->FindChild(path) : nullptr;
        Text* text = label ? label->GetComponent<Text>() : nullptr;
        return text ? text->GetText() : "";
    }
    // Tiles are found by the tournament's id in their name. The screen must have been built,
    // because the canvas and its sections are used without a check.
    static GameObject* Tile(int section, int64_t tid) {
        GameObject* sections = GameObject::Find(AssetStoreManager::CanvasName)->FindChild("Sections");
        GameObject* list = sections->FindChild(std::to_string(section));
        return HelperFunctions::getChildGameObject(*list, "Asset " + std::to_string(tid));
    }
    // Gives the view that pages and filters the section, or null when no view has that number.
    static AssetsOnlineViewManager* View(int section) {
        for (AssetsOnlineViewManager* view : AssetsOnlineViewManager::All())
            if (view->sectionNr == section) return view;
        return nullptr;
    }
};

TEST_F(TournamentStoreTest, ThePagesShowTheTournamentsTilesPagedAndFiltered) {
    const int64_t theirs = SeedTournament("Winter Cup", "u2", 100);
    const int64_t mine = SeedTournament("Own Games", Uid, 0);
    // Puts the player's own tournament in the joined list before the tiles are made. Its tile then
    // offers OPEN, while the one not joined offers VIEW.
    AssetStoreManager::SetJT({std::to_string(mine)});
    AssetStoreScreen::Build();
    synchronization->GetOnlineAssetsAllSectionsFunction();
    Settle();
    std::vector<std::string> queries;
    for (const LocalServer::RequestLogRow& row : local.server.RequestLog())
        if (row.script == Scripts::TcViewAll) queries.push_back(row.query);
    // The replies may be in either order, so the queries are sorted; owned=0 then comes before
    // owned=1.
    std::sort(queries.begin(), queries.end());
    EXPECT_EQ(queries, (std::vector<std::string>{std::string("page=0&owned=0&filter=1&customFilter=&uid=") + Uid,
                                                 std::string("page=0&owned=1&filter=1&customFilter=&uid=") + Uid}))
        << "the two sections, whichever came first";
    AssetStoreManager* store = AssetStoreManager::Find();
    ASSERT_EQ(store->Rows(0).size(), 1u);
    EXPECT_EQ(store->Rows(0)[0].name, "Own Games");
    ASSERT_EQ(store->Rows(1).size(), 2u);
    // A tournament without a fee still has its cost text, "<sprite=0> 0", but the label is scaled
    // to 0 and so cannot be seen. With a fee of 100 the scale is 1.
    const struct {
        int64_t tid;
        const char* button;
        std::string cost;
        float costScale;
    } tiles[] = {
        {theirs, "VIEW", "<sprite=0> 100", 1},
        {mine, "OPEN", "<sprite=0> 0", 0},
    };
    for (const auto& c : tiles) {
        GameObject* tile = Tile(1, c.tid);
        // Stops here when the tile is missing, since the scale below is read straight from its
        // child.
        ASSERT_TRUE(tile) << c.tid;
        EXPECT_TRUE(tile->FindChild(c.button)) << c.tid;
        EXPECT_EQ(TextAt(tile, "Details/Type"), "TOURNAMENT");
        EXPECT_EQ(TextAt(tile, "Details/Downloads"), "[0/20]");
        EXPECT_EQ(TextAt(tile, "Details/Cost"), c.cost) << c.tid;
        EXPECT_EQ(tile->FindChild("Details/Cost")->transform.LocalScale().x, c.costScale) << c.tid;
    }
    EXPECT_EQ(TextAt(Tile(1, theirs), "Details/Author"), "by BO");
    EXPECT_EQ(TextAt(GameObject::Find(AssetStoreManager::CanvasName)->FindChild("Sections/1"), "Title 1"),
              "TOURN. [PAGE 1]");

    store->ChangeSection(1);
    AssetsOnlineViewManager* all = View(1);
    ASSERT_TRUE(all);
    // The steps build on each other, so their order matters: page 0 goes to 1, back to 0, and a
    // further step down stays at 0. Titles count from 1, so page=1 is "PAGE 2"; it is empty
    // because both tournaments fit on the first page. The filter ignores case: "winter c" finds
    // "Winter Cup" and leaves one row of two.
    const struct {
        const char* name;
        std::function<void()> act;
        std::string query;
        size_t rows;
        std::string title;
    } steps[] = {
        {"page up", [all] { all->SwitchPage(true); }, "page=1&owned=0&filter=1&customFilter=", 0, "TOURN. [PAGE 2]"},
        {"page down", [all] { all->SwitchPage(false); }, "page=0&owned=0&filter=1&customFilter=", 2, "TOURN. [PAGE 1]"},
        {"below the first", [all] { all->SwitchPage(false); }, "page=0&owned=0&filter=1&customFilter=", 2,
         "TOURN. [PAGE 1]"},
        {"filter", [all] { all->SetFilterCustom("winter c"); }, "page=0&owned=0&filter=1&customFilter=winter c", 1,
         "TOURN. [PAGE 1]"},
    };
    for (const auto& c : steps) {
        c.act();
        Settle();
        // The log shows values unescaped, so the filter's space appears as a space here.
        EXPECT_EQ(LastRequest(Scripts::TcViewAll).query, c.query + "&uid=" + Uid) << c.name;
        EXPECT_EQ(store->Rows(1).size(), c.rows) << c.name;
        EXPECT_EQ(TextAt(GameObject::Find(AssetStoreManager::CanvasName)->FindChild("Sections/1"), "Title 1"), c.title)
            << c.name;
    }
    EXPECT_EQ(Store::Current().GetString("TYPE1CustomFilter"), "winter c");
    // More turns than there are pages: the page stops at LastPage, and the saved number stops with
    // it.
    for (int i = 0; i < 120; ++i) all->SwitchPage(true);
    EXPECT_EQ(all->GetOnlineAssetsPage(), AssetsOnlineViewManager::LastPage);
    EXPECT_EQ(Store::Current().GetInt("TYPE1IteratorType"), AssetsOnlineViewManager::LastPage);
}

TEST_F(TournamentStoreTest, ADownloadJoinsWithItsFeePaidOrShowsTheServersReason) {
    const int64_t cup = SeedTournament("Winter Cup", "u2", 100);
    const int64_t other = SeedTournament("Spring Cup", "u2", 50);
    const std::string cupId = std::to_string(cup);
    // The payment equals the cup's fee of 100, and the same amount must appear in the player's row
    // on the server.
    local.server.SeedPayment(Uid, 100);
    synchronization->LoadOnlineAsset(AssetType::TOURNAMENT_CUSTOM, cupId, true, "");
    Settle();
    EXPECT_EQ(Dialog(), "ASSET DOWNLOADED!");
    EXPECT_EQ(AssetStoreManager::JT(), std::vector<std::string>{cupId});
    EXPECT_EQ(AssetStoreManager::GetJT(), std::vector<std::string>{cupId}) << "kept in the store";
    ASSERT_EQ(local.server.ReadTournamentPlayers(cup).size(), 1u);
    EXPECT_EQ(local.server.ReadTournamentPlayers(cup)[0].fee, 100);

    // No payment is added for these three, so each must be refused for its own reason. Joining the
    // cup again is answered with the earlier joining and not with the missing fee.
    const struct {
        const char* name;
        int64_t tid;
        const char* dialog;
    } refused[] = {
        {"joined already", cup, "ERROR: YOU HAVE JOINED ALREADY"},
        {"unpaid", other, "ERROR: NO PAYMENT FOR THE JOIN FEE"},
        {"no such", 999, "ERROR: NO SUCH TOURNAMENT"},
    };
    for (const auto& c : refused) {
        synchronization->LoadOnlineAsset(AssetType::TOURNAMENT_CUSTOM, std::to_string(c.tid), true, "");
        Settle();
        EXPECT_EQ(shown, std::vector<std::string>{c.dialog}) << c.name;
        // The joined list still holds the cup alone, so neither a refusal nor a repeated join adds
        // an id.
        EXPECT_EQ(AssetStoreManager::JT(), std::vector<std::string>{cupId}) << c.name;
    }
    // The unpaid join left no player's row on the server either.
    EXPECT_TRUE(local.server.ReadTournamentPlayers(other).empty());
    EXPECT_EQ(LastRequest(Scripts::GetAsset).query, std::string("asset_type=2&asset_id=999&isDownload=True&uid=") + Uid)
        << "a compat server is sent no password";
    // The configuration is copied, changed in one field and set again, so the address of the test
    // server stays in use.
    ServerConfig strict = GlobalVariables::GetServerConfig();
    strict.strictMode = true;
    GlobalVariables::SetServerConfig(strict);
    synchronization->LoadOnlineAsset(AssetType::TOURNAMENT_CUSTOM, "999", true, "a&b");
    Settle();
    // The password is logged as "a&b" after the server has unescaped it; had the '&' gone out raw,
    // the value would have ended at "a".
    EXPECT_EQ(LastRequest(Scripts::GetAsset).query,
              std::string("asset_type=2&asset_id=999&isDownload=True&uid=") + Uid + "&password=a&b")
        << "a strict server checks the password itself";
}

}  // namespace
