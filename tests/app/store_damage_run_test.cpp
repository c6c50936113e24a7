// Damage to the stored venues, met by the game after its store opened: told on one line and by the
// exit code, the player's own venue it cost named, and the built-in venues stored again, so that
// the next start has them all and plays.
#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/store/built_in_hills_refresh.h"
#include "hill/store/game_meta_data.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_complex_manager.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/game_run_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

using HillType = DataModel::HillType;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The root page of the long texts' table, and where in the file a run from the middle of the
// sealed text under `key` lies.
struct TextPages {
    int64_t root = -1;
    size_t runAt = std::string::npos;
};

TextPages FindTextPages(const std::filesystem::path& database, const std::string& key) {
    TextPages found;
    sqlite3* reader = nullptr;
    std::string run;
    if (sqlite3_open(database.c_str(), &reader) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(reader, "SELECT rootpage FROM sqlite_schema WHERE name = 'texts'", -1, &select,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(select) == SQLITE_ROW)
            found.root = sqlite3_column_int64(select, 0);
        sqlite3_finalize(select);
        if (sqlite3_prepare_v2(reader, "SELECT value FROM texts WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW && sqlite3_column_bytes(select, 0) > 256)
                run.assign(
                    static_cast<const char*>(sqlite3_column_blob(select, 0)) + sqlite3_column_bytes(select, 0) / 2, 64);
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(reader);
    if (!run.empty()) found.runAt = ReadFile(database).find(run);
    return found;
}

void OverwritePage(const std::filesystem::path& database, int64_t page, unsigned seed) {
    std::string bytes = ReadFile(database);
    std::mt19937 random(seed);
    for (size_t i = 0; i < 4096; ++i) bytes[(page - 1) * 4096 + i] = static_cast<char>(random());
    std::ofstream(database, std::ios::binary | std::ios::trunc) << bytes;
}

class StoreDamageRunTest : public GameRunTest {
protected:
    // The exit code, with what the run said on standard error.
    int Run(std::string& said, const std::function<bool()>& afterEachFrame = {}) {
        ::testing::internal::CaptureStderr();
        const int code = RunGame(options, afterEachFrame);
        said = ::testing::internal::GetCapturedStderr();
        ResetProcessState();
        return code;
    }
};

TEST_F(StoreDamageRunTest, DamageAmongTheVenuesIsToldAndTheNextStartHasEveryBuiltInVenueAndPlays) {
    options.frames = 300;
    std::string said;
    ASSERT_EQ(Run(said), 0) << said;
    HillComplexData own = SmallVenue(3);
    own.complex_name = "ANNA'S BOWL";
    const int ownCID = StoreCreatorVenues({own}).front();

    // The root of the texts' table, above every venue, and a page of the player's venue itself.
    const std::filesystem::path database = folder / "store.db";
    const TextPages pages = FindTextPages(database, HillLoaderXml::FullKey(ownCID, HillType::CREATOR));
    ASSERT_GT(pages.root, 0);
    ASSERT_NE(pages.runAt, std::string::npos);
    const int64_t ownPage = static_cast<int64_t>(pages.runAt / 4096) + 1;
    ASSERT_NE(ownPage, pages.root);
    OverwritePage(database, pages.root, 1);
    OverwritePage(database, ownPage, 2);

    EXPECT_NE(Run(said), 0);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("The settings were damaged"), std::string::npos) << said;
    EXPECT_NE(said.find("\"ANNA'S BOWL\""), std::string::npos) << said;

    bool played = false;
    ASSERT_EQ(Run(said,
                  [&] {
                      played = SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::PlayScene &&
                               HillComplexManager::PlayedHill();
                      return !played;
                  }),
              0)
        << said;
    EXPECT_EQ(said, "");
    EXPECT_TRUE(played);
    std::unique_ptr<Store> store = Store::Open(folder);
    Store::SetCurrent(store.get());
    for (int entry = 0; entry < BuiltInHillsRefresh::VenueCount; ++entry) {
        const int CID = GameMetaData::GetComplexPick(entry).CID;
        EXPECT_TRUE(store->HasLongText(HillLoaderXml::FullKey(CID, HillType::BUILT_IN))) << CID;
        EXPECT_FALSE(HillLoaderXml::LoadComplex(CID, HillType::BUILT_IN, true).hills.empty()) << CID;
    }
    EXPECT_EQ(store->Problem(), "");
    Store::SetCurrent(nullptr);
}

}  // namespace
