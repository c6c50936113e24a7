#include "engine/store/store.h"

#include "engine/core/number_text.h"
#include "engine/crypto/crypto.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// While set, every hard link is refused as a file system without them refuses it.
bool refuseLinks = false;
int refusedLinks = 0;

}  // namespace

// Takes the place of the C library's link(2) in this test binary, the store's included.
extern "C" int link(const char* from, const char* to) noexcept {
    if (!refuseLinks) return static_cast<int>(syscall(SYS_link, from, to));
    ++refusedLinks;
    errno = EPERM;
    return -1;
}

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<fs::path> DamagedFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("store.db.damaged-")) found.push_back(entry.path());
    return found;
}

// The keys a table of store.db holds, read with SQLite itself.
std::vector<std::string> KeysIn(const fs::path& folder, const std::string& table) {
    std::vector<std::string> keys;
    sqlite3* database = nullptr;
    if (sqlite3_open((folder / "store.db").c_str(), &database) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(database, ("SELECT key FROM " + table + " ORDER BY key").c_str(), -1, &select,
                               nullptr) == SQLITE_OK)
            while (sqlite3_step(select) == SQLITE_ROW)
                keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        sqlite3_finalize(select);
    }
    sqlite3_close(database);
    return keys;
}

bool RunSql(const fs::path& folder, const char* sql) {
    sqlite3* database = nullptr;
    bool ok = sqlite3_open((folder / "store.db").c_str(), &database) == SQLITE_OK &&
              sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(database);
    return ok;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "store-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(folder, error);
    }
    bool LoggedError(std::string_view part) const { return log.Contains(LogLevel::ERROR, part); }

    fs::path folder;
    LogCapture log;
};

TEST_F(StoreTest, EveryTypeRoundTripsAcrossCloseAndReopen) {
    const std::string hillText = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<HillComplexData>" +
                                 std::string(200000, 'x') + "</HillComplexData>";
    const std::string withNul("a\0b", 3);
    const int ints[] = {0, -5, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    const float floats[] = {1.28f, -9.81f, 1e-30f, -0.0f, std::numeric_limits<float>::infinity()};
    const std::string texts[] = {"", "Żółw – Krokiew", hillText, withNul};
    {
        auto store = Store::Open(folder);
        for (size_t i = 0; i < std::size(ints); ++i) store->SetInt("int" + FormatInt(i), ints[i]);
        for (size_t i = 0; i < std::size(floats); ++i) store->SetFloat("float" + FormatInt(i), floats[i]);
        for (size_t i = 0; i < std::size(texts); ++i) store->SetString("text" + FormatInt(i), texts[i]);
        store->SetBool("yes", true);
        store->SetBool("no", false);
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        EXPECT_TRUE(store->Save());
    }
    auto store = Store::Open(folder);
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store->GetInt("int" + FormatInt(i), 7), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) {
        EXPECT_EQ(store->GetFloat("float" + FormatInt(i), 7.0f), floats[i]);
        EXPECT_EQ(std::signbit(store->GetFloat("float" + FormatInt(i))), std::signbit(floats[i]));
    }
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(store->GetString("text" + FormatInt(i), "fallback"), texts[i]);
    EXPECT_TRUE(store->GetBool("yes"));
    EXPECT_FALSE(store->GetBool("no", true));
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_TRUE(store->HasKey("text0"));
    auto keys = store->Keys();
    EXPECT_EQ(keys.size(), std::size(ints) + std::size(floats) + std::size(texts) + 3);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StoreTest, ANegativeZeroReplacesAStoredZero) {
    {
        auto store = Store::Open(folder);
        store->SetFloat("wind", 0.0f);
        ASSERT_TRUE(store->Save());
        store->SetFloat("wind", -0.0f);
        EXPECT_TRUE(std::signbit(store->GetFloat("wind")));
    }
    EXPECT_TRUE(std::signbit(Store::Open(folder)->GetFloat("wind")));
}

TEST_F(StoreTest, MissingKeysGiveTheFallback) {
    auto store = Store::Open(folder);
    EXPECT_EQ(store->GetInt("none"), 0);
    EXPECT_EQ(store->GetInt("none", 3), 3);
    EXPECT_EQ(store->GetFloat("none"), 0.0f);
    EXPECT_EQ(store->GetString("none"), "");
    EXPECT_EQ(store->GetString("none", "dflt"), "dflt");
    EXPECT_FALSE(store->GetBool("none"));
    EXPECT_FALSE(store->HasKey("none"));
}

TEST_F(StoreTest, ReadingAnotherTypeConvertsOrFallsBack) {
    auto store = Store::Open(folder);
    store->SetInt("int", 3);
    store->SetInt("zero", 0);
    store->SetFloat("float", 2.75f);
    store->SetString("text", "12");
    store->SetBool("bool", true);
    EXPECT_EQ(store->GetFloat("int", -1.0f), 3.0f);
    EXPECT_TRUE(store->GetBool("int"));
    EXPECT_FALSE(store->GetBool("zero", true));
    EXPECT_EQ(store->GetInt("bool", -1), 1);
    EXPECT_EQ(store->GetInt("float", -1), -1);
    EXPECT_FALSE(store->GetBool("float", false));
    EXPECT_EQ(store->GetFloat("bool", -1.0f), -1.0f);
    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->GetString("int", "fb"), "fb");
    store->SetString("int", "now text");
    EXPECT_EQ(store->GetInt("int", -1), -1);
    EXPECT_EQ(store->GetString("int"), "now text");
}

TEST_F(StoreTest, DeletedKeysStayDeletedAfterReopen) {
    {
        auto store = Store::Open(folder);
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        ASSERT_TRUE(store->Save());
        store->DeleteKey("a");
        store->SetInt("d", 4);
        store->DeleteKey("d");
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("a", -1), -1);
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"b", "c"}));
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = Store::Open(folder);
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"b", "c"}));
        store->DeleteAll();
        EXPECT_TRUE(store->Keys().empty());
        store->SetInt("after", 5);
        ASSERT_TRUE(store->Save());
    }
    auto store = Store::Open(folder);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"after"}));
}

TEST_F(StoreTest, LongTextsReadFromTheDatabaseFollowEveryLaterWrite) {
    const std::string venue(300000, 'h');
    {
        auto store = Store::Open(folder);
        for (const char* key : {"kept", "replaced", "shortened", "deleted"}) store->SetString(key, venue);
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = Store::Open(folder);
        EXPECT_EQ(store->GetString("kept"), venue);
        store->SetString("replaced", venue + "2");
        store->SetString("shortened", "short");
        store->DeleteKey("deleted");
        // Unsaved writes are read back before the database has them.
        EXPECT_EQ(store->GetString("replaced"), venue + "2");
        EXPECT_EQ(store->GetString("shortened"), "short");
        EXPECT_FALSE(store->HasKey("deleted"));
        EXPECT_EQ(store->GetInt("kept", -1), -1);
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"kept", "replaced", "shortened"}));
        ASSERT_TRUE(store->Save());
    }
    auto store = Store::Open(folder);
    EXPECT_EQ(store->GetString("kept"), venue);
    EXPECT_EQ(store->GetString("replaced"), venue + "2");
    EXPECT_EQ(store->GetString("shortened"), "short");
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"kept", "replaced", "shortened"}));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("kept"));
    EXPECT_EQ(store->GetString("kept", "none"), "none");
    EXPECT_TRUE(store->Keys().empty());
}

