// The wallet without a server: every change settled against the store's mirror as the server's
// reply would write it (enough coins, too few, an unknown price, wallet operations refused), and
// the player's requests reaching the wallet with the right item and count.
#include "foundation/games/competition_hooks.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/wallet_hooks.h"
#include "foundation/settings/global_variables.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using PP = PlayerProperties;

// Expected states name just the fields that matter, and the others take these defaults. The
// non-zero 7 and 1000 make an unwanted write of 0 to the last transaction or the accumulated coins
// visible.
struct Mirror {
    int coins = 0;
    int attempts = 0;
    int skis = 0;
    int lastTransaction = 7;
    int accumulated = 1000;
};

// The values fill Mirror in the order of its members. All five are ints, so a reordered member
// would mix them up without a compile error.
Mirror Read() {
    return {PP::GetCoinsQuantity(), PP::GetTrainingAttempts(), PP::GetPlayerLevel(Level::SKIS),
            PP::GetLastTransaction(), PP::GetCoinsAccumuated()};
}

void Write(const Mirror& m) {
    PP::SetCoins(m.coins);
    PP::SetTrainingAttempts(m.attempts);
    PP::SetPlayerLevelPrefs(Level::SKIS, m.skis);
    // The flag true keeps the sign, so 7 reads back as 7. With false it would be stored as -7.
    PP::SaveLastTransaction(m.lastTransaction, true);
    PP::SetCoinsAccumulated(m.accumulated);
}

// The wallet starts refusing after this many invalid server replies, so the loop takes its length
// from the same constant the game uses. GlobalVariables::Reset lifts the refusal again.
void RefuseWallet() {
    for (int i = 0; i < GlobalVariables::MaximumUnconfirmedTransactions; ++i)
        GlobalVariables::SetServerValidResponse(false);
}

using Change = std::function<void(WalletHooks::ActionList, WalletHooks::ActionList)>;

// Builds the change without running it. The hook is looked up in Current() when the change is
// called, after the case has written its starting state.
Change AddCoins(int n) {
    return [n](auto s, auto f) { WalletHooks::Current().addCoins(n, ItemToBuy::NULL_ITEM, s, f); };
}
// The count is given as a positive number, and the mirror records the payment with a minus: taking
// 100 leaves -100 as the last transaction.
Change TakeCoins(int n) {
    return [n](auto s, auto f) { WalletHooks::Current().takeCoins(n, s, f); };
}
// No target level is passed. The price follows from the level already owned, so the same change
// costs 30 at level 0 and 1500 at level 1.
Change AddSkisLevel() {
    return [](auto s, auto f) { WalletHooks::Current().addLevel(Level::SKIS, s, f); };
}
// Item and count travel separately, and the item decides. The advert's pack asked for with a count
// of 7 still adds 10 attempts.
Change AddAttempts(ItemToBuy item, int n) {
    return [item, n](auto s, auto f) { WalletHooks::Current().addAttempts(item, n, s, f); };
}
// Taking attempts moves no coins, so the last transaction stays at 7 when it succeeds.
Change TakeAttempts(int n) {
    return [n](auto s, auto f) { WalletHooks::Current().takeAttempts(n, s, f); };
}

