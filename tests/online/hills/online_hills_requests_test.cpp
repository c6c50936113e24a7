// The online hills' requests against the local test server, as its request log shows them: what
// each operation sends, that offline play sends nothing, that the server's refusals of an upload,
// a report, a delete or a download show as errors and never as success, and that a downloaded
// file goes through the hill file reader: a hostile one is refused and nothing is stored, while a
// sound one fills the online slot (the next replacing it) or becomes a new creator venue.
#include "online/sync/synchronization.h"

#include "app/scenes/scene_builders.h"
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
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/settings/global_variables.h"
#include "hill/file/hill_serialization.h"
#include "hill/store/hill_loader_xml.h"
#include "online/hills/hill_queries.h"
#include "online/hills/hill_replies.h"
#include "online/hills/online_hills_manager.h"
#include "online/requests/address_table.h"
#include "server/scripts/hill_scripts.h"
#include "server/scripts/script_table.h"
#include "tests/engine/net/pump_frames.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/dialog_requests_fixture.h"
#include "tests/support/local_server.h"
#include "tests/support/online_service_objects.h"
#include "tests/support/store_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace Scripts = LocalServer::Scripts;
using HillType = DataModel::HillType;

// Stored in SetUp as the game's build index and expected back as "bi=29" in the delete request.
constexpr int BuildIndex = 29;

// Serialized on the first call and kept for the whole run, so each hill seeded by default holds
// the same file.
const std::string& VenueFile() {
    static const std::string file = HillSerialization::SerializeSimple(SmallVenue());
    return file;
}

// The venue file with its in-run starting a million kilometres up, which the reader refuses.
std::string HostileFile() {
    std::string file = VenueFile();
    const size_t at = file.find("<startLength>");
    EXPECT_NE(at, std::string::npos);
    // Replaces the opening tag and its number but leaves the closing tag, so the file stays well
    // formed and only the value can be the reason for its refusal.
    file.replace(at, file.find("</startLength>") - at, "<startLength>1E+9");
    return file;
}

// Calls the Synchronization operations as the game does and lets them reach a local server. A test
// then reads the server's request log and tables on one side, and the dialogs and stored venues on
// the other. Each call has to be followed by Settle before anything is read, since requests finish
// later than the call that starts them. The helpers seed hills and payments on the server or a
// venue in the player's own list.
class OnlineHillsRequestsTest : public DialogRequestsTest {
protected:
    void SetUp() override {
        DialogRequestsTest::SetUp();
        store->SetInt("VERSION_BUILD_INDEX", BuildIndex);
    }
    using DialogRequestsTest::LastRequest;
    // The newest request of any script. A method of this name would hide the base class's one that
    // takes a script, hence the using line above.
    LocalServer::RequestLogRow LastRequest() const {
        const std::vector<LocalServer::RequestLogRow> log = local.server.RequestLog();
        EXPECT_FALSE(log.empty());
        // An empty log gives a blank row after the failed check, because back() on an empty vector
        // is undefined.
        return log.empty() ? LocalServer::RequestLogRow{} : log.back();
    }
    // Returns the id the server gave the hill. The default creator is another player, so a delete
    // by the test's own player is refused.
    int64_t SeedHill(const std::string& name, const std::string& file = VenueFile(),
                     const std::string& creator = "u2") {
        return local.server.SeedHill({.name = name, .creatorUid = creator, .creatorName = "C", .hs = 100, .xml = file});
    }
    // Adds a venue to the player's own list and returns its number there, which the upload and
    // report calls take.
    static int OwnVenue() {
        HillComplexData venue = SmallVenue();
        return HillLoaderXml::AddComplex(venue, HillType::CREATOR);
    }
    // Looks for the slot's key rather than loading it, so it tells that nothing was written at
    // all.
    static bool OnlineSlotStored() {
        return Store::Current().HasKey(
            HillLoaderXml::FullKey(HillLoaderXml::GetSpecialCID(HillType::ONLINE), HillType::ONLINE));
    }
};