// Opening does not list the long texts: a key is looked up when asked for, and one found without
// a text reads the text saved under it later.
TEST_F(StoreTest, AKeyFoundWithoutALongTextReadsOneSavedLater) {
    const std::string venue(300000, 'h');
    {
        auto store = Store::Open(folder);
        store->SetString("earlier", venue);
        ASSERT_TRUE(store->Save());
    }
    auto store = Store::Open(folder);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(store->HasKey("later"));
    store->SetString("later", venue + "2");
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(store->GetString("later"), venue + "2");
    EXPECT_EQ(store->GetString("earlier"), venue);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"earlier", "later"}));
}

TEST_F(StoreTest, LongTextsAreStoredCompressedAndThoseStoredWholeStillRead) {
    std::string venue;
    for (int i = 0; venue.size() < 500000; ++i) venue += "<Point x=\"" + FormatInt(i % 977) + "\" y=\"-3.5\" />\n";
    {
        auto store = Store::Open(folder);
        store->SetString("new venue", venue);
        ASSERT_TRUE(store->Save());
    }
    // A long text as stores wrote it before compression: sealed whole under the text type (2).
    const std::string keyText = ReadFile(folder / "store.key");
    const Bytes sealed = Crypto::AesGcmSeal(Bytes(keyText.begin(), keyText.end()), venue);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "store.db").c_str(), &database), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(database, "INSERT INTO prefs (key, type, value) VALUES ('old venue', 2, ?1)", -1,
                                 &insert, nullptr),
              SQLITE_OK);
    sqlite3_bind_blob(insert, 1, sealed.data(), static_cast<int>(sealed.size()), SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
    sqlite3_stmt* size = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(database, "SELECT length(value) FROM texts WHERE key = 'new venue'", -1, &size, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(size), SQLITE_ROW);
    EXPECT_LT(sqlite3_column_int(size, 0), static_cast<int>(venue.size() / 20));
    sqlite3_finalize(size);
    sqlite3_close(database);

    auto store = Store::Open(folder);
    EXPECT_EQ(store->GetString("new venue"), venue);
    EXPECT_EQ(store->GetString("old venue"), venue);
    EXPECT_TRUE(log.Lines().empty());
}

// Every build reads a stored long text as its length and a zlib stream, some with plain
// uncompress, which checks the stream's checksum: the stream is what zlib itself writes.
TEST_F(StoreTest, AStoredLongTextIsItsLengthAndZlibsOwnStream) {
    std::string venue;
    for (int i = 0; venue.size() < 300000; ++i) venue += "<Point x=\"" + FormatInt(i % 977) + "\" y=\"-3.5\" />\n";
    {
        auto store = Store::Open(folder);
        store->SetString("venue", venue);
        ASSERT_TRUE(store->Save());
    }
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "store.db").c_str(), &database), SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(database, "SELECT type, value FROM texts WHERE key = 'venue'", -1, &row, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(row, 0), 4);
    const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(row, 1));
    const Bytes sealed(blob, blob + sqlite3_column_bytes(row, 1));
    sqlite3_finalize(row);
    sqlite3_close(database);
    const std::string keyText = ReadFile(folder / "store.key");
    const std::optional<std::string> packed = Crypto::AesGcmOpen(Bytes(keyText.begin(), keyText.end()), sealed);
    ASSERT_TRUE(packed);
    ASSERT_GT(packed->size(), 4u);
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(static_cast<unsigned char>((*packed)[i])) << (8 * i);
    EXPECT_EQ(length, venue.size());

    z_stream stream{};
    ASSERT_EQ(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS, 6, Z_DEFAULT_STRATEGY), Z_OK);
    std::string zlibs(deflateBound(&stream, venue.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(venue.data());
    stream.avail_in = static_cast<uInt>(venue.size());
    stream.next_out = reinterpret_cast<Bytef*>(zlibs.data());
    stream.avail_out = static_cast<uInt>(zlibs.size());
    ASSERT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    zlibs.resize(stream.total_out);
    deflateEnd(&stream);
    EXPECT_TRUE(packed->compare(4, std::string::npos, zlibs) == 0);

    std::string unpacked(venue.size(), '\0');
    uLongf unpackedSize = unpacked.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &unpackedSize,
                         reinterpret_cast<const Bytef*>(packed->data() + 4), packed->size() - 4),
              Z_OK);
    EXPECT_EQ(unpackedSize, venue.size());
    EXPECT_TRUE(unpacked == venue);
}

TEST_F(StoreTest, AStoreWrittenByAnEarlierBuildOpensWithEveryValue) {
    const fs::path fixture = fs::path(SKIJUMP_TEST_SOURCE_DIR) / "fixture_store";
    for (const char* name : {"store.db", "store.key"}) fs::copy_file(fixture / name, folder / name);
    auto store = Store::Open(folder);
    EXPECT_EQ(store->Problem(), "");
    EXPECT_TRUE(store->GetBool("0SJPEnabled0"));
    EXPECT_EQ(store->GetFloat("AVG_FRAMERATE"), -1.0f);
    EXPECT_EQ(store->GetInt("AfterFirstRun"), 1);
    EXPECT_EQ(store->GetInt("BACKGROUND_QUALITY"), 1);
    EXPECT_TRUE(store->HasKey("VERSION_INTERNAL"));
    EXPECT_EQ(store->GetString("VERSION_INTERNAL", "none"), "");
    EXPECT_EQ(store->GetString("RAWNTIOQNGOIQGNOIQ26_0_TEST"),
              "[{\"pick\":null,\"enabled\":true,\"name\":\"DOLINA LETALNIC\",\"complex_name\":\"Dolina Letalnic\","
              "\"kp\":200,\"hs\":240,\"location\":34,\"ver\":1.28,\"cName\":\"\",\"cUID\":\"\",\"hillsCount\":1}]");
    // The venue's full text, stored compressed: 787,232 bytes of hill file.
    const std::string venue = store->GetString("TBUILT_INC26H-1FullComplex");
    EXPECT_EQ(venue.size(), 787232u);
    EXPECT_EQ(Crypto::Sha256Hex(venue), "fb7f63c07c09c0723aecf2f9c998af1d2d11e84ff82d39dffe50ca9e27501ab1");
    EXPECT_EQ(store->Keys().size(), 7u);
    EXPECT_TRUE(log.Lines().empty());
    store.reset();
    // The venue has moved to the long texts' table, and reads from there.
    EXPECT_EQ(KeysIn(folder, "texts"), (std::vector<std::string>{"TBUILT_INC26H-1FullComplex"}));
    EXPECT_EQ(KeysIn(folder, "prefs").size(), 6u);
    auto again = Store::Open(folder);
    EXPECT_EQ(Crypto::Sha256Hex(again->GetString("TBUILT_INC26H-1FullComplex")),
              "fb7f63c07c09c0723aecf2f9c998af1d2d11e84ff82d39dffe50ca9e27501ab1");
    EXPECT_EQ(again->GetInt("AfterFirstRun"), 1);
    EXPECT_EQ(again->Keys().size(), 7u);
}