// Runs each row from a freshly written mirror and compares all five values afterwards. The rows
// sit on the borders: 100 of 100 coins pays and 101 does not, 59999 is one short of 60000, and a
// level without a price fails however many coins there are. A credit raises the accumulated coins,
// from 1000 to 1250 for 250, while a payment leaves them alone.
TEST_F(StoreTest, WithoutAServerEachChangeIsSettledAgainstTheMirrorBeforeItsActionsRun) {
    struct Case {
        const char* what;
        Mirror before;
        bool refused;
        Change change;
        bool passes;
        Mirror after;  // when it passes; a refused change leaves `before`
    };
    // Prices: skis 30, 1500, 30000 from levels 0, 1, 2; packs of 10, 100, 250 attempts 0, 25000, 60000.
    const Case cases[] = {
        {"credit",
         {.coins = 100},
         false,
         AddCoins(250),
         true,
         {.coins = 350, .lastTransaction = 250, .accumulated = 1250}},
        {"credit of nothing", {.coins = 100}, false, AddCoins(0), false, {}},
        {"credit, wallet refused", {.coins = 100}, true, AddCoins(250), false, {}},
        {"payment of the whole balance",
         {.coins = 100},
         false,
         TakeCoins(100),
         true,
         {.coins = 0, .lastTransaction = -100}},
        {"payment beyond the balance", {.coins = 100}, false, TakeCoins(101), false, {}},
        {"payment of nothing", {.coins = 100}, false, TakeCoins(0), false, {}},
        {"payment, wallet refused", {.coins = 100}, true, TakeCoins(10), false, {}},
        {"skis level 1 for 30",
         {.coins = 30},
         false,
         AddSkisLevel(),
         true,
         {.coins = 0, .skis = 1, .lastTransaction = -30}},
        {"skis level 2, one coin short", {.coins = 1499, .skis = 1}, false, AddSkisLevel(), false, {}},
        {"skis beyond level 3: no price", {.coins = 100000, .skis = 3}, false, AddSkisLevel(), false, {}},
        {"skis level, wallet refused", {.coins = 100, .skis = 0}, true, AddSkisLevel(), false, {}},
        {"100 attempts for 25000",
         {.coins = 25000, .attempts = 3},
         false,
         AddAttempts(ItemToBuy::TRAINING_ATTEMPTS100, 100),
         true,
         {.attempts = 103, .lastTransaction = -25000}},
        {"250 attempts, one coin short",
         {.coins = 59999},
         false,
         AddAttempts(ItemToBuy::TRAINING_ATTEMPTS250, 250),
         false,
         {}},
        {"the advert's 10 attempts for nothing",
         {.coins = 0},
         false,
         AddAttempts(ItemToBuy::TRAINING_ATTEMPTS10, 7),
         true,
         {.attempts = 10}},
        {"attempts of no pack: no price", {.coins = 100000}, false, AddAttempts(ItemToBuy::NULL_ITEM, 10), false, {}},
        {"10 attempts, wallet refused", {}, true, AddAttempts(ItemToBuy::TRAINING_ATTEMPTS10, 10), false, {}},
        {"the last attempt taken", {.attempts = 1}, false, TakeAttempts(1), true, {}},
        {"an attempt without one", {.attempts = 0}, false, TakeAttempts(1), false, {}},
        {"an attempt, wallet refused", {.attempts = 5}, true, TakeAttempts(1), false, {}},
    };
    for (const Case& c : cases) {
        // Lifts the refusal of an earlier row. Without it the payment of the whole balance, two
        // rows after the first refused one at the latest, would be refused as well.
        GlobalVariables::Reset();
        Write(c.before);
        if (c.refused) RefuseWallet();
        std::vector<std::string> ran;
        Mirror seen;
        // The first success action reads the mirror while the change is still running, which shows
        // whether the new values were written beforehand. The others record their names, so the
        // order within a list is checked too.
        c.change({[&] { seen = Read(); }, [&] { ran.push_back("success 1"); }, [&] { ran.push_back("success 2"); }},
                 {[&] { ran.push_back("failure 1"); }, [&] { ran.push_back("failure 2"); }});
        const Mirror after = c.passes ? c.after : c.before;
        const Mirror now = Read();
        const std::vector<std::string> passed = {"success 1", "success 2"}, failed = {"failure 1", "failure 2"};
        // Comparing the whole list also shows that no action of the opposite outcome ran.
        EXPECT_EQ(ran, c.passes ? passed : failed) << c.what;
        EXPECT_EQ(now.coins, after.coins) << c.what;
        EXPECT_EQ(now.attempts, after.attempts) << c.what;
        EXPECT_EQ(now.skis, after.skis) << c.what;
        EXPECT_EQ(now.lastTransaction, after.lastTransaction) << c.what;
        EXPECT_EQ(now.accumulated, after.accumulated) << c.what;
        // After a refusal no success action has run and `seen` still holds its defaults, so there
        // is nothing to compare.
        if (c.passes) {
            EXPECT_EQ(seen.coins, after.coins) << c.what << ": the mirror is written before the actions";
        }
    }
}

