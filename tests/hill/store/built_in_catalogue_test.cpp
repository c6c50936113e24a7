/*
 * These tests drive the refresh that fills the store with the built-in venues, together with the
 * lookup table it follows. A refresh is stepped until it reports its end, and the store is then
 * read back through the loaders or by raw key. Several tests damage the store or the resource
 * folder first and check which venues get converted again. The last two let an engine run the
 * refresh over frames on a host component. The resource root is shared by the whole process, so a
 * test that moves it also puts it back.
 */
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/store/store.h"
#include "foundation/timing/extensions.h"
#include "hill/file/custom_xml_serialization.h"
#include "hill/file/hills_data.h"
#include "hill/store/built_in_hills_refresh.h"
#include "hill/store/game_meta_data.h"
#include "hill/store/hill_loader_xml.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

using HillType = DataModel::HillType;

namespace {

// Runs a refresh to its end; returns the number of frames it took.
int RunToEnd(BuiltInHillsRefresh& refresh) {
    // Starts at 1 because the call to Step that returns true ends the loop without being counted
    // in it. The result is thus the number of Step calls, and the loop relies on Step returning
    // true at some point.
    int frames = 1;
    while (!refresh.Step()) ++frames;
    return frames;
}

// The full text that storing the venue read from the file of `CID` gives, written by the store.
std::string StoredByWritingTheVenue(int CID) {
    // The file must load, since its result is dereferenced unchecked. Storing goes to the same
    // full key the refresh uses, so a caller that wants to compare has to copy the stored text
    // before calling this.
    HillComplexData venue = *HillsData::LoadComplexFile(CID).HCD;
    HillLoaderXml::StoreComplex(venue, CID, HillType::BUILT_IN);
    return Store::Current().GetString(HillLoaderXml::FullKey(CID, HillType::BUILT_IN));
}

}  // namespace

// Hill lookups count hills, venue lookups count venues: there are 36 hills in 29 venues, so index
// 29 is a valid hill (the fourth of venue 19) but is one past the last venue. An index outside the
// table gives CID and HID -1 while the type stays BUILT_IN.
TEST(BuiltInCatalogue, LookupsFollowTheTable) {
    EXPECT_EQ(GameMetaData::GetHillsCount(), 36);
    EXPECT_EQ(GameMetaData::GetHillPick(0), HillPick(HillType::BUILT_IN, 48, 0));
    EXPECT_EQ(GameMetaData::GetHillPick(10), HillPick(HillType::BUILT_IN, 27, 0));
    EXPECT_EQ(GameMetaData::GetHillPick(29), HillPick(HillType::BUILT_IN, 19, 3));
    EXPECT_EQ(GameMetaData::GetHillPick(35), HillPick(HillType::BUILT_IN, 28, 0));
    EXPECT_EQ(GameMetaData::GetHillPick(36), HillPick(HillType::BUILT_IN, -1, -1));
    EXPECT_EQ(GameMetaData::GetHillPick(-1), HillPick(HillType::BUILT_IN, -1, -1));
    EXPECT_EQ(GameMetaData::GetComplexPick(8), HillPick(HillType::BUILT_IN, 0, 0));
    EXPECT_EQ(GameMetaData::GetComplexPick(29), HillPick(HillType::BUILT_IN, -1, -1));
}

TEST(BuiltInCatalogue, TableTextsForTheServer) {
    const std::string php = GameMetaData::GeneratePHP();
    // With a start position of 0, rfind can match at the very beginning and nowhere else, which
    // makes this a prefix test.
    EXPECT_EQ(php.rfind("$hills_built_in = array ( \narray('48', array('0')),\n", 0), 0u);
    EXPECT_NE(php.find("array('19', array('0', '1', '2', '3')),\n"), std::string::npos);
    EXPECT_EQ(php.substr(php.size() - 3), ");\n");
    const std::string xml = GameMetaData::CatalogueXml();
    EXPECT_NE(xml.find("<ArrayOfHill_IDS xmlns:xsi="), std::string::npos);
    EXPECT_NE(xml.find("  <Hill_IDS>\n    <CID>48</CID>\n    <HIDs>\n      <int>0</int>\n    </HIDs>\n  </Hill_IDS>"),
              std::string::npos);
    // Reading the text back must give the same table, so the writer and the reader have to change
    // together.
    EXPECT_EQ(CustomXmlSerialization::DeserializeObject<std::vector<Hill_IDS>>(xml), GameMetaData::hill_cids());
}

