// The asset store's scripts keep a competitor list only when the game's own reader reads all of
// it, under a signed, bounded name, paid for; a download to keep is paid for and serves the list
// with its markup as entities; the pages list the player's own or everyone's, by a part of the name.
#include "server/scripts/asset_scripts.h"
#include "competition/lists/competitor_lists.h"
#include "engine/crypto/crypto.h"
#include "foundation/helpers/form_encoding.h"
#include "server/scripts/script_table.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LocalServer;

namespace {

// The complete reply to a refusal, so comparing with it also shows that no list or other line was
// sent along.
std::string Refusal(std::string_view reason) { return "RES:\t0\t" + std::string(reason); }

// The default name and the quotes in the jumpers' names put markup characters into the JSON for
// the download test to find as entities. With 0 profiles it gives a list that parses but is
// refused for being empty.
std::string ListJson(int profiles, const std::string& name = "Hill & <Co>") {
    SkiJumpersList list;
    list.name = name;
    for (int i = 0; i < profiles; ++i) {
        SkiJumperProfile profile(0, i, false);
        profile.playerProps = PlayerSkillsProperties(1, 2, 3, i);
        profile.cpuProps.emplace();
        profile.MSP.name = "Jumper \"" + std::to_string(i) + "\"";
        list.SJP_list.push_back(profile);
    }
    return list.ToJsonText();
}

// The defaults make an upload that passes every check once it is paid for, so a test sets just the
// field it wants to break. The tab in the description is there to be cleaned.
struct Upload {
    std::string name = "Winter team";
    std::string uid = "u1";
    std::string type = "1";
    std::string description = "Ten\tstrong";
    std::string data = ListJson(2);
    bool goodHash = true;
};

class AssetScriptsTest : public ServerTest {
protected:
    // Neither account has coins, so a paid upload or download can only come from a payment a test
    // has seeded.
    AssetScriptsTest() {
        server.SeedAccount({.uid = "u1", .did = "d1"}, {.coins = 0});
        server.SeedAccount({.uid = "u2", .did = "d2"}, {.coins = 0});
    }