// Ends the process at the given step of SQLite's machine, on every connection it opens: a crash
// at a chosen point of an opening.
int stepsLeft = 0;
int KillAtStep(void*) {
    if (--stepsLeft == 0) kill(getpid(), SIGKILL);
    return 0;
}
int steps = 0;
int CountStep(void*) {
    ++steps;
    return 0;
}
int WatchKilling(sqlite3* database, const char**, const sqlite3_api_routines*) {
    sqlite3_progress_handler(database, 1, KillAtStep, nullptr);
    return SQLITE_OK;
}
int WatchCounting(sqlite3* database, const char**, const sqlite3_api_routines*) {
    sqlite3_progress_handler(database, 1, CountStep, nullptr);
    return SQLITE_OK;
}

// A saved store of `venues` long texts ("venue0".., numbers that compress only about half, so each
// spans pages) and `settings` short ones ("setting0"..); what was written.
std::map<std::string, std::string> FillWithVenues(const fs::path& folder, int venues, int settings) {
    std::map<std::string, std::string> written;
    std::mt19937 random(static_cast<unsigned>(venues * 100 + settings));
    for (int i = 0; i < venues; ++i) {
        std::string& venue = written["venue" + FormatInt(i)];
        while (venue.size() < 25000) venue += FormatInt(static_cast<int64_t>(random() % 1000000)) + ";";
    }
    for (int i = 0; i < settings; ++i) written["setting" + FormatInt(i)] = std::string(100, 's') + FormatInt(i);
    auto store = Store::Open(folder);
    for (const auto& [key, value] : written) store->SetString(key, value);
    EXPECT_TRUE(store->Save());
    return written;
}

// store.db replaced by `bytes`, with no log or other file of the one before.
void PutDatabase(const fs::path& folder, std::string_view bytes) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != "store.key") fs::remove(entry.path());
    WriteFile(folder / "store.db", bytes);
}

// Kills an opening of the database `before` at about 40 points of its work, each time on a fresh
// copy, and has `check` look at what the next opening finds; how many openings were killed.
int KillOpeningsAtFortyPoints(const fs::path& folder, const std::string& before,
                              const std::function<void(Store&, int at)>& check) {
    PutDatabase(folder, before);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchCounting));
    steps = 0;
    Store::Open(folder);
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(WatchCounting));
    const int openingSteps = steps;
    EXPECT_GT(openingSteps, 1000);

    int killed = 0;
    for (int at = 1; at < openingSteps; at += std::max(openingSteps / 40, 1)) {
        PutDatabase(folder, before);
        pid_t child = fork();
        EXPECT_GE(child, 0);
        if (child < 0) return killed;
        if (child == 0) {
            stepsLeft = at;
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchKilling));
            Store::Open(folder);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) ++killed;
        auto store = Store::Open(folder);
        EXPECT_EQ(store->Problem(), "") << at;
        check(*store, at);
        store.reset();
        EXPECT_TRUE(DamagedFiles(folder).empty()) << at;
    }
    return killed;
}

TEST_F(StoreTest, AnOpeningKilledWhileItMovesTheLongTextsLosesNothing) {
    const std::map<std::string, std::string> written = FillWithVenues(folder, 12, 12);
    // As a build before the long texts' table left it: every row among the settings.
    ASSERT_TRUE(RunSql(folder, "INSERT INTO prefs SELECT * FROM texts; DROP TABLE texts"));
    const std::string earlier = ReadFile(folder / "store.db");
    const int killed = KillOpeningsAtFortyPoints(folder, earlier, [&](Store& store, int at) {
        for (const auto& [key, value] : written) EXPECT_EQ(store.GetString(key), value) << key << " at " << at;
        EXPECT_EQ(KeysIn(folder, "texts").size(), 12u) << at;
    });
    EXPECT_GE(killed, 35);
}

TEST_F(StoreTest, UnsavedWritesAreLostAtACrashButSavedOnesSurvive) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = Store::Open(folder);
        store->SetInt("saved", 1);
        store->SetString("text", "saved");
        if (!store->Save()) _exit(2);
        store->SetInt("saved", 2);
        store->SetInt("unsaved", 3);
        store->DeleteKey("text");
        _exit(0);  // no destructor: the process dies before saving again
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    auto store = Store::Open(folder);
    EXPECT_EQ(store->GetInt("saved"), 1);
    EXPECT_EQ(store->GetString("text"), "saved");
    EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(StoreTest, DestructionSavesPendingWrites) {
    Store::Open(folder)->SetInt("kept", 9);
    EXPECT_EQ(Store::Open(folder)->GetInt("kept"), 9);
}