TEST_F(StoredHillTest, FirstStartStoresEveryBuiltInVenueInOnePass) {
    BuiltInHillsRefresh first;
    RunToEnd(first);
    EXPECT_EQ(first.Converted(), 29);
    EXPECT_EQ(first.Done(), 29);
    EXPECT_EQ(first.Passes(), 1);
    for (int i = 0; i < GameMetaData::GetHillsCount(); ++i) {
        const HillPick pick = GameMetaData::GetHillPick(i);
        const HillData hill = HillsData::LoadHillProperties(HillType::BUILT_IN, pick.CID, pick.HID, false);
        EXPECT_EQ(hill.CID, pick.CID);
        EXPECT_GT(hill.construction.hill_size, hill.construction.k_point);
    }

    // A second refresh over the filled store converts nothing, yet Done still reaches 29: it also
    // counts venues found to be up to date. The two frames show that such venues do not cost a
    // frame apiece.
    BuiltInHillsRefresh later;
    EXPECT_EQ(RunToEnd(later), 2);
    EXPECT_EQ(later.Converted(), 0);
    EXPECT_EQ(later.Done(), 29);
}

TEST_F(StoredHillTest, TheRefreshCommitsItsVenuesTogetherWhenThePassEnds) {
    // Opens a second store on the same folder for each count, so it sees what has reached the disk
    // and not what the fixture's store still holds in memory. A venue counts when both its full
    // text and its light list are there.
    const auto storedOnDisk = [this] {
        std::unique_ptr<Store> reader = Store::Open(folder);
        int stored = 0;
        for (int entry = 0; entry < BuiltInHillsRefresh::VenueCount; ++entry) {
            const int CID = GameMetaData::GetComplexPick(entry).CID;
            stored += reader->HasKey(HillLoaderXml::FullKey(CID, HillType::BUILT_IN)) &&
                              reader->HasKey(HillLoaderXml::LightListKey(CID, HillType::BUILT_IN))
                          ? 1
                          : 0;
        }
        return stored;
    };
    BuiltInHillsRefresh refresh;
    // Five steps leave the pass unfinished, and nothing may be on disk yet; a start broken off
    // here would find no half-written set of venues.
    for (int step = 0; step < 5; ++step) refresh.Step();
    EXPECT_EQ(storedOnDisk(), 0);
    RunToEnd(refresh);
    EXPECT_EQ(storedOnDisk(), BuiltInHillsRefresh::VenueCount);
}

TEST_F(StoredHillTest, StaleOrUnreadableStoredVenuesAreReplaced) {
    BuiltInHillsRefresh first;
    RunToEnd(first);
    // Four venues are spoiled in four ways: 48 gets a light list that does not parse, 45 an older
    // version number, 31 is deleted and 27 loses its full text. The other 25 must be left alone,
    // hence the count of 4 below.
    store->SetString(HillLoaderXml::LightListKey(48, HillType::BUILT_IN), "[{\"broken json ...");
    std::string light = store->GetString(HillLoaderXml::LightListKey(45, HillType::BUILT_IN));
    // The 10 is the length of the searched text, quotes included. If the version written by the
    // store changes, find fails and replace throws, so this literal must follow it.
    light.replace(light.find("\"ver\":1.28"), 10, "\"ver\":1.25");
    store->SetString(HillLoaderXml::LightListKey(45, HillType::BUILT_IN), light);
    HillLoaderXml::DeleteComplex(31, HillType::BUILT_IN);
    // As damage leaves it: the light list without its full text.
    store->DeleteKey(HillLoaderXml::FullKey(27, HillType::BUILT_IN));

    BuiltInHillsRefresh again;
    RunToEnd(again);
    EXPECT_EQ(again.Converted(), 4);
    EXPECT_TRUE(store->HasLongText(HillLoaderXml::FullKey(27, HillType::BUILT_IN)));
    EXPECT_EQ(HillLoaderXml::LoadComplex(48, HillType::BUILT_IN, false).complex_name, "Fjellbakken");
    EXPECT_TRUE(HillLoaderXml::LoadComplex(31, HillType::BUILT_IN, true).enabled);
}

