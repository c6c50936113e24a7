// The life of a wallet transaction against the local test server: a confirmed one runs its
// success list one action per frame and its window goes; an unconfirmed one (a transport failure,
// a refusal, no reply at all) waits the full 9 s of game time and runs its failure list; a reply
// slower than the window is cancelled and never reaches the mirror; the count of unconfirmed
// transactions and the wallet lock at the tenth; a training jump's attempt, whose failure never
// holds a jump in the air; and offline play, which sends nothing.
#include "online/account/communication_manager.h"

#include "app/scenes/scene_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/net/http_client.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/scenes/scene_queue.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "foundation/timing/timers.h"
#include "jumper/control/movement_control.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "online/account/server_communication.h"
#include "online/validation/validation_manager.h"
#include "server/scripts/script_table.h"
#include "tests/support/local_server.h"
#include "tests/support/online_service_objects.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace Scripts = LocalServer::Scripts;
// The handshake's script, as the client names it and the server logs it.
constexpr std::string_view ValidationScript = ValidationManager::Script;
using ActionList = CommunicationManager::ActionList;

constexpr const char* Uid = "dev 7_123456_2026-12-29_07:40:00";
constexpr const char* Did = "dev+7";
constexpr double FrameTime = 1.0 / 60;

// The game's persistent objects as the start-up makes them, over scenes without content, with
// the online services installed as a game with a server installs them; the account exists on the
// test server with the wallet each test seeds.
class TransactionLifeTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        engine->SetFrameTime(static_cast<float>(FrameTime));
        GlobalVariables::SetServerConfig(ReadServerConfig(local.ConfigFile()).config);
        GlobalVariables::SetUIDR(Uid);
        GlobalVariables::SetDeviceUID(Did);
        MakeTheWalletsObjects();
        Dialogs::Serve([this](std::string_view text, bool, bool) {
            dialogs.emplace_back(text);
            return true;
        });
        engine->RunFrame();
        manager = CommunicationManager::Find();
        ASSERT_NE(manager, nullptr);
    }

    // The account with `coins` on the server, and the mirror as the last reply left it.
    void Seed(int coins) {
        const std::optional<LocalServer::WalletRow> held = local.server.ReadWallet(Uid);
        LocalServer::WalletRow wallet;
        wallet.uid = Uid;
        wallet.coins = coins;
        wallet.version = held ? held->version + 1 : 1;
        local.server.SeedAccount({.uid = Uid, .did = Did}, wallet);
        PlayerProperties::SetCoins(coins);
    }
    int ServerCoins() const { return static_cast<int>(local.server.ReadWallet(Uid)->coins); }

    // One frame, and every request sent in it answered before the next: frames run far faster
    // than the server answers.
    void FrameAnswered() {
        engine->RunFrame();
        HttpClient* client = HttpClient::Find();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (client && client->InFlight() > 0 && std::chrono::steady_clock::now() < giveUp) client->Poll();
    }
    // Answered frames until `done`, at most `seconds` of game time; false when it never held.
    bool RunUntil(const std::function<bool()>& done, double seconds = 60) {
        const double until = Time::GameTime() + seconds;
        while (!done()) {
            if (Time::GameTime() > until) return false;
            FrameAnswered();
        }
        return true;
    }
    size_t Sent(std::string_view script) const {
        size_t count = 0;
        for (const LocalServer::RequestLogRow& row : local.server.RequestLog()) count += row.script == script;
        return count;
    }

    LocalServerRun local;
    CommunicationManager* manager = nullptr;
    std::vector<std::string> dialogs;
};

TEST_F(TransactionLifeTest, AConfirmedTransactionRunsItsSuccessListOneActionPerFrameAndGoes) {
    Seed(100);
    std::vector<int64_t> frames;
    bool failed = false;
    auto mark = [&frames] { frames.push_back(Time::FrameCount()); };
    manager->TakeCoins(30, {mark, mark, mark}, {[&failed] { failed = true; }});
    EXPECT_FALSE(CommunicationManager::AreAllValidationsCompleted());
    ASSERT_TRUE(RunUntil([&] { return frames.size() == 3; }));
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[2], frames[1] + 1);
    FrameAnswered();
    FrameAnswered();
    EXPECT_TRUE(CommunicationManager::AreAllValidationsCompleted()) << "the window is destroyed";
    EXPECT_FALSE(failed);
    EXPECT_TRUE(GlobalVariables::HasServerVaidResponse());
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 70);
    EXPECT_EQ(ServerCoins(), 70);
}