TEST_F(StoreTest, KillDuringSaveLoopKeepsEverySavedValueConsistent) {
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(acks[0]);
        auto store = Store::Open(folder);
        store->SetString("before", "kept");
        if (!store->Save()) _exit(2);
        for (int i = 1; i < 1000000; ++i) {
            store->SetInt("counter", i);
            store->SetString("mirror", "value-" + FormatInt(i));
            store->SetFloat("half", static_cast<float>(i) * 0.5f);
            if (!store->Save()) _exit(2);
            if (write(acks[1], &i, sizeof i) != sizeof i) _exit(3);
        }
        _exit(0);
    }
    close(acks[1]);
    int lastSaved = 0;
    int i = 0;
    while (lastSaved < 50 && read(acks[0], &i, sizeof i) == sizeof i) lastSaved = i;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(acks[0], &i, sizeof i) == sizeof i) lastSaved = i;
    close(acks[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own before it was killed";
    ASSERT_GE(lastSaved, 50);

    auto store = Store::Open(folder);
    int counter = store->GetInt("counter");
    EXPECT_GE(counter, lastSaved);
    EXPECT_EQ(store->GetString("mirror"), "value-" + FormatInt(counter));
    EXPECT_EQ(store->GetFloat("half"), static_cast<float>(counter) * 0.5f);
    EXPECT_EQ(store->GetString("before"), "kept");
    EXPECT_TRUE(DamagedFiles(folder).empty());
}

TEST_F(StoreTest, GarbageDatabaseIsMovedAsideAndAFreshOneWorks) {
    const std::string garbage(5000, '\x5A');
    WriteFile(folder / "store.db", garbage);
    {
        auto store = Store::Open(folder);
        EXPECT_TRUE(LoggedError("damaged"));
        EXPECT_TRUE(store->Keys().empty());
        store->SetInt("fresh", 1);
        EXPECT_TRUE(store->Save());
    }
    auto damaged = DamagedFiles(folder);
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(ReadFile(damaged[0]), garbage);
    EXPECT_EQ(Store::Open(folder)->GetInt("fresh"), 1);
    EXPECT_EQ(DamagedFiles(folder).size(), 1u);
}

TEST_F(StoreTest, DatabaseFailingTheIntegrityCheckIsMovedAside) {
    {
        auto store = Store::Open(folder);
        for (int i = 0; i < 400; ++i) store->SetString("key" + FormatInt(i), std::string(300, 'v'));
        ASSERT_TRUE(store->Save());
    }
    std::string bytes = ReadFile(folder / "store.db");
    ASSERT_GT(bytes.size(), 16384u);
    // Scribble over the middle of a b-tree page, leaving the file header intact.
    for (size_t i = 8192 + 8; i < 8192 + 1200; ++i) bytes[i] = static_cast<char>(i * 37);
    WriteFile(folder / "store.db", bytes);

    auto store = Store::Open(folder);
    EXPECT_TRUE(LoggedError("damaged"));
    EXPECT_EQ(DamagedFiles(folder).size(), 1u);
    store->SetInt("fresh", 1);
    EXPECT_TRUE(store->Save());
}

// A filled store, closed, so that every row is in store.db itself.
std::map<std::string, std::string> FillStore(const fs::path& folder) {
    std::map<std::string, std::string> written;
    auto store = Store::Open(folder);
    for (int i = 0; i < 400; ++i) {
        std::string key = "key" + FormatInt(i);
        written[key] = std::string(300, static_cast<char>('a' + i % 26)) + FormatInt(i);
        store->SetString(key, written[key]);
    }
    EXPECT_TRUE(store->Save());
    return written;
}

// The values that read back, each checked against what was written.
size_t CheckedValues(const Store& store, const std::map<std::string, std::string>& written) {
    size_t kept = 0;
    for (const auto& [key, value] : written) {
        if (!store.HasKey(key)) continue;
        EXPECT_EQ(store.GetString(key), value) << key;
        ++kept;
    }
    return kept;
}

// Whether the schema of store.db keeps a key index beside `table`, as every table had before the
// settings were ordered by key.
bool HasKeyIndex(const fs::path& folder, const std::string& table) {
    sqlite3* database = nullptr;
    bool indexed = false;
    if (sqlite3_open((folder / "store.db").c_str(), &database) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(database, "SELECT 1 FROM sqlite_schema WHERE type = 'index' AND tbl_name = ?1", -1,
                               &select, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(select, 1, table.c_str(), -1, SQLITE_STATIC);
            indexed = sqlite3_step(select) == SQLITE_ROW;
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(database);
    return indexed;
}

// Gives the settings' table of store.db the shape builds before the key order wrote: numbered rows
// with a key index beside them, and no free page left for a later write to take.
void PutSettingsInNumberedRows(const fs::path& folder) {
    ASSERT_TRUE(RunSql(folder,
                       "CREATE TABLE numbered (key TEXT PRIMARY KEY, type INTEGER, value BLOB);"
                       "INSERT INTO numbered SELECT key, type, value FROM prefs; DROP TABLE prefs;"
                       "ALTER TABLE numbered RENAME TO prefs; VACUUM"));
    ASSERT_TRUE(HasKeyIndex(folder, "prefs"));
}

TEST_F(StoreTest, AStoreWithAKeyIndexBesideTheSettingsOpensWithEveryValue) {
    const fs::path fixture = fs::path(SKIJUMP_TEST_SOURCE_DIR) / "fixture_store_before_key_order";
    for (const char* name : {"store.db", "store.key"}) fs::copy_file(fixture / name, folder / name);
    ASSERT_TRUE(HasKeyIndex(folder, "prefs"));
    for (int opening = 0; opening < 2; ++opening) {
        auto store = Store::Open(folder);
        EXPECT_EQ(store->Problem(), "");
        EXPECT_TRUE(store->GetBool("0SJPEnabled0"));
        EXPECT_EQ(store->GetFloat("AVG_FRAMERATE"), -1.0f);
        EXPECT_EQ(store->GetInt("AfterFirstRun"), 1);
        EXPECT_EQ(store->GetInt("BACKGROUND_QUALITY"), 1);
        EXPECT_EQ(store->GetString("VERSION_INTERNAL", "none"), "");
        EXPECT_EQ(store->GetString("RAWNTIOQNGOIQGNOIQ26_0_TEST").size(), 167u);
        EXPECT_EQ(Crypto::Sha256Hex(store->GetString("TBUILT_INC26H-1FullComplex")),
                  "fb7f63c07c09c0723aecf2f9c998af1d2d11e84ff82d39dffe50ca9e27501ab1");
        EXPECT_EQ(store->Keys().size(), 7u);
        store.reset();
        EXPECT_FALSE(HasKeyIndex(folder, "prefs")) << opening;
        EXPECT_EQ(KeysIn(folder, "prefs").size(), 6u);
        EXPECT_EQ(KeysIn(folder, "texts"), (std::vector<std::string>{"TBUILT_INC26H-1FullComplex"}));
    }
    EXPECT_TRUE(log.Lines().empty());
}

// What a build before the key order does with the settings' table: make it if it is missing, read
// it and write rows into it. Its writes reach a store of today's shape.
TEST_F(StoreTest, AnEarlierBuildsWritesToTheSettingsReadBack) {
    {
        auto store = Store::Open(folder);
        store->SetInt("kept", 1);
        store->SetInt("replaced", 2);
        ASSERT_TRUE(store->Save());
    }
    ASSERT_TRUE(RunSql(folder,
                       "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER, value BLOB);"
                       "INSERT OR REPLACE INTO prefs (key, type, value) SELECT 'replaced', type, value FROM prefs "
                       "WHERE key = 'kept';"
                       "INSERT OR REPLACE INTO prefs (key, type, value) SELECT 'added', type, value FROM prefs "
                       "WHERE key = 'kept'"));
    auto store = Store::Open(folder);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"added", "kept", "replaced"}));
    EXPECT_EQ(store->GetInt("replaced"), 1);
    EXPECT_EQ(store->GetInt("added"), 1);
}

TEST_F(StoreTest, AnOpeningKilledWhileItOrdersTheSettingsByKeyLosesNothing) {
    const std::map<std::string, std::string> written = FillWithVenues(folder, 4, 40);
    PutSettingsInNumberedRows(folder);
    const std::string before = ReadFile(folder / "store.db");
    const int killed = KillOpeningsAtFortyPoints(folder, before, [&](Store& store, int at) {
        for (const auto& [key, value] : written) EXPECT_EQ(store.GetString(key), value) << key << " at " << at;
        EXPECT_FALSE(HasKeyIndex(folder, "prefs")) << at;
        EXPECT_EQ(KeysIn(folder, "prefs").size(), 40u) << at;
    });
    EXPECT_GE(killed, 35);
}

// A database that cannot grow, as on a full disk: every connection may use no more pages than
// the file has.
int fullPageCount = 0;
int WatchFilling(sqlite3* database, const char**, const sqlite3_api_routines*) {
    sqlite3_exec(database, ("PRAGMA max_page_count = " + FormatInt(fullPageCount)).c_str(), nullptr, nullptr, nullptr);
    return SQLITE_OK;
}

TEST_F(StoreTest, SettingsThatCannotBeOrderedByKeyOnAFullDiskAreReadWhereTheyAre) {
    const std::map<std::string, std::string> written = FillStore(folder);
    PutSettingsInNumberedRows(folder);
    const std::string before = ReadFile(folder / "store.db");
    fullPageCount = static_cast<int>(before.size() / 4096);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchFilling));
    {
        auto store = Store::Open(folder);
        EXPECT_EQ(store->Problem(), "");
        EXPECT_TRUE(store->Persistent());
        EXPECT_EQ(CheckedValues(*store, written), written.size());
        EXPECT_TRUE(log.Contains(LogLevel::WARNING, "cannot be moved"));
    }
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(WatchFilling));
    EXPECT_TRUE(HasKeyIndex(folder, "prefs"));
    EXPECT_TRUE(DamagedFiles(folder).empty());
    // Once the disk has room, the next opening makes the move.
    auto store = Store::Open(folder);
    EXPECT_EQ(store->Problem(), "");
    EXPECT_EQ(CheckedValues(*store, written), written.size());
    store.reset();
    EXPECT_FALSE(HasKeyIndex(folder, "prefs"));
}