TEST_F(StoredHillTest, BadOrMissingResourcesAreTriedABoundedNumberOfTimesAndSkipped) {
    const std::filesystem::path root = folder / "data";
    std::filesystem::create_directories(root / "Complexes");
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        const std::string name = "hcd_" + std::to_string(entry.CID) + ".xml";
        // Venue 50 gets no file and venue 0 one whose CID is not a number. The remaining 27 of 29
        // link to the real data and must convert.
        if (entry.CID == 50) continue;
        if (entry.CID == 0) {
            std::ofstream(root / "Complexes" / name) << "<HillComplexData><CID>zero</CID></HillComplexData>";
            continue;
        }
        std::filesystem::create_symlink(std::filesystem::path(SKIJUMP_SOURCE_DATA_DIR) / "Complexes" / name,
                                        root / "Complexes" / name);
    }
    const std::filesystem::path previous = Resources::Root();
    Resources::SetRoot(root);
    LogCapture log;
    BuiltInHillsRefresh refresh;
    const int frames = RunToEnd(refresh);
    // Put back before the checks, so a failed expectation cannot leave later tests reading from
    // the temporary folder.
    Resources::SetRoot(previous);

    EXPECT_TRUE(refresh.Finished());
    EXPECT_EQ(refresh.Converted(), 27);
    EXPECT_EQ(refresh.Passes(), BuiltInHillsRefresh::MaxPasses);
    // The bound allows one frame for each of the 27 good venues. For the two bad ones it allows,
    // in each pass, the permitted attempts and one more frame, with 10 frames to spare.
    EXPECT_LT(frames, 27 + 2 * BuiltInHillsRefresh::MaxPasses * (BuiltInHillsRefresh::MaxAttemptsPerVenue + 1) + 10);
    EXPECT_TRUE(log.Contains("ConvertBuiltInHill cant find cplx50"));
    EXPECT_TRUE(log.Contains("EXCEPTION LOADING HILL 0"));
    EXPECT_TRUE(log.Contains("CheckBuiltInHills SKIPPED 50"));
    EXPECT_FALSE(HillLoaderXml::LoadComplex(0, HillType::BUILT_IN, false).enabled);
    EXPECT_TRUE(HillLoaderXml::LoadComplex(2, HillType::BUILT_IN, false).enabled);
}

TEST_F(StoredHillTest, EveryBuiltInVenueIsStoredAsItsFileWhichIsWhatWritingItGives) {
    BuiltInHillsRefresh refresh;
    RunToEnd(refresh);
    for (int entry = 0; entry < BuiltInHillsRefresh::VenueCount; ++entry) {
        const int CID = GameMetaData::GetComplexPick(entry).CID;
        // Copied before StoredByWritingTheVenue runs, because that call overwrites this key.
        const std::string stored = store->GetString(HillLoaderXml::FullKey(CID, HillType::BUILT_IN));
        // Compared whole, not printed: a venue's text is a megabyte.
        EXPECT_TRUE(stored == *Resources::ReadText("Complexes/hcd_" + std::to_string(CID))) << CID;
        EXPECT_TRUE(stored == StoredByWritingTheVenue(CID)) << CID;
    }
}