    // The hash covers the plain name, the uid and the server's secret, and is taken before
    // escaping. The type, the description and the list itself aren't part of it. The newline in
    // the creator's name is there to be replaced by the server.
    std::string SignedQuery(const Upload& upload) const {
        const std::string secret = upload.goodHash ? server.Config().secretKey : "another secret";
        return "asset_type=" + upload.type + "&asset_name=" + FormEscape(upload.name) +
               "&asset_desc=" + FormEscape(upload.description) + "&creator_id=" + upload.uid +
               "&creator_name=" + FormEscape("Ann\nB") +
               "&asset_version=0.1&ver=1.0&hash=" + Crypto::Md5Hex(upload.name + upload.uid + secret);
    }
    // The signed description of the asset travels in the query and the list in the form body.
    std::string Send(const Upload& upload) {
        return PostForm(Scripts::AddAsset, SignedQuery(upload), "myField=myData&assetData=" + FormEscape(upload.data));
    }
    // Keeping is the paid kind of fetch; with `keep` false it is a free look.
    std::string Fetch(int64_t id, bool keep = true, const std::string& uid = "u2", const std::string& type = "1") {
        return PostForm(Scripts::GetAsset, "asset_type=" + type + "&asset_id=" + std::to_string(id) +
                                               "&isDownload=" + (keep ? "True" : "False") + "&uid=" + uid);
    }
    std::string Page(int page, bool owned, const std::string& text = "", const std::string& uid = "u1") {
        return PostForm(Scripts::ViewAssets, "page=" + std::to_string(page) + "&owned=" + (owned ? "1" : "0") +
                                                 "&filter=1&customFilter=" + FormEscape(text) + "&uid=" + uid);
    }
    // Each NUL-ended row of a page as its fields.
    static std::vector<std::vector<std::string>> Rows(const std::string& page) {
        // Cuts the page at each NUL and every row at its tabs. Empty fields are kept, so a missing
        // description still holds its place and the later columns don't shift.
        std::vector<std::vector<std::string>> rows;
        size_t at = 0;
        for (size_t end = page.find('\0'); end != std::string::npos; at = end + 1, end = page.find('\0', at)) {
            std::vector<std::string> fields;
            const std::string row = page.substr(at, end - at);
            for (size_t from = 0;;) {
                const size_t tab = row.find('\t', from);
                // In the last field there is no further tab and the length becomes huge; substr
                // then stops at the end of the row.
                fields.push_back(row.substr(from, tab - from));
                if (tab == std::string::npos) break;
                from = tab + 1;
            }
            rows.push_back(fields);
        }
        // Text left after the last NUL fails here, which also catches a refusal sent in place of a
        // page. An empty page passes and gives no rows.
        EXPECT_EQ(at, page.size()) << "every row ends with a NUL";
        return rows;
    }
    // Puts the asset straight into the store, without payment or checks, and returns its id. `at`
    // is its time in seconds, which the pages sort and date by.
    int64_t Seed(const std::string& name, int64_t at, const std::string& author = "u2") {
        return server.SeedAsset({.type = PlayersListAssetType,
                                 .name = name,
                                 .authorUid = author,
                                 .authorName = "A " + author,
                                 .data = ListJson(3, name),
                                 .at = at});
    }
};

TEST_F(AssetScriptsTest, APaidUploadIsKeptAsTheGameReadsIt) {
    server.SeedPayment("u1", AssetPrice);
    EXPECT_EQ(Send({}), "RES:\t1");
    const std::vector<AssetRow> assets = server.ReadAssets();
    ASSERT_EQ(assets.size(), 1u);
    EXPECT_EQ(assets[0].type, PlayersListAssetType);
    EXPECT_EQ(assets[0].name, "Winter team");
    EXPECT_EQ(assets[0].descr, "Ten strong") << "a control character would split the page's rows";
    EXPECT_EQ(assets[0].authorName, "Ann B");
    EXPECT_EQ(assets[0].authorUid, "u1");
    // The store keeps the list as the reader writes it back, not the bytes that were sent.
    EXPECT_EQ(assets[0].data, SkiJumpersList::FromJsonText(ListJson(2))->ToJsonText());
    // The payment is marked as used, so it can't pay for a second upload.
    EXPECT_FALSE(server.ReadPayments("u1")[0].consumedBy.empty());
}

// A single payment stays open through all the refusals, and the accepted upload at the end spends
// it. Only "u1" has paid, so the first case also shows that one player's payment doesn't serve
// another.
TEST_F(AssetScriptsTest, UploadsThatFailACheckAreRefusedAndUseNoPayment) {
    const std::string oneBadProfile = R"({"name":"X","SJP_list":[7]})";
    // Three skills, where a profile from ListJson has four.
    const std::string partSkills = R"({"name":"X","SJP_list":[{"playerProps":{"skis":1,"suit":1,"equi":1}}]})";
    const struct {
        const char* name;
        Upload upload;
        const char* reason;
    } cases[] = {
        {"no payment", {.uid = "u2"}, "no-payment"},
        {"bad hash", {.goodHash = false}, "bad-hash"},
        {"unregistered", {.uid = "u9"}, "no-account"},
        {"a listed hill", {.type = "4"}, "bad-type"},
        {"empty name", {.name = ""}, "bad-name"},
        {"a name too long", {.name = std::string(AssetNameMaxLength + 1, 'a')}, "bad-name"},
        {"a description too long", {.description = std::string(AssetDescriptionMaxLength + 1, 'a')}, "bad-description"},
        {"not JSON", {.data = "{\"name\":"}, "not-a-players-list"},
        {"no data", {.data = ""}, "not-a-players-list"},
        {"no profiles", {.data = ListJson(0)}, "not-a-players-list"},
        {"a profile that does not read", {.data = oneBadProfile}, "not-a-players-list"},
        {"a profile without all its skills", {.data = partSkills}, "not-a-players-list"},
        {"too many profiles",
         {.data = ListJson(static_cast<int>(SkiJumpersList::MaximumProfiles) + 1)},
         "not-a-players-list"},
    };
    server.SeedPayment("u1", AssetPrice);
    for (const auto& c : cases) {
        EXPECT_EQ(Send(c.upload), Refusal(c.reason)) << c.name;
        EXPECT_TRUE(server.ReadAssets().empty()) << c.name;
    }
    // Spaces after the list keep it JSON; "+" is a space in the form and keeps the body small.
    const std::string overTheCap = "myField=myData&assetData=" + FormEscape(ListJson(1)) +
                                   std::string(AssetDataMaxBytes + 1 - ListJson(1).size(), '+');
    // After decoding, the list and its padding are exactly one byte over AssetDataMaxBytes. The
    // query is valid and the payment still open, so the size alone is refused.
    EXPECT_EQ(PostForm(Scripts::AddAsset, SignedQuery({}), overTheCap), Refusal("not-a-players-list"));
    EXPECT_TRUE(server.ReadPayments("u1")[0].consumedBy.empty());
    // The boundary of the name check: this length passes, and one character more was refused
    // above.
    EXPECT_EQ(Send({.name = std::string(AssetNameMaxLength, 'a')}), "RES:\t1") << "the longest name is allowed";
}

TEST_F(AssetScriptsTest, ADownloadToKeepIsPaidForAndServesTheListAsEntities) {
    const int64_t id = Seed("Hill & <Co>", 10);
    const std::string stored = server.ReadAssets()[0].data;
    // The refused try must not count as a download, which the total of 1 further down confirms.
    EXPECT_EQ(Fetch(id), Refusal("no-payment"));
    server.SeedPayment("u2", AssetPrice);
    const std::string served = Fetch(id);
    EXPECT_EQ(served.find_first_of("<>\"'"), std::string::npos);
    std::string decoded = served;
    // "&amp;" has to be decoded last. Done first, it would turn "&amp;lt;" into "&lt;" and then
    // into "<", though the stored text was "&lt;".
    for (const auto& [entity, c] : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}})
        for (size_t at = decoded.find(entity); at != std::string::npos; at = decoded.find(entity, at + 1))
            decoded.replace(at, entity.size(), c);
    EXPECT_EQ(decoded, stored);
    EXPECT_EQ(server.ReadAssets()[0].downloads, 1);
    // The one payment was spent by the download before, so this look succeeds without any.
    EXPECT_EQ(Fetch(id, false), served) << "a look needs no payment and counts nothing";
    EXPECT_EQ(server.ReadAssets()[0].downloads, 1);
    const struct {
        const char* name;
        std::string reply;
        const char* reason;
    } refused[] = {
        {"no such asset", Fetch(id + 1, false), "no-asset"},
        {"another type", Fetch(id, false, "u2", "3"), "bad-type"},
        {"no flag", PostForm(Scripts::GetAsset, "asset_type=1&asset_id=1&uid=u2"), "bad-request"},
    };
    for (const auto& c : refused) EXPECT_EQ(c.reply, Refusal(c.reason)) << c.name;
}