// The opening's check of the settings leaves the order of their keys to the read that follows it:
// rows out of that order are damage all the same, and the file is replaced as for any other.
TEST_F(StoreTest, SettingsOutOfTheOrderOfTheirKeysAreFoundDamagedAtOpening) {
    {
        auto store = Store::Open(folder);
        store->SetInt("order-b", 1);
        store->SetInt("order-c", 2);
        store->SetInt("other", 3);
        ASSERT_TRUE(store->Save());
    }
    std::string bytes = ReadFile(folder / "store.db");
    const size_t b = bytes.find("order-b");
    const size_t c = bytes.find("order-c");
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(c, std::string::npos);
    ASSERT_EQ(bytes.find("order-b", b + 1), std::string::npos);
    ASSERT_EQ(bytes.find("order-c", c + 1), std::string::npos);
    // The two keys change places, each row and page staying sound in itself.
    std::swap(bytes[b + 6], bytes[c + 6]);
    WriteFile(folder / "store.db", bytes);

    auto store = Store::Open(folder);
    EXPECT_NE(store->Problem().find("damaged"), std::string::npos) << store->Problem();
    EXPECT_EQ(DamagedFiles(folder).size(), 1u);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"order-b", "order-c", "other"}));
    EXPECT_EQ(store->GetInt("other"), 3);
    store->SetInt("fresh", 1);
    EXPECT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(Store::Open(folder)->Problem(), "");
}

TEST_F(StoreTest, ADamagedPageLosesOnlyTheRowsOnItAndTheRestIsCopiedUnderTheSameKey) {
    const std::map<std::string, std::string> written = FillStore(folder);
    const std::string key = ReadFile(folder / "store.key");
    const std::string pristine = ReadFile(folder / "store.db");
    const size_t pages = pristine.size() / 4096;
    ASSERT_GT(pages, 20u);
    std::mt19937 random(20);
    std::string bytes = pristine;
    for (size_t i = 0; i < 4096; ++i) bytes[pages / 2 * 4096 + i] = static_cast<char>(random());
    WriteFile(folder / "store.db", bytes);

    {
        auto store = Store::Open(folder);
        EXPECT_TRUE(store->Persistent());
        EXPECT_NE(store->Problem().find("damaged"), std::string::npos) << store->Problem();
        // One page holds about a dozen of these rows.
        EXPECT_GE(CheckedValues(*store, written), written.size() - 24) << store->Problem();
        EXPECT_EQ(DamagedFiles(folder).size(), 1u);
    }
    EXPECT_EQ(ReadFile(folder / "store.key"), key);
    auto again = Store::Open(folder);
    EXPECT_EQ(again->Problem(), "");
    EXPECT_GE(CheckedValues(*again, written), written.size() - 24);
}

TEST_F(StoreTest, ADamagedPageAnywhereNeverGivesAWrongValue) {
    const std::map<std::string, std::string> written = FillStore(folder);
    const std::string pristine = ReadFile(folder / "store.db");
    std::mt19937 random(7);
    for (size_t page = 1; page < pristine.size() / 4096; ++page) {
        std::string bytes = pristine;
        for (size_t i = 0; i < 4096; ++i) bytes[page * 4096 + i] = static_cast<char>(random());
        PutDatabase(folder, bytes);
        auto store = Store::Open(folder);
        CheckedValues(*store, written);
        EXPECT_TRUE(store->Persistent()) << page;
    }
}

// The opening does not check the long texts' table. Damage there costs at most the texts on the
// damaged page, never a wrong value, and once met, by a read or a write, the next save has the
// whole file checked and a damaged one replaced, so that saving goes on.
TEST_F(StoreTest, ADamagedPageAmongTheLongTextsNeverGivesAWrongValueAndSavingGoesOn) {
    std::map<std::string, std::string> written = FillWithVenues(folder, 8, 30);
    const std::string pristine = ReadFile(folder / "store.db");
    ASSERT_GT(pristine.size() / 4096, 30u);
    std::mt19937 random(3);
    int mendedAfterOpening = 0;
    for (size_t page = 1; page < pristine.size() / 4096; ++page) {
        std::string bytes = pristine;
        for (size_t i = 0; i < 4096; ++i) bytes[page * 4096 + i] = static_cast<char>(random());
        PutDatabase(folder, bytes);
        {
            auto store = Store::Open(folder);
            const bool movedAsideAtOpening = !DamagedFiles(folder).empty();
            CheckedValues(*store, written);
            // Damage the opening did not find lies among the long texts, and costs no setting.
            if (!movedAsideAtOpening) {
                for (int i = 0; i < 30; ++i) EXPECT_TRUE(store->HasKey("setting" + FormatInt(i))) << page;
            }
            store->SetString("venue0", written["venue0"] + "!");
            store->SetInt("after", static_cast<int>(page));
            EXPECT_TRUE(store->Save()) << page;
            if (!movedAsideAtOpening && !DamagedFiles(folder).empty()) ++mendedAfterOpening;
        }
        auto again = Store::Open(folder);
        EXPECT_EQ(again->GetInt("after"), static_cast<int>(page));
        EXPECT_EQ(again->GetString("venue0"), written["venue0"] + "!") << page;
        EXPECT_TRUE(again->Persistent()) << page;
    }
    EXPECT_GT(mendedAfterOpening, 0);
}

