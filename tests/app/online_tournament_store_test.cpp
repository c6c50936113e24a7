// The custom tournaments in the asset store of the running game against the local test server,
// reached by a player's finger alone from the home menu's MORE section: the store switched to its
// tournaments, all of them paged forward and back, filtered by a typed part of the name, and the
// one tile left opening its tournament in the cup scene. Pictures of the tournaments and of the
// upload section, in portrait and in landscape.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "foundation/helpers/helper_functions.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/assets/asset_store_manager.h"
#include "online/assets/assets_online_view_manager.h"
#include "online/sync/synchronization.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/home_steps.h"
#include "tests/support/online_game_run.h"
#include "tests/support/touch_steps.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/home/home_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool AtHome() {
    return SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::HomeScene && HomeMenuNode().Valid();
}

// A shown object of the store by name, once no dialog stands over it.
GameObject* Shown(const std::string& name) {
    DialogManager* dialogs = DialogManager::Find();
    if (dialogs && dialogs->pendingDialog.Get()) return nullptr;
    GameObject* canvas = GameObject::Find(AssetStoreManager::CanvasName);
    GameObject* found = canvas ? HelperFunctions::getChildGameObject(*canvas, name) : nullptr;
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

// A control of the ALL section while it is shown.
GameObject* InAll(const std::string& path) {
    GameObject* sections = Shown("Sections");
    GameObject* found = sections ? sections->FindChild("1/" + path) : nullptr;
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

std::string TitleOfAll() {
    GameObject* title = InAll("Title 1");
    Text* text = title ? title->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : "";
}

size_t RowsOfAll() {
    AssetStoreManager* store = AssetStoreManager::Find();
    return store ? store->Rows(1).size() : 0;
}

class OnlineTournamentStoreTest : public OnlineGameRun, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    void SetUp() override {
        OnlineGameRun::SetUp();
        options.frameSchedule = GetParam().schedule;
    }
};

TEST_P(OnlineTournamentStoreTest, TournamentsArePagedFilteredAndOpenedFromTheirTile) {
    const std::string uid = Install();
    ASSERT_FALSE(uid.empty());
    const bool landscape = GetParam().name != "Steady";
    StoreOrientation(landscape);
    const std::string shape = landscape ? "landscape" : "portrait";
    const std::filesystem::path pictures = PicturesIn("online-tournament-store", "cup_" + shape + ".png");
    SeedCoins(uid, 0);
    int64_t winter = 0;
    for (int i = 0; i < 11; ++i)
        local.server.SeedTournament({.creatorUid = "u2",
                                     .creatorName = "BO",
                                     .name = "Cup " + std::to_string(i),
                                     .startUtc = local.server.Clock().Now() + 3600,
                                     .cCount = 2,
                                     .tickets = 30,
                                     .joinFee = 100});
    winter = local.server.SeedTournament({.creatorUid = "u2",
                                          .creatorName = "BO",
                                          .name = "Winter Games",
                                          .startUtc = local.server.Clock().Now() + 7200,
                                          .cCount = 3,
                                          .tickets = 12,
                                          .joinFee = 250});
    int opened = -1;
    std::vector<TouchStep> steps = {
        [standing = 0](int) mutable {
            standing = AtHome() && !GlobalVariables::IsOffline() ? standing + 1 : 0;
            return standing >= 30;
        },
        TapHomePath(std::string(HomeMenu::TabBarPath) + "/MORE"),
        TapHomePath(std::string(HomeMenu::MorePath) + "/OpenAssetStore"),
        TapWhenShown([] { return Shown("UPLOAD"); }),
        WaitFor([] { return Shown("Tournament") != nullptr; }),
        Picture(pictures / ("upload_" + shape + ".png")),
        TapWhenShown([] { return Shown("ALL"); }),
        TapWhenShown([] { return InAll("View"); }),
        // The tournaments' view opens on the tab it was left on, its own.
        WaitFor([] {
            GameObject* sections = Shown("Sections");
            GameObject* title = sections ? sections->FindChild("0/Title 1") : nullptr;
            return title && title->GetComponent<Text>()->GetText().starts_with("TOURN.");
        }),
        TapWhenShown([] { return Shown("ALL"); }),
        WaitFor([] { return TitleOfAll() == "TOURN. [PAGE 1]" && RowsOfAll() == 10; }),
        Picture(pictures / ("tournaments_" + shape + ".png")),
        TapWhenShown([] { return InAll("Title 1/PageValue+"); }),
        WaitFor([] { return TitleOfAll() == "TOURN. [PAGE 2]" && RowsOfAll() == 2; }),
        TapWhenShown([] { return InAll("Title 1/PageValue-"); }),
        WaitFor([] { return TitleOfAll() == "TOURN. [PAGE 1]" && RowsOfAll() == 10; }),
        TapWhenShown([] { return InAll("Filter"); }),
    };
    for (TouchStep& typed : TypeIntoFocused("winter")) steps.push_back(std::move(typed));
    steps.push_back(WaitFor([] { return RowsOfAll() == 1; }));
    steps.push_back(Picture(pictures / ("filtered_" + shape + ".png")));
    steps.push_back(TapWhenShown([winter] {
        GameObject* tile = InAll("Body");
        tile = tile ? HelperFunctions::getChildGameObject(*tile, "Asset " + std::to_string(winter)) : nullptr;
        return tile ? tile->FindChild("VIEW") : nullptr;
    }));
    // The tile opens its own tournament in the cup scene.
    steps.push_back(WaitFor([&opened] {
        if (SceneManager::GetActiveScene().BuildIndex() != ScenesNumeration::KVRCup) return false;
        opened = Synchronization::CT.data.tid;
        return true;
    }));
    TouchScript script({steps.begin(), steps.end()});
    Run(150, [&] { return script.Frame(); });
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(opened, winter);
    const std::unique_ptr<Store> store = Store::Open(folder);
    EXPECT_EQ(store->GetString("TYPE1CustomFilter"), "winter");
    EXPECT_EQ(store->GetInt("TYPE1IteratorType"), 0);
}

INSTANTIATE_TEST_SUITE_P(Schedules, OnlineTournamentStoreTest, SteadyAndSlowUneven(), ScheduleCaseName);

}  // namespace
