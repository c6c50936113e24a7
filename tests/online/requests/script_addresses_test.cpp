// The addresses of the server's scripts: every script in its folder after the base, the table
// following the secure switch, and RegenLinks rebuilding it.
#include "online/requests/script_addresses.h"
#include "foundation/settings/global_variables.h"
#include "online/requests/address_table.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using AddressTableTest = StoreTest;

// Ends in a slash, because the expected addresses are formed by appending the script's path
// directly.
constexpr const char* Base = "https://game.test/php8/kvr/27/";

// Replaces the whole server configuration: the fields not set here take the defaults of
// ServerConfig. An address table that is already built does not follow the change until RegenLinks
// is called.
void UseServer(const char* scheme, const char* host, int port) {
    ServerConfig config;
    config.scheme = scheme;
    config.host = host;
    config.httpPort = port;
    GlobalVariables::SetServerConfig(config);
}

// Build gets the base as an argument, so this test needs neither the store fixture nor a
// configured server.
TEST(ScriptAddresses, EveryScriptSitsInItsFolderAfterTheBase) {
    // In the table's order; the server's routes are these.
    const std::vector<std::string> scripts = {"leaderboard/addScore.php?",
                                              "leaderboard/getScores.php?",
                                              "online/hills_view.php?",
                                              "online/get_hill.php?",
                                              "online/add_hill.php?",
                                              "online/delete_hill.php?",
                                              "online/rate_hill.php?",
                                              "records/records.php?",
                                              "records/upload_records.php?",
                                              "records/records_top10.php?",
                                              "user_info.php?",
                                              "duel_players_count.php?",
                                              "messages.php",
                                              "chat/get_notification.php?",
                                              "chat/get_messages.php?",
                                              "chat/add_message.php?",
                                              "tc/user/getData.php?",
                                              "tc/user/get_hill.php?",
                                              "tc/user/update_my_result.php?",
                                              "tc/user/get_leaderboard.php?",
                                              "tc/user/viewAll.php?",
                                              "tc/user/buyAtt.php?",
                                              "game_data/get_game_data.php?",
                                              "game_data/get_game_data_r.php?",
                                              "prefs/prefs_checker.php?",
                                              "inventory/get.php?",
                                              "inventory/view.php?",
                                              "assets_online/view_assets.php?",
                                              "assets_online/get_asset.php?",
                                              "assets_online/add_asset.php?",
                                              "ctc/user/gen.php?",
                                              "login.php?"};
    // The whole list is compared at once, so a missing, added or moved script fails the test. A
    // new script has to be entered at the same place in the list above as in the table.
    const ScriptAddresses table = ScriptAddresses::Build(Base);
    std::vector<std::string> expected;
    for (const std::string& script : scripts) expected.push_back(Base + script);
    EXPECT_EQ(table.All(), expected);
    // The comparison of All() does not show which member holds which address, so two members are
    // checked by name. messages.php is also the one script of the list without a question mark at
    // its end.
    EXPECT_EQ(table.messagesURL, std::string(Base) + "messages.php");
    EXPECT_EQ(table.getHillTCURL, std::string(Base) + "tc/user/get_hill.php?");

    // The validation, account and coins check addresses are not part of the table; functions build
    // them from the base at each call.
    EXPECT_EQ(ValidationAddress(Base), std::string(Base) + "validation.php?");
    EXPECT_EQ(AccountAddress(Base, AccountScript::REGISTRATION_UPDATER),
              std::string(Base) + "account/registration_updater.php?");
    EXPECT_EQ(AccountAddress(Base, AccountScript::COINS_UPDATER), std::string(Base) + "account/coins_updater.php?");
    EXPECT_EQ(AccountAddress(Base, AccountScript::LEVEL_UPDATER), std::string(Base) + "account/level_updater.php?");
    EXPECT_EQ(AccountAddress(Base, AccountScript::ATTEMPTS_UPDATER),
              std::string(Base) + "account/attempts_updater.php?");
    EXPECT_EQ(CoinsCheckAddress(Base), std::string(Base) + "coins_adder/coinsCheck.php?");
}

// The server is set before the table is first read here, since the table keeps the addresses it
// was built with.
TEST_F(AddressTableTest, WithTheSecureSwitchOffEveryAddressIsPlainHttpOnTheSamePath) {
    UseServer("http", "127.0.0.1", 8080);
    const std::string plain = "http://127.0.0.1:8080/php8/kvr/27/";
    // Checked first, so that a wrong base is reported as such and not as 32 wrong addresses.
    ASSERT_EQ(GlobalVariables::linkBase(), plain);
    const std::vector<std::string> all = AddressTable::Links().All();
    // The loop below would pass on an empty table, so the size is asserted before it.
    ASSERT_EQ(all.size(), 32u);
    // rfind with position 0 can match at the very start only, which makes this a test for the
    // prefix.
    for (const std::string& address : all) EXPECT_EQ(address.rfind(plain, 0), 0u) << address;
    EXPECT_EQ(ValidationAddress(GlobalVariables::linkBase()), plain + "validation.php?");
}

// The two configurations differ in the scheme alone, so any other difference between the two lists
// is an error.
TEST_F(AddressTableTest, RegenLinksRebuildsAllThirtyTwoFromTheBaseInUseAndChangesNothingElse) {
    UseServer("https", "game.test", 0);
    const std::vector<std::string> secure = AddressTable::Links().All();
    UseServer("http", "game.test", 0);
    // Built once: the table keeps its addresses until it is rebuilt.
    EXPECT_EQ(AddressTable::Links().All(), secure);
    AddressTable::RegenLinks();
    const std::vector<std::string> plain = AddressTable::Links().All();
    // Both lists are indexed together below, so they must have the same length.
    ASSERT_EQ(plain.size(), secure.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        std::string expected = secure[i];
        expected.erase(4, 1);
        EXPECT_EQ(plain[i], expected);
    }
}

}  // namespace