// A save on a disk that fills before its commit, or a game killed after a large one, leaves the
// write-ahead log as large as it grew; kept for reuse, it would hold that room at every later start.
// The failed save empties it, and so does the next opening.
TEST_F(StoreTest, NoWriteAheadLogIsLeftHoldingTheRoomALargeSaveTook) {
    struct Case {
        const char* name;
        // The most bytes a file may hold in the saving process, or 0 for no limit.
        rlim_t fileLimit;
        bool saved;
    };
    const Case cases[] = {
        {"the disk fills before the commit", 2u << 20, false},
        {"the game is killed after the commit", 0, true},
    };
    const fs::path log = folder / "store.db-wal";
    constexpr uintmax_t Small = 64 * 1024;
    for (const Case& c : cases) {
        fs::remove_all(folder);
        const std::map<std::string, std::string> written = FillStore(folder);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (c.fileLimit > 0) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{c.fileLimit, c.fileLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            auto store = Store::Open(folder);
            // Letters drawn at random compress little: some 5 MB to store.
            std::mt19937 random(5);
            for (int i = 0; i < 8; ++i) {
                std::string text(1 << 20, ' ');
                for (char& letter : text) letter = static_cast<char>('a' + random() % 26);
                store->SetString("large" + FormatInt(i), std::move(text));
            }
            const bool saved = store->Save();
            std::error_code error;
            const bool logLeft = fs::exists(log) && fs::file_size(log, error) > Small;
            // Killed: no destructor closes the database.
            _exit(saved == c.saved && logLeft == c.saved ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name;
        auto store = Store::Open(folder);
        std::error_code error;
        EXPECT_TRUE(!fs::exists(log) || fs::file_size(log, error) <= Small) << c.name;
        EXPECT_EQ(CheckedValues(*store, written), written.size()) << c.name;
        EXPECT_EQ(store->HasLongText("large7"), c.saved) << c.name;
    }
}

// A number SQLite answers about store.db, or -1.
int64_t AskDatabase(const fs::path& folder, const std::string& sql) {
    sqlite3* database = nullptr;
    int64_t answer = -1;
    if (sqlite3_open((folder / "store.db").c_str(), &database) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(database, sql.c_str(), -1, &select, nullptr) == SQLITE_OK &&
            sqlite3_step(select) == SQLITE_ROW)
            answer = sqlite3_column_int64(select, 0);
        sqlite3_finalize(select);
    }
    sqlite3_close(database);
    return answer;
}

int64_t RootPage(const fs::path& folder, const std::string& table) {
    return AskDatabase(folder, "SELECT rootpage FROM sqlite_schema WHERE name = '" + table + "'");
}

// How many pages of a kind ("internal", "leaf") the b-tree of `table` has.
int64_t PagesOf(const fs::path& folder, const std::string& table, const std::string& kind) {
    return AskDatabase(folder,
                       "SELECT count(*) FROM dbstat WHERE name = '" + table + "' AND pagetype = '" + kind + "'");
}

// store.db with page `page` (counted from 1) overwritten by random bytes.
std::string WithPageOverwritten(const fs::path& folder, int64_t page, unsigned seed) {
    std::string bytes = ReadFile(folder / "store.db");
    std::mt19937 random(seed);
    for (size_t i = 0; i < 4096; ++i) bytes[(page - 1) * 4096 + i] = static_cast<char>(random());
    return bytes;
}

// SQLite reaches a row only through the pages above it: with the root of the settings overwritten it
// reaches none. Read page by page, every leaf still gives its rows. A table ordered by key keeps one
// row between each two neighbouring leaves on an interior page, L - 1 of them over L leaves, so
// those not found on an intact interior page are the ones the root held, and the loss told.
TEST_F(StoreTest, ADamagedRootPageOfTheSettingsCostsOnlyTheRowsItHeld) {
    struct Case {
        const char* name;
        std::function<std::map<std::string, std::string>()> fill;
    };
    const Case cases[] = {
        // Long rows: few fit an interior page, so the tree is three pages deep.
        {"long values", [&] { return FillStore(folder); }},
        // A profile's settings: one root above the leaves.
        {"short values",
         [&] {
             std::map<std::string, std::string> written;
             auto store = Store::Open(folder);
             for (int i = 0; i < 310; ++i) {
                 const std::string key = "profile" + FormatInt(i / 10) + "/setting" + FormatInt(i);
                 written[key] = FormatInt(i * 7);
                 store->SetString(key, written[key]);
             }
             EXPECT_TRUE(store->Save());
             return written;
         }},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder);
        const std::map<std::string, std::string> written = c.fill();
        const int64_t root = RootPage(folder, "prefs");
        const int64_t onRoot =
            AskDatabase(folder, "SELECT ncell FROM dbstat WHERE name = 'prefs' AND pageno = " + FormatInt(root));
        ASSERT_GT(PagesOf(folder, "prefs", "leaf"), 3) << c.name;
        ASSERT_GT(onRoot, 0) << c.name;
        PutDatabase(folder, WithPageOverwritten(folder, root, 11));

        auto store = Store::Open(folder);
        EXPECT_TRUE(store->Persistent()) << c.name;
        const size_t onLeaves = written.size() - static_cast<size_t>(onRoot);
        EXPECT_EQ(CheckedValues(*store, written), onLeaves) << c.name;
        EXPECT_EQ(store->Problem(), "The settings were damaged: " + FormatInt(static_cast<int64_t>(onLeaves)) +
                                        " stored values were kept, " + FormatInt(onRoot) + " could not be read.")
            << c.name;
        EXPECT_EQ(DamagedFiles(folder).size(), 1u) << c.name;
        store.reset();
        EXPECT_EQ(CheckedValues(*Store::Open(folder), written), onLeaves) << c.name;
    }
}

// The opening does not check the long texts' table; asking whether a venue is stored reaches its
// row, so a damaged page above the rows is met there, and the save mends it. The table's interior
// pages hold no row, so every text is read from its leaves and none is lost.
TEST_F(StoreTest, ADamagedRootPageOfTheLongTextsIsMetWhenOneIsSoughtAndCostsNone) {
    const std::map<std::string, std::string> written = FillWithVenues(folder, 12, 30);
    ASSERT_GE(PagesOf(folder, "texts", "internal"), 1);
    PutDatabase(folder, WithPageOverwritten(folder, RootPage(folder, "texts"), 12));

    auto store = Store::Open(folder);
    EXPECT_EQ(store->Problem(), "");
    EXPECT_FALSE(store->DamageMet());
    EXPECT_FALSE(store->HasLongText("venue0"));
    EXPECT_TRUE(store->DamageMet());
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->DamageMet());
    EXPECT_EQ(store->Problem(), "The settings were damaged: " + FormatInt(static_cast<int64_t>(written.size())) +
                                    " stored values were kept.");
    EXPECT_TRUE(store->LostKeys().empty());
    EXPECT_EQ(CheckedValues(*store, written), written.size());
    EXPECT_TRUE(store->HasLongText("venue0"));
    EXPECT_FALSE(store->HasLongText("setting0"));
    EXPECT_FALSE(store->HasLongText("nothing"));
}

// A long text whose own page is damaged is lost, and named by its key, which the texts' key index
// keeps apart from it.
TEST_F(StoreTest, ALongTextLostToDamageIsNamed) {
    const std::map<std::string, std::string> written = FillWithVenues(folder, 12, 30);
    // A run of its sealed bytes far into the text lies on one of its overflow pages.
    const std::string database = ReadFile(folder / "store.db");
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "store.db").c_str(), &reader), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT value FROM texts WHERE key = 'venue7'", -1, &select, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
    ASSERT_GT(sqlite3_column_bytes(select, 0), 9000);
    const std::string run(static_cast<const char*>(sqlite3_column_blob(select, 0)) + 8000, 64);
    sqlite3_finalize(select);
    sqlite3_close(reader);
    const size_t at = database.find(run);
    ASSERT_NE(at, std::string::npos);
    PutDatabase(folder, WithPageOverwritten(folder, static_cast<int64_t>(at / 4096 + 1), 13));

    auto store = Store::Open(folder);
    EXPECT_EQ(store->GetString("venue7", "gone"), "gone");
    EXPECT_TRUE(store->DamageMet());
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->LostKeys(), std::vector<std::string>{"venue7"});
    EXPECT_NE(store->Problem().find(", 1 could not be read"), std::string::npos) << store->Problem();
    EXPECT_EQ(CheckedValues(*store, written), written.size() - 1);
}

