// The asset store in the running game against the local test server, reached by a player's finger
// alone from the home menu's MORE section: player A shares a competitor list of A's own for 500
// coins in portrait, and player B, from another data folder and in landscape, buys it for 500 coins and keeps it as a new list
// whose name and jumpers are A's.
#include "competition/lists/competitor_lists.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "foundation/helpers/helper_functions.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/account/communication_manager.h"
#include "online/assets/asset_store_manager.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/home_steps.h"
#include "tests/support/online_game_run.h"
#include "tests/support/touch_steps.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/home/home_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

bool AtHome() {
    return SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::HomeScene && HomeMenuNode().Valid();
}

GameObject* InStore(const std::string& name) {
    GameObject* canvas = GameObject::Find(AssetStoreManager::CanvasName);
    return canvas ? HelperFunctions::getChildGameObject(*canvas, name) : nullptr;
}

// A tab of the store, once no dialog stands over it.
GameObject* Tab(const std::string& name) {
    DialogManager* dialogs = DialogManager::Find();
    return dialogs && dialogs->pendingDialog.Get() ? nullptr : InStore(name);
}

GameObject* DialogConfirm() {
    DialogManager* dialogs = DialogManager::Find();
    GameObject* dialog = dialogs ? dialogs->pendingDialog.Get() : nullptr;
    return dialog ? dialog->FindChild("DialogPanel/ConfirmationDialog/Objects/ButtonConfirm") : nullptr;
}

// A list's name and its jumpers' names, as stored.
std::vector<std::string> ListIn(const std::filesystem::path& folder, int list) {
    std::unique_ptr<Store> store = Store::Open(folder);
    Store::SetCurrent(store.get());
    std::vector<std::string> names{CompetitorsListManager::GetCLISTName(list)};
    for (int id = 0; id < SkiJumperProfileManager::GetSJPNumber(list); ++id)
        if (SkiJumperProfileManager::GetSJPEnabled(list, id))
            names.push_back(SkiJumperProfileManager::ReadSJP(list, id).MSP.name);
    Store::SetCurrent(nullptr);
    return names;
}

// A list of three jumpers of the player's own; its id.
int StoreTeam(const std::filesystem::path& folder) {
    std::unique_ptr<Store> store = Store::Open(folder);
    Store::SetCurrent(store.get());
    const int list = CompetitorsListManager::CreateNewCLIST();
    SkiJumpersList team;
    team.name = "NORDIC TEAM";
    for (int i = 0; i < 3; ++i) {
        SkiJumperProfile jumper(list, i, false);
        jumper.playerProps = PlayerSkillsProperties(i, 1, 2, 3);
        jumper.cpuProps.emplace();
        jumper.MSP.name = "JUMPER " + std::to_string(i);
        team.SJP_list.push_back(jumper);
    }
    EXPECT_TRUE(team.StoreMeAs(list));
    store->Save();
    Store::SetCurrent(nullptr);
    return list;
}

class OnlineAssetStoreTest : public OnlineGameRun, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    void SetUp() override {
        OnlineGameRun::SetUp();
        options.frameSchedule = GetParam().schedule;
    }
    // Home for half a second, online, with the seeded coins; then MORE and the store.
    static std::vector<TouchStep> ToTheStore(int64_t coins) {
        return {
            [standing = 0, coins](int) mutable {
                const bool ready =
                    AtHome() && !GlobalVariables::IsOffline() && Store::Current().GetInt("PlayerCoins") == coins;
                standing = ready ? standing + 1 : 0;
                return standing >= 30;
            },
            TapHomePath(std::string(HomeMenu::TabBarPath) + "/MORE"),
            TapHomePath(std::string(HomeMenu::MorePath) + "/OpenAssetStore"),
        };
    }
};

TEST_P(OnlineAssetStoreTest, AListSharedByOnePlayerIsTheListAnotherBuys) {
    // Player A: a fresh install whose default competitor list is shared from the UPLOAD tab.
    const std::string a = Install();
    ASSERT_FALSE(a.empty());
    const std::filesystem::path pictures = PicturesIn("online-asset-store", "upload_" + GetParam().name + ".png");
    SeedCoins(a, 500);
    const int team = StoreTeam(folder);
    const std::vector<std::string> shared = ListIn(folder, team);
    ASSERT_EQ(shared, (std::vector<std::string>{"NORDIC TEAM", "JUMPER 0", "JUMPER 1", "JUMPER 2"}));
    std::vector<TouchStep> steps = ToTheStore(500);
    steps.push_back(TapWhenShown([] { return Tab("UPLOAD"); }));
    steps.push_back(TapWhenShown([team] {
        GameObject* row = InStore("List " + std::to_string(team));
        return row ? row->FindChild("Upload") : nullptr;
    }));
    steps.push_back(TapWhenShown(DialogConfirm));
    steps.push_back(WaitFor([&] { return !local.server.ReadAssets().empty(); }));
    steps.push_back(TapWhenShown([] { return Tab("MINE"); }));
    steps.push_back(WaitFor([] {
        AssetStoreManager* store = AssetStoreManager::Find();
        return store && !store->Rows(0).empty() && CommunicationManager::AreAllValidationsCompleted();
    }));
    steps.push_back(Picture(pictures / ("mine_" + GetParam().name + ".png")));
    TouchScript uploader({steps.begin(), steps.end()});
    Run(120, [&] { return uploader.Frame(); });
    EXPECT_EQ(uploader.Remaining(), 0u);
    ASSERT_EQ(local.server.ReadAssets().size(), 1u);
    EXPECT_EQ(local.server.ReadAssets()[0].name, shared[0]);

    // Player B: another data folder, another account, the same server.
    const std::filesystem::path folderA = folder;
    folder = folderA.string() + "-b";
    options.dataDir = folder.string();
    options.screenshot = (pictures / ("download_" + GetParam().name + ".png")).string();
    const std::string b = Install();
    ASSERT_FALSE(b.empty());
    // B holds the device sideways: the store in landscape.
    StoreOrientation(true);
    ASSERT_NE(a, b);
    SeedCoins(b, 500);
    int listsBefore = 0;
    {
        std::unique_ptr<Store> store = Store::Open(folder);
        listsBefore = store->GetInt("CLISTCreatedQuantity");
    }
    steps = ToTheStore(500);
    steps.push_back(TapWhenShown([] { return Tab("ALL"); }));
    steps.push_back(TapWhenShown([] { return InStore("BUY"); }));
    steps.push_back(TapWhenShown(DialogConfirm));
    steps.push_back(WaitFor([&] {
        return Store::Current().GetInt("CLISTCreatedQuantity") == listsBefore + 1 &&
               CommunicationManager::AreAllValidationsCompleted();
    }));
    // The store as the player sees it again once "ASSET DOWNLOADED!" has closed itself.
    steps.push_back(WaitFor([] { return Tab("ALL") != nullptr; }));
    steps.push_back(Picture(pictures / ("all_" + GetParam().name + ".png")));
    TouchScript buyer({steps.begin(), steps.end()});
    Run(120, [&] { return buyer.Frame(); });
    EXPECT_EQ(buyer.Remaining(), 0u);
    EXPECT_EQ(ListIn(folder, listsBefore), shared);
    EXPECT_EQ(local.server.ReadWallet(b)->coins, 0);
    EXPECT_EQ(local.server.ReadAssets()[0].downloads, 1);
    std::filesystem::remove_all(folder);
    folder = folderA;
}

INSTANTIATE_TEST_SUITE_P(Schedules, OnlineAssetStoreTest, SteadyAndSlowUneven(), ScheduleCaseName);

}  // namespace