TEST(HillQueries, EscapeEveryValueAndSignTheTextsBeforeEscaping) {
    // Unescaped, the & in "a b&c" would start a new parameter and cut the filter short. The upper
    // bound -1 is sent as it is.
    EXPECT_EQ(HillsPageQuery({2, 3, "a b&c", 100, -1}, "u 1"),
              "page=2&filter=3&customFilter=a+b%26c&filterHSMin=100&filterHSMax=-1&uid=u+1");
    // A hill fetched only to be played carries no uid; the next line, for one to be kept, does.
    EXPECT_EQ(HillDownloadQuery("7&x=1", false, "u1"), "hill_id=7%26x%3D1&isDownload=False");
    EXPECT_EQ(HillDownloadQuery("7", true, "u 1"), "hill_id=7&isDownload=True&uid=u+1");
    EXPECT_EQ(HillRateQuery("7&", "u1", -1, 5, "1.2"), "hill_uid=7%26&user_uid=u1&vote=-1&level=5&ver=1.2");
    const std::string remove = HillDeleteQuery("u1", "d 1", 29, "7&", "u1");
    // Cut before the hash, so the expected text doesn't depend on its value. The query starts with
    // an & of its own, which therefore follows the question mark in the full address below.
    EXPECT_EQ(remove.substr(0, remove.find("&hash=")), "&uid=u1&did=d+1&bi=29&hill_id=7%26&creator_id=u1");
    EXPECT_TRUE((AddressTable::Links().deleteOnlineHill + remove).ends_with("delete_hill.php?" + remove));
    const HillUploadRequest upload{"My Hill", 90, 100, 1.28f, "u1", "A&B", "1.2", true};
    const std::string query = HillUploadQuery(upload);
    EXPECT_EQ(query.substr(0, query.find("&hash=")),
              "hill_name=My+Hill&k_point=90&hill_size=100&hill_id=u1&creator_id=u1&creator_name=A%26B"
              "&hill_version=1.28&ver=1.2");
    EXPECT_TRUE(query.ends_with("&report=1")) << "after the hash";
}

TEST(HillReplies, ReadTheServersAnswersAndVotes) {
    EXPECT_TRUE(ReadHillAnswer("RES:\t1\t-").accepted);
    // A refusal carries its reason in the third field, and that reason is what the player sees.
    // The fallback text is used only when the reply has no such answer in it.
    const HillAnswer refused = ReadHillAnswer("RES:\t0\tnot-creator");
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(RefusalText(refused, "ERROR [8]"), "ERROR: not-creator");
    EXPECT_FALSE(ReadHillAnswer("OK").accepted) << "no RES is no success";
    EXPECT_EQ(RefusalText(ReadHillAnswer("OK"), "ERROR [8]"), "ERROR [8]");
    // Any whole number is passed on as it stands, 57 as well as -1. A fraction, a word or an empty
    // reply is no vote, which is not the same as the vote 0.
    const std::pair<const char*, std::optional<int>> votes[] = {
        {"-1", -1}, {"1", 1}, {"0", 0}, {"57", 57}, {"OK", std::nullopt}, {"", std::nullopt}, {"1.5", std::nullopt}};
    for (const auto& [reply, vote] : votes) EXPECT_EQ(ReadHillVote(reply), vote) << reply;
}