// A key that opens none of the rows a damaged database still gives is refused as it is for a sound
// one: nothing is moved aside or stored under it, and with the right key back the salvage keeps them.
TEST_F(StoreTest, AWrongKeyBesideADamagedDatabaseLeavesItForTheRightOne) {
    struct Case {
        const char* name;
        std::function<int64_t()> page;
    };
    const Case cases[] = {
        {"root of the settings", [&] { return RootPage(folder, "prefs"); }},
        {"a leaf of the settings", [&] { return RootPage(folder, "prefs") + 10; }},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder);
        const std::map<std::string, std::string> written = FillStore(folder);
        const std::string key = ReadFile(folder / "store.key");
        PutDatabase(folder, WithPageOverwritten(folder, c.page(), 14));
        const std::string damaged = ReadFile(folder / "store.db");
        const Bytes anotherKey = Crypto::RandomBytes(32);
        const std::string another(anotherKey.begin(), anotherKey.end());
        WriteFile(folder / "store.key", another);
        {
            auto store = Store::Open(folder);
            EXPECT_FALSE(store->Persistent()) << c.name;
            EXPECT_NE(store->Problem().find("store.key opens none of the values stored in the damaged"),
                      std::string::npos)
                << c.name << store->Problem();
            EXPECT_TRUE(store->Keys().empty()) << c.name;
            store->SetString("fresh profile", "written under the other key");
            EXPECT_FALSE(store->Save()) << c.name;
        }
        EXPECT_TRUE(ReadFile(folder / "store.db") == damaged) << c.name << ": store.db was written";
        EXPECT_TRUE(ReadFile(folder / "store.key") == another) << c.name << ": store.key was replaced";
        EXPECT_TRUE(DamagedFiles(folder).empty()) << c.name;
        WriteFile(folder / "store.key", key);
        auto store = Store::Open(folder);
        EXPECT_TRUE(store->Persistent()) << c.name;
        EXPECT_NE(store->Problem().find("damaged"), std::string::npos) << c.name;
        EXPECT_GE(CheckedValues(*store, written), written.size() - 40) << c.name;
        EXPECT_EQ(DamagedFiles(folder).size(), 1u) << c.name;
    }
}

TEST_F(StoreTest, AKeyFileThatIsWrongBesideStoredValuesKeepsThemUntouched) {
    const std::map<std::string, std::string> written = FillStore(folder);
    const std::string key = ReadFile(folder / "store.key");
    const std::string database = ReadFile(folder / "store.db");
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"a folder", [&] { fs::create_directory(folder / "store.key"); }},
        {"missing", [] {}},
        {"0 bytes", [&] { WriteFile(folder / "store.key", ""); }},
        {"16 bytes", [&] { WriteFile(folder / "store.key", key.substr(0, 16)); }},
        {"33 bytes", [&] { WriteFile(folder / "store.key", key + "x"); }},
    };
    for (const Case& c : cases) {
        fs::remove(folder / "store.key");
        c.spoil();
        {
            auto store = Store::Open(folder);
            EXPECT_FALSE(store->Persistent()) << c.name;
            EXPECT_NE(store->Problem().find("store.key"), std::string::npos) << c.name << store->Problem();
            EXPECT_NE(store->Problem().find("memory only"), std::string::npos) << c.name << store->Problem();
            EXPECT_TRUE(store->Keys().empty()) << c.name;
            store->SetInt("new", 1);
            EXPECT_FALSE(store->Save());
        }
        EXPECT_EQ(ReadFile(folder / "store.db"), database) << c.name;
        EXPECT_TRUE(DamagedFiles(folder).empty()) << c.name;
        fs::remove_all(folder / "store.key");
        WriteFile(folder / "store.key", key);
        EXPECT_EQ(CheckedValues(*Store::Open(folder), written), written.size()) << c.name;
    }
}

// A key of the right size that opens none of the stored values was never theirs: it is refused as
// a missing one is, before anything is written or moved, and the right key put back reads them all.
TEST_F(StoreTest, AKeyThatOpensNoStoredValueIsRefusedAndTheRightOneReadsThemAll) {
    struct Case {
        const char* name;
        std::function<std::map<std::string, std::string>()> fill;
    };
    const Case cases[] = {
        {"settings", [&] { return FillStore(folder); }},
        {"long texts alone", [&] { return FillWithVenues(folder, 3, 0); }},
        // As a build before the long texts' table left it, which a later opening reshapes.
        {"long texts among the settings",
         [&] {
             std::map<std::string, std::string> written = FillWithVenues(folder, 3, 5);
             EXPECT_TRUE(RunSql(folder, "INSERT INTO prefs SELECT * FROM texts; DROP TABLE texts"));
             return written;
         }},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder);
        const std::map<std::string, std::string> written = c.fill();
        const std::string key = ReadFile(folder / "store.key");
        const std::string database = ReadFile(folder / "store.db");
        const Bytes anotherKey = Crypto::RandomBytes(32);
        const std::string another(anotherKey.begin(), anotherKey.end());
        WriteFile(folder / "store.key", another);
        {
            auto store = Store::Open(folder);
            EXPECT_FALSE(store->Persistent()) << c.name;
            EXPECT_NE(store->Problem().find("store.key opens none of the values"), std::string::npos)
                << c.name << store->Problem();
            EXPECT_NE(store->Problem().find("memory only"), std::string::npos) << c.name;
            EXPECT_TRUE(store->Keys().empty()) << c.name;
            store->SetString("fresh profile", "written under the other key");
            EXPECT_FALSE(store->Save()) << c.name;
        }
        EXPECT_TRUE(LoggedError("opens none of the values")) << c.name;
        EXPECT_TRUE(ReadFile(folder / "store.db") == database) << c.name << ": store.db was written";
        EXPECT_TRUE(ReadFile(folder / "store.key") == another) << c.name << ": store.key was replaced";
        EXPECT_TRUE(DamagedFiles(folder).empty()) << c.name;
        WriteFile(folder / "store.key", key);
        auto store = Store::Open(folder);
        EXPECT_EQ(store->Problem(), "") << c.name;
        EXPECT_EQ(CheckedValues(*store, written), written.size()) << c.name;
        EXPECT_EQ(store->Keys().size(), written.size()) << c.name;
    }
}

TEST_F(StoreTest, AKeyFileThatIsWrongWithNoStoredValueIsReplaced) {
    for (const std::string& content : {std::string(), std::string(16, 'k'), std::string(33, 'k')}) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteFile(folder / "store.key", content);
        auto store = Store::Open(folder);
        EXPECT_TRUE(store->Persistent()) << content.size();
        EXPECT_EQ(store->Problem(), "");
        EXPECT_EQ(ReadFile(folder / "store.key").size(), 32u);
    }
    fs::remove_all(folder);
    fs::create_directories(folder / "store.key");
    auto store = Store::Open(folder);
    EXPECT_FALSE(store->Persistent());
    EXPECT_NE(store->Problem().find("not a file"), std::string::npos) << store->Problem();
}