TEST_F(StoredHillTest, AFileThatStoringWouldChangeIsStoredAsTheVenueWritten) {
    // Read while the root still points at the real data; the folder set below is empty until the
    // first edit is written. Each edit starts from this text, so the changes do not add up.
    const std::string file = *Resources::ReadText("Complexes/hcd_2");
    struct Edit {
        const char* what;
        std::string from;
        std::string to;
    };
    const Edit edits[] = {
        {"hill count", "<hills_count_saved>1<", "<hills_count_saved>3<"},
        {"venue id", "<CID>2<", "<CID>7<"},
        {"hill id", "<HID>0<", "<HID>5<"},
        // Read as 1 from the file, it would read as an old switch, 0, from the store.
        {"terrain switch", "<terrain>\n    <enabled>1<", "<terrain>\n    <enabled>+1<"},
    };
    const std::filesystem::path root = folder / "data";
    std::filesystem::create_directories(root / "Complexes");
    const std::filesystem::path previous = Resources::Root();
    Resources::SetRoot(root);
    for (const Edit& edit : edits) {
        std::string edited = file;
        ASSERT_NE(edited.find(edit.from), std::string::npos) << edit.what;
        edited.replace(edited.find(edit.from), edit.from.size(), edit.to);
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before LoadComplexFile opens it.
        std::ofstream(root / "Complexes" / "hcd_2.xml", std::ios::binary) << edited;

        HillsData::ConvertComplexBuilIn(2, HillsData::LoadComplexFile(2));
        const std::string stored = store->GetString(HillLoaderXml::FullKey(2, HillType::BUILT_IN));
        EXPECT_FALSE(stored == edited) << edit.what;
        EXPECT_TRUE(stored == StoredByWritingTheVenue(2)) << edit.what;
    }
    Resources::SetRoot(previous);
    // The last edit was the terrain switch. Loading it as 1 from the store shows that the
    // rewritten form was stored, not the "+1" of the file.
    EXPECT_EQ(HillLoaderXml::LoadComplex(2, HillType::BUILT_IN, true).terrain.enabled, 1);
}

namespace {

// Adds nothing to Component; it gives the refresh something to run on that a test can destroy.
class RefreshHost : public Component {};

}  // namespace

TEST_F(StoredHillTest, StartUpRefreshRunsOverFramesAndReportsItsEnd) {
    Engine engine;
    GameObject* holder = GameObject::Create(Extensions::ObjectName);
    RefreshHost* host = holder->AddComponent<RefreshHost>();
    int reported = 0;
    int total = 0;
    // The callback writes to locals by reference, so they must live until the refresh has ended.
    HillsData::VerifyDataIntegration(*host, [&](int done, int all) {
        reported = done;
        total = all;
    });
    EXPECT_TRUE(BuiltInHillsRefresh::IsRunning());
    EXPECT_LT(reported, 29);
    // Forty frames leave room for 29 conversions at one a frame and for the steps that start and
    // end the pass.
    engine.RunFrames(40);
    EXPECT_FALSE(BuiltInHillsRefresh::IsRunning());
    EXPECT_EQ(reported, 29);
    EXPECT_EQ(total, 29);
    EXPECT_TRUE(HillLoaderXml::LoadComplex(28, HillType::BUILT_IN, false).enabled);
}

TEST_F(StoredHillTest, GameStartsDoNotWaitForARefreshWhoseHostIsGone) {
    Engine engine;
    GameObject* holder = GameObject::Create(Extensions::ObjectName);
    HillsData::VerifyDataIntegration(*holder->AddComponent<RefreshHost>());
    engine.RunFrames(2);
    EXPECT_TRUE(BuiltInHillsRefresh::IsRunning());
    // After two frames the refresh is still busy. Destroying its host stops it midway, and
    // IsRunning must then turn false although no end was reached, or whatever waits on it would
    // wait for good.
    Destroy(holder);
    engine.RunFrames(2);
    EXPECT_FALSE(BuiltInHillsRefresh::IsRunning());
}