TEST_F(TransactionLifeTest, AnUnconfirmedTransactionWaitsTheFullNineSecondsThenRunsItsFailureList) {
    const struct {
        const char* name;
        int status;  // of the coins script; 0: it answers
        int take;
    } cases[] = {
        {"a transport failure", 500, 30},
        // The server answers with the wallet as it is, and refuses.
        {"a refusal", 0, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seed(100);
        local.server.SetStatus(Scripts::CoinsUpdater, c.status);
        const size_t before = Sent(Scripts::CoinsUpdater);
        bool succeeded = false;
        double answeredAt = -1, failedAt = -1;
        manager->TakeCoins(c.take, {[&succeeded] { succeeded = true; }},
                           {[&failedAt] { failedAt = Time::GameTime(); }});
        ASSERT_TRUE(RunUntil([&] {
            if (answeredAt < 0 && Sent(Scripts::CoinsUpdater) > before) answeredAt = Time::GameTime();
            return failedAt >= 0;
        }));
        // The step ends in the frame after its reply; the failure list's first action is the
        // count's, so the caller's runs a frame after that.
        EXPECT_GE(failedAt - answeredAt, 9.0);
        EXPECT_LE(failedAt - answeredAt, 9.0 + 4 * FrameTime);
        EXPECT_FALSE(succeeded);
        EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 100);
        EXPECT_EQ(ServerCoins(), 100) << "nothing was taken";
        FrameAnswered();
        FrameAnswered();
        EXPECT_TRUE(CommunicationManager::AreAllValidationsCompleted()) << "a failed window is destroyed too";
    }
}

TEST_F(TransactionLifeTest, AReplySlowerThanTheWindowIsCancelledAndNeverReachesTheMirror) {
    Seed(100);
    local.server.SetReplyDelay(Scripts::CoinsUpdater, std::chrono::seconds(3));
    bool failed = false, succeeded = false;
    manager->TakeCoins(30, {[&succeeded] { succeeded = true; }}, {[&failed] { failed = true; }});
    // Answered frames up to the handshake's reply; from then on the frames run on while the
    // delayed request is out, far faster than its 3 s of wall time.
    ASSERT_TRUE(RunUntil([&] { return Sent(ValidationScript) > 0; }));
    const auto sentAt = std::chrono::steady_clock::now();
    while (!failed && Time::GameTime() < 60) engine->RunFrame();
    ASSERT_LT(std::chrono::steady_clock::now() - sentAt, std::chrono::seconds(3)) << "the frames outran the delay";
    EXPECT_TRUE(failed);
    EXPECT_FALSE(succeeded);
    ASSERT_NE(HttpClient::Find(), nullptr);
    EXPECT_EQ(HttpClient::Find()->InFlight(), 0) << "the window's give-up cancelled the request";
    // The server still takes the coins and answers; the answer finds no one.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Sent(Scripts::CoinsUpdater) == 0 && std::chrono::steady_clock::now() < giveUp) engine->RunFrame();
    ASSERT_EQ(Sent(Scripts::CoinsUpdater), 1u);
    for (int frame = 0; frame < 30; ++frame) FrameAnswered();
    EXPECT_EQ(ServerCoins(), 70);
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 100) << "the late reply never lowers the mirror";
}

TEST_F(TransactionLifeTest, NineUnconfirmedThenAConfirmedOneClearTheCountAndTheTenthLocksTheWallet) {
    Seed(100);
    // One after another: the server keeps each connection a while, and more at once than it has
    // workers would wait for one to be let go.
    auto refreshes = [&](int count, int status) {
        local.server.SetStatus(Scripts::CoinsUpdater, status);
        for (int i = 0; i < count; ++i) {
            manager->GetCoins();
            if (!RunUntil([] { return CommunicationManager::AreAllValidationsCompleted(); })) return false;
        }
        return true;
    };
    ASSERT_TRUE(refreshes(9, 500));
    EXPECT_EQ(GlobalVariables::serverValidResponseCounter, 9);
    ASSERT_TRUE(refreshes(1, 0));
    EXPECT_EQ(GlobalVariables::serverValidResponseCounter, 0);
    EXPECT_FALSE(GlobalVariables::AreWalletOperationsRefused());

    ASSERT_TRUE(refreshes(10, 500));
    EXPECT_TRUE(GlobalVariables::AreWalletOperationsRefused());
    ASSERT_FALSE(dialogs.empty());
    EXPECT_NE(dialogs.back().find("COINS ARE LOCKED"), std::string::npos) << dialogs.back();
    // Locked: a payment fails at once and sends nothing.
    const size_t sent = local.server.RequestLog().size();
    bool failed = false;
    manager->TakeCoins(10, {}, {[&failed] { failed = true; }});
    EXPECT_TRUE(failed);
    EXPECT_TRUE(CommunicationManager::AreAllValidationsCompleted());
    FrameAnswered();
    EXPECT_EQ(local.server.RequestLog().size(), sent);
}

