// The game's own requests over https, against the local test server serving with a certificate of
// an authority made for the run: the game data arrives when the client config trusts that
// authority, and when it trusts none that signed the server, the request fails as any other and
// never reaches the server.
#include "online/sync/synchronization.h"

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/server_config.h"
#include "tests/engine/net/pump_frames.h"
#include "tests/support/local_server.h"
#include "tests/support/online_service_objects.h"
#include "tests/support/store_fixture.h"
#include "tests/support/test_certificates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

class HttpsSynchronizationTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        engine->SetFrameTime(1.0f / 60);
        store->SetInt("VERSION_BUILD_INDEX", 29);
        GlobalVariables::SetUIDR("dev 7_123456_2026-12-29_07:40:00");
        GlobalVariables::SetDeviceUID("dev+7");
        synchronization = MakeServerCom();
        local.server.SetGameData("SR_ID", "7");
        engine->RunFrame();
    }
    // The statuses GetGameDataIE reports, up to the one that says it ended.
    std::vector<int> GameDataStatuses() {
        std::vector<int> statuses;
        synchronization->StartCoroutine(
            synchronization->GetGameDataIE([&statuses](int status) { statuses.push_back(status); }));
        EXPECT_TRUE(PumpFramesUntil(
            *engine, [&] { return !statuses.empty() && statuses.back() == ServiceHooks::RequestEnded; }));
        return statuses;
    }

    LocalServerRun local{LocalServerRun::Transport::Https};
    Synchronization* synchronization = nullptr;
};

TEST_F(HttpsSynchronizationTest, TheGameDataArrivesOverHttpsFromTheServerTheConfigTrusts) {
    const ServerConfigReading reading = ReadServerConfig(local.ConfigFile());
    ASSERT_EQ(reading.problem, "");
    ASSERT_EQ(reading.config.scheme, "https");
    ASSERT_FALSE(reading.config.caFile.empty());
    GlobalVariables::SetServerConfig(reading.config);

    EXPECT_EQ(GameDataStatuses(), (std::vector<int>{200, 1}));
    EXPECT_EQ(store->GetInt("SR_ID"), 7);
    EXPECT_EQ(local.Scripts().size(), 1u);
}

TEST_F(HttpsSynchronizationTest, AConfigThatTrustsNoAuthorityOfTheServerFailsAndReachesNothing) {
    const std::filesystem::path otherAuthority = local.folder / "other-authority.pem";
    std::ofstream(otherAuthority) << PemOf(*MakeTestAuthority("Another Test Authority").certificate);
    const struct {
        const char* trusting;
        std::string caFile;
    } cases[] = {
        {"the system's authorities", ""},
        {"another authority", otherAuthority.string()},
    };
    for (const auto& c : cases) {
        ServerConfig config = ReadServerConfig(local.ConfigFile()).config;
        config.caFile = c.caFile;
        GlobalVariables::SetServerConfig(config);

        EXPECT_EQ(GameDataStatuses(), (std::vector<int>{404, 1})) << c.trusting;
        EXPECT_FALSE(store->HasKey("SR_ID")) << c.trusting;
    }
    EXPECT_TRUE(local.server.RequestLog().empty());
}

}  // namespace