TEST_F(OnlineHillsRequestsTest, EachOperationSendsItsParametersInOrder) {
    const int64_t id = SeedHill("Alpine");
    const std::string hill = std::to_string(id);
    const int cid = OwnVenue();
    GameObject* panel = GameObject::Create("OnlineHills");
    // The browser sits on a bare object without a scene, so its page and filters are set by hand.
    // They are what the page request is expected to send.
    OnlineHillsManager* browser = panel->AddComponent<OnlineHillsManager>();
    browser->iteratorPage = 2;
    browser->iteratorFilter = 3;
    browser->filterCustom = "a b";
    const std::pair<int, int> hs = browser->GetHSFilter();
    const std::string version = GlobalVariables::GetGameVersion();
    // The expected queries are written unescaped, as the log shows them: "a b" and "ANN & CO". The
    // signed ones end at "hash=", since the value after it is not compared here.
    const struct {
        std::function<void()> call;
        std::string_view script;
        std::string query;
    } cases[] = {
        {[&] { synchronization->GetOnlineHillsFunction(); }, Scripts::HillsView,
         "page=2&filter=3&customFilter=a b&filterHSMin=" + std::to_string(hs.first) +
             "&filterHSMax=" + std::to_string(hs.second) + "&uid=" + Uid},
        {[&] { synchronization->LoadOnlineHill(hill, false, "C"); }, Scripts::GetHill,
         "hill_id=" + hill + "&isDownload=False"},
        {[&] { synchronization->RateHillCall(hill, 1); }, Scripts::RateHill,
         "hill_uid=" + hill + "&user_uid=" + Uid + "&vote=1&level=0&ver=" + version},
        {[&] { synchronization->UploadHillCall(cid, "UP"); }, Scripts::AddHill,
         "hill_name=Test Venue&k_point=90&hill_size=100&hill_id=" + std::string(Uid) + "&creator_id=" + Uid +
             "&creator_name=ANN & CO&hill_version=1.28&ver=" + version + "&hash="},
        {[&] { synchronization->DeleteHillCall(hill, "u2"); }, Scripts::DeleteHill,
         "uid=" + std::string(Uid) + "&did=" + Did + "&bi=29&hill_id=" + hill + "&creator_id=u2&hash="},
    };
    for (const auto& c : cases) {
        c.call();
        Settle();
        const LocalServer::RequestLogRow request = LastRequest();
        EXPECT_EQ(request.script, c.script);
        // Compares only as many characters as the case gives, which leaves the hash and whatever
        // follows it out.
        EXPECT_EQ(request.query.substr(0, c.query.size()), c.query) << c.script;
        // An upload without payment may be refused and still count here; only the signature has to
        // be right.
        EXPECT_NE(request.verdict, "bad-hash") << c.script;
    }
    synchronization->ReportHillCall(cid, "REPORTED SUCESSFULLY!");
    Settle();
    // The report's continue step asks the browser for a page, which may reach the log after it.
    const LocalServer::RequestLogRow report = LastRequest(Scripts::AddHill);
    EXPECT_TRUE(report.query.ends_with("&report=1"));
    // No payment has been seeded in this test, so a report is accepted without one, unlike a plain
    // upload.
    EXPECT_EQ(report.verdict, "ok");
    EXPECT_EQ(Dialog(), "REPORTED SUCESSFULLY!");
}

TEST_F(OnlineHillsRequestsTest, OfflineNoOperationSendsOrShowsAnything) {
    // The venue exists, so an upload or report that sends nothing does so because of the offline
    // mode and not for want of a venue.
    const int cid = OwnVenue();
    GlobalVariables::SetOffline(true);
    synchronization->GetOnlineHillsFunction();
    synchronization->LoadOnlineHill("1", true, "C");
    synchronization->UploadHillCall(cid, "UP");
    synchronization->ReportHillCall(cid, "UP");
    synchronization->DeleteHillCall("1", "u2");
    synchronization->RateHillCall("1", 1);
    Settle();
    EXPECT_TRUE(local.server.RequestLog().empty());
    EXPECT_EQ(dialogs->pendingDialog.Get(), nullptr);
}