// Twelve lists by "u2" at times 100 to 111 and an older one by "u1" at 50 make 13 rows. With ten
// to a page, the first runs from "List 11" down to "List 2", and the second holds "List 1", "List
// 0" and "Own 100%".
TEST_F(AssetScriptsTest, PagesListTheOwnOrEveryonesNewestFirstByPartOfTheName) {
    for (int i = 0; i < AssetPageRows + 2; ++i) Seed("List " + std::to_string(i), 100 + i);
    const int64_t own = Seed("Own 100%", 50, "u1");
    const std::vector<std::vector<std::string>> first = Rows(Page(0, false));
    ASSERT_EQ(first.size(), static_cast<size_t>(AssetPageRows));
    // The fields are id, type, name, empty description, author, day, downloads and number of
    // profiles. Time 111 is still the first day of 1970, and 3 is the number of profiles Seed puts
    // in.
    EXPECT_EQ(first[0], (std::vector<std::string>{"12", "1", "List 11", "", "A u2", "1970-01-01", "0", "3"}));
    const std::vector<std::vector<std::string>> second = Rows(Page(1, false));
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[2][2], "Own 100%");
    const std::vector<std::vector<std::string>> owned = Rows(Page(0, true));
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0][0], std::to_string(own));
    EXPECT_TRUE(Rows(Page(0, true, "", "u9")).empty());
    EXPECT_EQ(Rows(Page(0, false, "List 1")).size(), 3u) << "List 1, List 10, List 11";
    // Read as a wildcard, the "%" would also let in "List 0" and "List 10".
    EXPECT_EQ(Rows(Page(0, false, "0%")).size(), 1u) << "a wildcard is taken literally";
    EXPECT_EQ(Page(0, false, "nothing"), "");
    // A page number below zero gets an empty page, not a refusal line.
    EXPECT_EQ(PostForm(Scripts::ViewAssets, "page=-1&owned=0&filter=1&customFilter=&uid=u1"), "");
}

}  // namespace