TEST_F(StoreTest, KeyFileIsPrivateEvenUnderAPermissiveUmask) {
    mode_t previous = umask(0);
    auto store = Store::Open(folder);
    umask(previous);
    struct stat info {};
    ASSERT_EQ(stat((folder / "store.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
    EXPECT_FALSE(fs::exists(folder / "store.key.tmp"));
}

// A file system without hard links (a FAT memory card) refuses link(2) so: the key file is then
// placed by a rename that never replaces one already there.
TEST_F(StoreTest, AKeyFileIsPlacedByARefusingRenameWhereLinksAreMissing) {
    refusedLinks = 0;
    refuseLinks = true;
    {
        auto store = Store::Open(folder);
        refuseLinks = false;
        EXPECT_GT(refusedLinks, 0);
        EXPECT_TRUE(store->Persistent());
        EXPECT_EQ(store->Problem(), "");
        store->SetInt("kept", 7);
        EXPECT_TRUE(store->Save());
    }
    struct stat info {};
    ASSERT_EQ(stat((folder / "store.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
    EXPECT_FALSE(fs::exists(folder / "store.key.tmp"));
    EXPECT_EQ(Store::Open(folder)->GetInt("kept"), 7);
}

TEST_F(StoreTest, ValuesAreNotStoredInClear) {
    auto store = Store::Open(folder);
    store->SetString("greeting", "PlainMarkerWielkaKrokiew");
    store->SetInt("coins", 987654321);
    ASSERT_TRUE(store->Save());
    auto onDisk = [&] { return ReadFile(folder / "store.db") + ReadFile(folder / "store.db-wal"); };
    EXPECT_NE(onDisk().find("greeting"), std::string::npos);  // the keys are in clear, so the search works
    EXPECT_EQ(onDisk().find("PlainMarkerWielkaKrokiew"), std::string::npos);
    EXPECT_EQ(onDisk().find("987654321"), std::string::npos);
    store.reset();
    EXPECT_EQ(onDisk().find("PlainMarkerWielkaKrokiew"), std::string::npos);
}

TEST_F(StoreTest, ValueThatDoesNotDecipherReadsAsAbsent) {
    {
        auto store = Store::Open(folder);
        store->SetInt("good", 1);
        store->SetInt("tampered", 2);
        store->SetString("long tampered", std::string(100000, 'v'));
        ASSERT_TRUE(store->Save());
    }
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "store.db").c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database, "UPDATE prefs SET value = x'00112233' WHERE key = 'tampered'", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    // A long text is read only when asked for; the damage is found then.
    ASSERT_EQ(sqlite3_exec(database, "UPDATE texts SET value = zeroblob(100000) WHERE key = 'long tampered'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_changes(database), 1);
    sqlite3_close(database);

    auto store = Store::Open(folder);
    EXPECT_EQ(store->GetInt("good"), 1);
    EXPECT_FALSE(store->HasKey("tampered"));
    EXPECT_EQ(store->GetInt("tampered", -1), -1);
    EXPECT_FALSE(store->HasKey("long tampered"));
    EXPECT_EQ(store->GetString("long tampered", "fallback"), "fallback");
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"good"}));
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, "tampered"));
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, "long tampered"));
    store->SetInt("tampered", 5);
    ASSERT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(Store::Open(folder)->GetInt("tampered"), 5);
}

// Opening leaves the settings sealed; whichever call reaches a damaged one first, it is absent.
TEST_F(StoreTest, ASettingThatFailsItsSealIsAbsentHoweverItIsFirstReached) {
    struct Case {
        const char* name;
        std::function<void(Store&)> reach;
        int storedAfterwards;
    };
    const Case cases[] = {
        {"read", [](Store& store) { EXPECT_EQ(store.GetInt("tampered", -1), -1); }, -1},
        {"asked for", [](Store& store) { EXPECT_FALSE(store.HasKey("tampered")); }, -1},
        {"listed", [](Store& store) { EXPECT_EQ(store.Keys(), (std::vector<std::string>{"good"})); }, -1},
        // The value it was stored with is written again, not taken as already there.
        {"set to its stored value", [](Store& store) { store.SetInt("tampered", 2); }, 2},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder);
        {
            auto store = Store::Open(folder);
            store->SetInt("good", 1);
            store->SetInt("tampered", 2);
            ASSERT_TRUE(store->Save());
        }
        ASSERT_TRUE(RunSql(folder, "UPDATE prefs SET value = x'00112233' WHERE key = 'tampered'"));
        auto warnings = [&] {
            return std::ranges::count_if(log.Lines(LogLevel::WARNING), [](const std::string& line) {
                return line.find("\"tampered\" cannot be deciphered") != std::string::npos;
            });
        };
        const auto warnedBefore = warnings();
        {
            auto store = Store::Open(folder);
            c.reach(*store);
            EXPECT_EQ(store->GetInt("good"), 1) << c.name;
            EXPECT_EQ(warnings(), warnedBefore + 1) << c.name;
        }
        EXPECT_EQ(Store::Open(folder)->GetInt("tampered", -1), c.storedAfterwards) << c.name;
    }
}

// Another process's store, as the system sees it: a lock taken through an open lock file of its
// own. The descriptor, or -1 when the lock is held already.
int LockAsAnotherProcess(const fs::path& folder) {
    const int file = ::open((folder / "store.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file >= 0 && ::flock(file, LOCK_EX | LOCK_NB) == 0) return file;
    if (file >= 0) ::close(file);
    return -1;
}

TEST_F(StoreTest, AFolderWhoseStoreAnotherProcessUsesIsLeftToIt) {
    const int other = LockAsAnotherProcess(folder);
    ASSERT_GE(other, 0);
    {
        auto store = Store::Open(folder);
        EXPECT_FALSE(store->Persistent());
        EXPECT_NE(store->Problem().find("another game that is running uses the data folder"), std::string::npos)
            << store->Problem();
        EXPECT_NE(store->Problem().find("memory only"), std::string::npos);
        store->SetInt("second", 1);
        EXPECT_FALSE(store->Save());
    }
    // Neither a key nor a database of its own was made beside the other's.
    EXPECT_FALSE(fs::exists(folder / "store.key"));
    EXPECT_FALSE(fs::exists(folder / "store.db"));
    ::close(other);
    auto store = Store::Open(folder);
    EXPECT_TRUE(store->Persistent());
    EXPECT_EQ(store->Problem(), "");
}

// A test or a tool reads what a store of its own process saved; the folder stays locked to other
// processes until the last store on it closes, under whatever spelling of its path.
TEST_F(StoreTest, StoresOfOneProcessShareTheFolderUntilTheLastCloses) {
    const auto lockedToOthers = [&] {
        const int probe = LockAsAnotherProcess(folder);
        if (probe >= 0) ::close(probe);
        return probe < 0;
    };
    auto first = Store::Open(folder);
    first->SetInt("saved", 1);
    ASSERT_TRUE(first->Save());
    {
        auto second = Store::Open(folder / ".");
        EXPECT_TRUE(second->Persistent());
        EXPECT_EQ(second->Problem(), "");
        EXPECT_EQ(second->GetInt("saved"), 1);
    }
    EXPECT_TRUE(lockedToOthers());
    first.reset();
    EXPECT_FALSE(lockedToOthers());
}

TEST_F(StoreTest, UnusableFolderKeepsValuesInMemory) {
    WriteFile(folder / "file", "not a folder");
    auto store = Store::Open(folder / "file");
    ASSERT_TRUE(store);
    store->SetInt("a", 4);
    EXPECT_EQ(store->GetInt("a"), 4);
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(LoggedError("memory only"));
}

TEST_F(StoreTest, CurrentIsTheStoreThatWasSet) {
    auto store = Store::Open(folder);
    Store::SetCurrent(store.get());
    Store::Current().SetInt("x", 2);
    EXPECT_EQ(store->GetInt("x"), 2);
    Store::SetCurrent(nullptr);
}

TEST_F(StoreTest, CurrentWithoutAStoreAbortsWithAClearMessage) {
    Store::SetCurrent(nullptr);
    EXPECT_DEATH(Store::Current(), "no settings store was set");
}

}  // namespace