TEST_F(OnlineHillsRequestsTest, AnUploadSucceedsOnlyWhenTheServerTookIt) {
    const int cid = OwnVenue();
    synchronization->UploadHillCall(cid, "HILL/COMPLEX UPLOADED!");
    Settle();
    // Compares the whole list of shown texts, so a success message before or after the error would
    // fail too.
    EXPECT_EQ(shown, std::vector<std::string>{"ERROR: no-payment"}) << "and never the success message";
    EXPECT_TRUE(local.server.ReadHills().empty());

    // The payment is the only thing that changes before the same upload is tried again and
    // accepted.
    local.server.SeedPayment(Uid, LocalServer::HillPrice);
    synchronization->UploadHillCall(cid, "HILL/COMPLEX UPLOADED!");
    Settle();
    EXPECT_EQ(Dialog(), "HILL/COMPLEX UPLOADED!");
    ASSERT_EQ(local.server.ReadHills().size(), 1u);
    // The & in the creator's name comes through the query whole, with nothing cut off behind it.
    EXPECT_EQ(local.server.ReadHills()[0].creatorName, "ANN & CO");

    synchronization->UploadHillCall(cid + 1, "HILL/COMPLEX UPLOADED!");
    Settle();
    EXPECT_EQ(Dialog(), "ERROR [8]") << "no venue under that id: nothing to send";
    // The two requests are the uploads above; the third call ended before sending.
    EXPECT_EQ(local.server.RequestLog().size(), 2u);
}

TEST_F(OnlineHillsRequestsTest, ADeleteShowsTheServersRefusalAsAnError) {
    const int64_t theirs = SeedHill("Theirs");
    const int64_t mine = SeedHill("Mine", VenueFile(), Uid);
    // The request names the player as the creator, but the server goes by the creator it has on
    // record and refuses.
    synchronization->DeleteHillCall(std::to_string(theirs), Uid);
    Settle();
    EXPECT_EQ(shown, std::vector<std::string>{"ERROR: not-creator"}) << "and never the success message";
    synchronization->DeleteHillCall(std::to_string(mine), Uid);
    Settle();
    EXPECT_EQ(Dialog(), "HILL DELETED FROM SERVER");
    // Index 1 is the hill seeded second, the player's own. A deleted hill keeps its row and gets a
    // time of deletion.
    EXPECT_NE(local.server.ReadHills()[1].deletedAt, 0);
}

TEST_F(OnlineHillsRequestsTest, TransportErrorsShowTheirTexts) {
    const int cid = OwnVenue();
    // The download shows the transport's own text with the status, while the upload and the delete
    // show just their error codes.
    const struct {
        std::string_view script;
        std::function<void()> call;
        const char* text;
    } cases[] = {
        {Scripts::GetHill, [&] { synchronization->LoadOnlineHill("1", false, ""); }, "ERROR - [21] HTTP status 500"},
        {Scripts::AddHill, [&] { synchronization->UploadHillCall(cid, "UP"); }, "ERROR [89]"},
        {Scripts::DeleteHill, [&] { synchronization->DeleteHillCall("1", Uid); }, "ERROR [8]"},
    };
    for (const auto& c : cases) {
        // The forced status answers in place of the script, so it doesn't matter whether a hill
        // with id 1 exists.
        local.server.SetStatus(c.script, 500);
        c.call();
        Settle();
        EXPECT_EQ(Dialog(), c.text) << c.script;
    }
}