TEST_F(TransactionLifeTest, TheCoinCheckIsConfirmedLikeEveryOtherTransaction) {
    Seed(100);
    const struct {
        int quantity;
        bool confirmed;
    } cases[] = {{100, true}, {101, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        manager->HaveEnoughCoins(c.quantity);
        ASSERT_TRUE(RunUntil([] { return CommunicationManager::AreAllValidationsCompleted(); }));
        EXPECT_EQ(GlobalVariables::HasServerVaidResponse(), c.confirmed);
    }
}

TEST_F(TransactionLifeTest, OfflineACoinCreditSaysSoAfterASecondAndNothingIsSent) {
    GlobalVariables::SetOffline(true);
    int ran = 0;
    const ActionList count = {[&ran] { ++ran; }};
    manager->AddCoins(250, ItemToBuy::COINS_REWARD, count, count);
    manager->TakeCoins(30, count, count);
    manager->GetCoins();
    manager->AddLevel(Level::SKIS, count, count);
    manager->AddAttempts(ItemToBuy::TRAINING_ATTEMPTS100, 100, count, count);
    manager->TakeAttempts(1, count, count);
    EXPECT_TRUE(CommunicationManager::AreAllValidationsCompleted()) << "no window was made";
    const double start = Time::GameTime();
    while (Time::GameTime() - start < 0.9) FrameAnswered();
    EXPECT_TRUE(dialogs.empty());
    while (Time::GameTime() - start < 1.1) FrameAnswered();
    EXPECT_EQ(dialogs, (std::vector<std::string>{CommunicationManager::CantAddCoinsText}));
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(GlobalVariables::serverValidResponseCounter, 0);
    EXPECT_TRUE(local.server.RequestLog().empty());
}

TEST_F(TransactionLifeTest, AnUnconfirmedAttemptNeverHoldsAJumpInTheAirOnlyTheNextAtTheGate) {
    SceneManager::LoadScene(ScenesNumeration::PlayScene);
    engine->RunFrames(2);
    GameObject* jumper = GameObject::Create(JumperObjectNames::Control);
    auto* control = jumper->AddComponent<MovementControl>();
    GameObject* body = GameObject::Create(JumperObjectNames::Body, jumper);
    auto* states = body->AddComponent<StateManager>();
    control->SetBody(body);
    const struct {
        const char* name;
        State state;
        bool heldAtTheGate;
    } cases[] = {
        {"in the air", State::STATE_FLYING, false},
        {"at the gate", State::STATE_GATE, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seed(100);
        states->SetState(c.state, true);
        GlobalVariables::SetServerValidResponse(false);
        local.server.SetStatus(Scripts::AttemptsUpdater, 500);
        bool confirmed = false, failed = false;
        manager->TakeAttempts(1, {[&confirmed] { confirmed = true; }}, {[&failed] { failed = true; }});
        EXPECT_EQ(GlobalVariables::serverValidResponseCounter, 0) << "a jump's attempt resets the count at once";
        ASSERT_TRUE(RunUntil([] { return CommunicationManager::AreAllValidationsCompleted(); }));
        EXPECT_TRUE(failed);
        EXPECT_FALSE(confirmed);
        EXPECT_EQ(control->AllowsInputFromServer(), !c.heldAtTheGate);
        // Any later confirmed transaction lets the jumper go again.
        local.server.SetStatus(Scripts::AttemptsUpdater, 0);
        manager->GetCoins();
        ASSERT_TRUE(RunUntil([] { return CommunicationManager::AreAllValidationsCompleted(); }));
        EXPECT_TRUE(control->AllowsInputFromServer());
    }
}

}  // namespace
