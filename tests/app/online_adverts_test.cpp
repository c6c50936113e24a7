// Rewarded adverts in the running game against the local test server, reached by a player's finger
// alone: from home to a training jump, whose canvas offers the 250-coin advert and, with no
// attempts left, the advert for ten more. The stand-in advertising service completes every advert
// at once; the server credits five coin adverts a day and refuses the sixth, which credits
// nothing, and afterwards the store's mirror is the server's wallet row. The training advert adds
// ten attempts and is counted once the server gave them. Drawn in portrait at steady frames and in
// landscape on a slow, uneven device.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/http_client.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/records/hill_pick.h"
#include "online/account/communication_manager.h"
#include "presentation/cameras/camera_panel.h"
#include "server/scripts/script_table.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/levels_steps.h"
#include "tests/support/online_game_run.h"
#include "tests/support/touch_steps.h"
#include "ui/home/home_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>
#include <vector>

namespace {

namespace Scripts = LocalServer::Scripts;

struct AdvertsCase {
    ScheduleCase schedule;
    bool landscape = false;
};

std::string AdvertsCaseName(const ::testing::TestParamInfo<AdvertsCase>& info) {
    return info.param.schedule.name + (info.param.landscape ? "Landscape" : "Portrait");
}

void PrintTo(const AdvertsCase& c, std::ostream* out) {
    *out << c.schedule.name << (c.landscape ? " landscape" : " portrait");
}

GameObject* AdsButton() {
    GameObject* canvas = GameObject::Find(CameraPanel::HudCanvasName);
    return canvas ? canvas->FindChild("Ads") : nullptr;
}

// The attempts counter's advert for more, under "NO ATTEMPTS LEFT".
GameObject* TrainingAdvert() {
    GameObject* canvas = GameObject::Find(CameraPanel::HudCanvasName);
    return canvas ? canvas->FindChild("HillButtons/Ad") : nullptr;
}

bool AdsButtonReady() {
    GameObject* ads = AdsButton();
    const Button* button = ads ? ads->GetComponent<Button>() : nullptr;
    return SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::PlayScene && button &&
           button->IsInteractable() && !GameObject::Find("Fader") && !GlobalVariables::IsOffline() &&
           CommunicationManager::AreAllValidationsCompleted();
}

class OnlineAdvertsTest : public OnlineGameRun, public ::testing::WithParamInterface<AdvertsCase> {
protected:
    void SetUp() override {
        OnlineGameRun::SetUp();
        options.frameSchedule = GetParam().schedule.schedule;
    }

    bool CreditRefused() const {
        for (const LocalServer::RequestLogRow& row : local.server.RequestLog())
            if (row.script == Scripts::CoinsUpdater && row.verdict.rfind("refused", 0) == 0) return true;
        return false;
    }
    int64_t ServerCoins(const std::string& uid) const { return local.server.ReadWallet(uid)->coins; }
};

TEST_P(OnlineAdvertsTest, FiveAdvertsGiveTwoHundredFiftyCoinsEachAndTheSixthIsRefused) {
    const std::string uid = Install();
    ASSERT_FALSE(uid.empty());
    StoreOrientation(GetParam().landscape);
    const std::string look = GetParam().schedule.name + (GetParam().landscape ? "_landscape" : "_portrait");
    const std::filesystem::path pictures = PicturesIn("online-adverts", "adverts_last_" + look + ".png");
    const int64_t before = ServerCoins(uid);

    // Half a second at home, online, before the first tap.
    int homeFrames = 0;
    std::deque<TouchStep> steps = {WaitFor([&homeFrames] {
                                       const bool home =
                                           SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::HomeScene &&
                                           HomeMenuNode().Valid() && !GlobalVariables::IsOffline();
                                       homeFrames = home ? homeFrames + 1 : 0;
                                       return homeFrames >= 30;
                                   }),
                                   TapHomePath(std::string(HomeMenu::TabBarPath) + "/PLAY"), TapTrainingCard()};
    for (TouchStep& step : PickHill(HillPick(DataModel::HillType::BUILT_IN, 6, 2))) steps.push_back(std::move(step));
    steps.push_back(WaitFor(AdsButtonReady));
    steps.push_back(Picture(pictures / ("advert_offered_" + look + ".png")));
    std::vector<int64_t> mirrored;
    for (int advert = 1; advert <= 6; ++advert) {
        steps.push_back(TapAt([] { return CentreOf(AdsButton()); }));
        // The credit answered, the button back for the next press; the sixth the server refuses.
        const int64_t credited = before + 250 * std::min(advert, 5);
        steps.push_back(WaitFor([this, advert, credited] {
            const bool answered = advert <= 5 ? Store::Current().GetInt("PlayerCoins") == credited : CreditRefused();
            return answered && AdsButtonReady();
        }));
        steps.push_back(WaitFor([&] {
            mirrored.push_back(Store::Current().GetInt("PlayerCoins"));
            return true;
        }));
        if (advert == 1 || advert == 6)
            steps.push_back(Picture(pictures / ("advert_" + std::to_string(advert) + "_watched_" + look + ".png")));
    }
    // The training advert beside "NO ATTEMPTS LEFT": ten attempts, counted once the server gave them.
    int64_t attemptsBefore = 0;
    steps.push_back(WaitFor([&] {
        attemptsBefore = Store::Current().GetInt("TrainingAttempts");
        GameObject* more = TrainingAdvert();
        return more && more->transform.LocalScale().x > 0;
    }));
    steps.push_back(TapAt([] { return CentreOf(TrainingAdvert()); }));
    steps.push_back(WaitFor([&] {
        return Store::Current().GetInt("TrainingAttempts") == attemptsBefore + 10 &&
               CommunicationManager::AreAllValidationsCompleted();
    }));
    steps.push_back(Picture(pictures / ("training_advert_watched_" + look + ".png")));
    TouchScript player(std::move(steps));
    Run(240, [&] { return player.Frame(); });

    EXPECT_EQ(player.Remaining(), 0u);
    ASSERT_EQ(mirrored.size(), 6u);
    for (int advert = 1; advert <= 5; ++advert)
        EXPECT_EQ(mirrored[advert - 1], before + 250 * advert) << "advert " << advert;
    EXPECT_EQ(mirrored[5], before + 1250) << "the sixth advert credits nothing";
    EXPECT_EQ(ServerCoins(uid), before + 1250);
    const std::unique_ptr<Store> stored = Store::Open(folder);
    const LocalServer::WalletRow row = *local.server.ReadWallet(uid);
    EXPECT_EQ(stored->GetInt("PlayerCoins"), row.coins);
    EXPECT_EQ(stored->GetInt("TrainingAttempts"), row.attempts);
    EXPECT_EQ(row.attempts, attemptsBefore + 10);
    EXPECT_EQ(stored->GetInt("adtra"), 1);
}

INSTANTIATE_TEST_SUITE_P(Schedules, OnlineAdvertsTest,
                         ::testing::Values(AdvertsCase{SteadySchedule(), false},
                                           AdvertsCase{SlowUnevenSchedule(), true}),
                         AdvertsCaseName);

}  // namespace