TEST_F(OnlineHillsRequestsTest, APlayedDownloadFillsTheOnlineSlotAndTheNextReplacesIt) {
    for (const char* name : {"First", "Second"}) {
        HillComplexData venue = SmallVenue();
        venue.complex_name = name;
        const int64_t id = SeedHill(name, HillSerialization::SerializeSimple(venue));
        synchronization->LoadOnlineHill(std::to_string(id), false, "C");
        Settle();
        // Both downloads are read back from the same slot, so finding "Second" there in the second
        // pass means it took the place of "First".
        const HillComplexData stored = HillLoaderXml::LoadComplex(-9, HillType::ONLINE, true);
        EXPECT_EQ(stored.complex_name, name);
        // The file was written before the server gave the hill its id, so the id has to be filled
        // in when the download is stored.
        EXPECT_EQ(stored.meta_data.true_id, std::to_string(id));
    }
    EXPECT_EQ(dialogs->pendingDialog.Get(), nullptr) << "the wait dialog closes";

    // The online mode's report names the online slot: the venue played is the one reported.
    synchronization->ReportHillCall(HillLoaderXml::GetSpecialCID(HillType::ONLINE), "REPORTED SUCESSFULLY!");
    Settle();
    EXPECT_EQ(Dialog(), "REPORTED SUCESSFULLY!");
    const std::vector<LocalServer::HillReportRow> reports = local.server.ReadHillReports();
    ASSERT_EQ(reports.size(), 1u);
    // Two venues went through the slot, but the report sends the one that is in it now.
    EXPECT_EQ(reports[0].name, "Second");
}

TEST_F(OnlineHillsRequestsTest, ADownloadToKeepIsPaidAndBecomesANewCreatorVenue) {
    const int64_t id = SeedHill("Alpine");
    const int before = HillLoaderXml::GetComplexesNumber(HillType::CREATOR);
    // The first try has no payment, so it ends in an error and adds no venue.
    synchronization->LoadOnlineHill(std::to_string(id), true, "C");
    Settle();
    EXPECT_EQ(Dialog(), "ERROR: no-payment");
    EXPECT_EQ(HillLoaderXml::GetComplexesNumber(HillType::CREATOR), before);

    for (int i = 0; i < 2; ++i) {
        // Paid anew in each pass, so that both downloads go through.
        local.server.SeedPayment(Uid, LocalServer::HillPrice);
        synchronization->LoadOnlineHill(std::to_string(id), true, "C");
        Settle();
    }
    EXPECT_EQ(HillLoaderXml::GetComplexesNumber(HillType::CREATOR), before + 2);
    // The new venues take the next free numbers, and the same hill downloaded twice gives two
    // venues. Their name comes from the file, "Test Venue", and not from the catalogue's "Alpine".
    for (int cid : {before, before + 1})
        EXPECT_EQ(HillLoaderXml::LoadComplex(cid, HillType::CREATOR, true).complex_name, "Test Venue") << cid;
    // The refused try is not counted as a download.
    EXPECT_EQ(local.server.ReadHills()[0].downloads, 2);
}

TEST_F(OnlineHillsRequestsTest, AHostileOrMissingHillIsRefusedAndNothingIsStored) {
    const int before = HillLoaderXml::GetComplexesNumber(HillType::CREATOR);
    const int64_t hostile = SeedHill("Hostile", HostileFile());
    synchronization->LoadOnlineHill(std::to_string(hostile), false, "C");
    Settle();
    EXPECT_TRUE(Dialog().starts_with("ERROR [6]: ")) << Dialog();
    // The reader's own reason follows the error code, which shows that the refusal comes from
    // reading the file and not from the request.
    EXPECT_NE(Dialog().find("is no usable number"), std::string::npos) << Dialog();
    EXPECT_FALSE(OnlineSlotStored());

    // Paid for, so the server hands the file over and the refusal can only come from the game's
    // reader.
    local.server.SeedPayment(Uid, LocalServer::HillPrice);
    synchronization->LoadOnlineHill(std::to_string(hostile), true, "C");
    Settle();
    EXPECT_TRUE(Dialog().starts_with("ERROR [6]: ")) << Dialog();
    EXPECT_EQ(HillLoaderXml::GetComplexesNumber(HillType::CREATOR), before);

    // The hostile hill is the only one seeded, so the next id belongs to none.
    synchronization->LoadOnlineHill(std::to_string(hostile + 1), false, "C");
    Settle();
    EXPECT_EQ(Dialog(), "ERROR - HILL DOES NOT EXIST [10]");
    EXPECT_FALSE(OnlineSlotStored());
}

}  // namespace