TEST_F(StoreTest, WithoutAServerARefreshOfTheWalletChangesNothing) {
    Write({.coins = 40, .attempts = 2});
    WalletHooks::Current().getCoins();
    EXPECT_EQ(Read().coins, 40);
    EXPECT_EQ(Read().attempts, 2);
}

TEST_F(StoreTest, ThePlayersRequestsReachTheWalletWithTheirItemAndCount) {
    std::vector<std::pair<ItemToBuy, int>> packs;
    // Replacing the hook keeps the request from being settled and records what the player's side
    // passed on.
    WalletHooks::Current().addAttempts = [&](ItemToBuy item, int n, WalletHooks::ActionList, WalletHooks::ActionList) {
        packs.emplace_back(item, n);
    };
    // 7 is not the size of a pack. It goes out as the pack of 10 with its count of 7 unchanged.
    for (int value : {10, 100, 7, 250}) PP::AddTrainingAttempts(value, {}, {});
    const std::vector<std::pair<ItemToBuy, int>> expected = {{ItemToBuy::TRAINING_ATTEMPTS10, 10},
                                                             {ItemToBuy::TRAINING_ATTEMPTS100, 100},
                                                             {ItemToBuy::TRAINING_ATTEMPTS10, 7},
                                                             {ItemToBuy::TRAINING_ATTEMPTS250, 250}};
    EXPECT_EQ(packs, expected);

    std::vector<Level> levels;
    int passed = 0, failed = 0;
    // Calls one action from each list, though a settled change would run a single list. That way a
    // sum of 2 proves that both lists were handed through, and front() needs them to be non-empty.
    WalletHooks::Current().addLevel = [&](Level kind, WalletHooks::ActionList s, WalletHooks::ActionList f) {
        levels.push_back(kind);
        s.front()();
        f.front()();
    };
    PP::AddPlayerLevel(Level::STABILITY, {[&] { ++passed; }}, {[&] { ++failed; }});
    EXPECT_EQ(levels, std::vector<Level>{Level::STABILITY});
    EXPECT_EQ(passed + failed, 2) << "the caller's own lists reach the wallet";
}

TEST_F(StoreTest, ATrainingAttemptIsAskedForOneAndConfirmsTheJumpOnlyWhenTheWalletConfirms) {
    int confirmed = 0;
    CompetitionHooks::Current().confirmAttempt = [&] { ++confirmed; };
    WalletHooks::ActionList pending;
    int asked = 0;
    // Keeps the success actions instead of running them, which stands for a wallet whose answer is
    // still on its way.
    WalletHooks::Current().takeAttempts = [&](int n, WalletHooks::ActionList s, WalletHooks::ActionList) {
        asked = n;
        pending = std::move(s);
    };
    EXPECT_TRUE(PP::TakeTrainingAttempt()) << "at once, before the wallet answers";
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(confirmed, 0);
    // The wallet's late answer: running the kept actions is what confirms the jump.
    for (const auto& action : pending) action();
    EXPECT_EQ(confirmed, 1);

    // Brings back the wallet that settles against the mirror. The competition hook stays in place,
    // so its count goes on from 1.
    WalletHooks::Reset();
    PP::SetTrainingAttempts(2);
    EXPECT_TRUE(PP::TakeTrainingAttempt());
    EXPECT_EQ(PP::GetTrainingAttempts(), 1);
    EXPECT_EQ(confirmed, 2) << "without a server the mirror confirms it at once";
}

}  // namespace
