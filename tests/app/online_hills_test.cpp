// The online hills between two players, each a game run from its own data folder against one
// started test server, reached by their fingers alone from the home menu. A uploads one of A's
// creator venues for 500 coins; B finds it first on the browser's page with no downloads yet, buys
// it for 500 coins into B's own venues (a copy A's file reads the same as), plays it in the online
// slot with a scripted jump and votes for it, which the row shows; B's attempt to delete it is
// refused by the server and said, A's delete removes it from B's next page. A hostile file on the
// server is refused by B's download with a message and nothing is stored. At steady frames and on
// a slow, uneven device; the screens are drawn under "online-hills-e2e/".
#include "app/scripted/jump_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/helper_functions.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/hill_properties.h"
#include "hill/file/custom_xml_serialization.h"
#include "hill/file/hill_serialization.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "online/account/communication_manager.h"
#include "online/hills/online_hills_manager.h"
#include "server/scripts/script_table.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/creator_steps.h"
#include "tests/support/dialog_steps.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/home_steps.h"
#include "tests/support/online_game_run.h"
#include "tests/support/touch_steps.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/grid/creator_all_view_screen.h"
#include "ui/grid/hill_picker_data.h"
#include "ui/home/home_menu.h"
#include "ui/hud/canvas_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Step = TouchStep;
using HillType = DataModel::HillType;

constexpr const char* VenueName = "FJORD BOWL";

int ActiveScene() { return SceneManager::GetActiveScene().BuildIndex(); }

bool AtHome() { return ActiveScene() == ScenesNumeration::HomeScene && HomeMenuNode().Valid(); }

bool Shown(const GameObject* object) {
    return object && object->ActiveInHierarchy() && object->transform.LossyScale().x > 0;
}

GameObject* Row(int number) {
    GameObject* panel = GameObject::Find(OnlineHillsManager::PanelName);
    return panel
               ? panel->FindChild(std::string(OnlineHillsManager::RowsName) + "/" + OnlineHillsManager::RowName(number))
               : nullptr;
}

std::string RowText(int number, const char* child = nullptr) {
    GameObject* row = Row(number);
    GameObject* label = row && child ? row->FindChild(child) : row;
    Text* text = label ? label->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : "";
}

GameObject* RowChild(int number, const char* child) {
    GameObject* row = Row(number);
    GameObject* found = row ? row->FindChild(child) : nullptr;
    return Shown(found) ? found : nullptr;
}

GameObject* DialogConfirm() {
    DialogManager* dialogs = DialogManager::Find();
    GameObject* dialog = dialogs ? dialogs->pendingDialog.Get() : nullptr;
    GameObject* button = dialog ? dialog->FindChild("DialogPanel/ConfirmationDialog/Objects/ButtonConfirm") : nullptr;
    return Shown(button) ? button : nullptr;
}

// A button of the play scene's heads-up display, by name.
GameObject* HudButton(const char* name) {
    GameObject* canvas = GameObject::Find(CanvasManager::ObjectName);
    GameObject* button = canvas ? HelperFunctions::getChildGameObject(*canvas, name) : nullptr;
    return Shown(button) ? button : nullptr;
}

// The upload button of the player's first own venue on the MY HILLS page.
GameObject* FirstOwnUploadButton() {
    GameObject* grid =
        GameObject::Find(std::string(CreatorAllViewScreen::CanvasName) + "/" + CreatorAllViewScreen::PlayerGridPath);
    for (Transform* child : grid ? grid->transform.Children() : std::vector<Transform*>{})
        if (child->Owner().GetComponent<HillPickerData>()) {
            GameObject* button = HelperFunctions::getChildGameObject(child->Owner(), "UploadHill");
            return Shown(button) ? button : nullptr;
        }
    return nullptr;
}

// Until the dialog that is up has closed itself; a tap would only close it.
Step NoDialog() {
    return WaitFor([] { return PendingDialogText().empty(); });
}

Step Wait(int frames) {
    return [frames](int frame) { return frame >= frames; };
}

// The home menu has stood online for half a second with the coins the server holds.
Step OnlineAtHome(int64_t coins) {
    return [coins, standing = 0](int) mutable {
        const bool ready = AtHome() && !GlobalVariables::IsOffline() && Store::Current().GetInt("PlayerCoins") == coins;
        standing = ready ? standing + 1 : 0;
        return standing >= 30;
    };
}

// The overview's online page once a page reply has numbered its rows.
std::deque<Step> OpenOnlineHillsFromHome(int64_t coins) {
    std::deque<Step> steps = OpenCreatorListFromHome();
    steps.push_front(OnlineAtHome(coins));
    steps.push_back(WaitFor([] { return RowText(1) == "1."; }));
    return steps;
}

// The browser's name filter typed in.
std::deque<Step> FilterByName(const std::string& text) {
    std::deque<Step> steps = TypeIntoFocused(text);
    steps.push_front(
        TapAt([] { return CentreOf(GameObject::Find(OnlineHillsManager::PanelName)->FindChild("Controls/Filter")); }));
    return steps;
}

// A plain jump on the hill of the play scene, flown to its end.
Step PlayedJump(bool& flown) {
    auto driver = std::make_shared<std::optional<JumpDriver>>();
    auto leftGate = std::make_shared<bool>(false);
    return [driver, leftGate, &flown](int) {
        GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        if (ActiveScene() != ScenesNumeration::PlayScene || !body || !HillComplexManager::PlayedHill()) return false;
        if (!*driver) driver->emplace(CompetitionJump(HillComplexManager::PlayedHill()->jumpHill.bounceEnd.x));
        (*driver)->Step(*body);
        const State state = body->GetComponent<StateManager>()->GetCurrentState();
        *leftGate = *leftGate || state != State::STATE_GATE;
        flown = *leftGate && state == State::STATE_ENDED;
        return flown;
    };
}

// A venue file that reads as a venue but for one number no hill could be built with.
std::string HostileHillFile() {
    HillComplexData venue = SmallVenue(1);
    venue.complex_name = "HOSTILE";
    std::string text = CustomXmlSerialization::SerializeObject(venue);
    const size_t at = text.find("<x>");
    text.replace(at + 3, text.find("</x>", at) - at - 3, "1E+30");
    return text;
}

class OnlineHillsTest : public OnlineGameRun, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    void SetUp() override {
        OnlineGameRun::SetUp();
        options.frameSchedule = GetParam().schedule;
        folderA = folder;
        folderB = std::filesystem::temp_directory_path() / ("skijump-run-b-" + std::to_string(std::random_device{}()));
        pictures = PicturesIn("online-hills-e2e", "last_" + GetParam().name + ".png");
    }
    void TearDown() override {
        OnlineGameRun::TearDown();
        std::filesystem::remove_all(folderA);
        std::filesystem::remove_all(folderB);
    }
    // The next runs play from this player's folder.
    void As(const std::filesystem::path& player) {
        folder = player;
        options.dataDir = player.string();
    }
    // Plays the steps with every dialog text the player saw kept in `dialogs`.
    void Play(float seconds, std::deque<Step> steps) {
        TouchScript player(std::move(steps));
        Run(seconds, [&] {
            const std::string text = PendingDialogText();
            if (!text.empty() && (dialogs.empty() || dialogs.back() != text)) dialogs.push_back(text);
            return player.Frame();
        });
        EXPECT_EQ(player.Remaining(), 0u) << "steps were not reached";
    }
    bool Saw(const std::string& text) const { return std::find(dialogs.begin(), dialogs.end(), text) != dialogs.end(); }
    std::filesystem::path Picture(const std::string& name) const {
        return pictures / (name + "_" + GetParam().name + ".png");
    }
    std::optional<LocalServer::HillRow> ServerHill(const std::string& name) const {
        for (const LocalServer::HillRow& hill : local.server.ReadHills())
            if (hill.name == name) return hill;
        return std::nullopt;
    }

    std::filesystem::path folderA, folderB, pictures;
    std::vector<std::string> dialogs;
};

TEST_P(OnlineHillsTest, AVenueUploadedByOnePlayerIsBoughtPlayedAndRatedByAnotherAndDeletedByItsCreator) {
    // A: a fresh install with one venue of A's own and more than the upload's price.
    As(folderA);
    const std::string uidA = Install();
    ASSERT_FALSE(uidA.empty());
    HillComplexData venue = SmallVenue(1);
    venue.complex_name = VenueName;
    const int cidA = StoreCreatorVenues({venue}).front();
    SeedCoins(uidA, 800);
    std::deque<Step> upload = OpenCreatorListFromHome();
    upload.push_front(OnlineAtHome(800));
    upload.push_back(ShowOwnHills());
    upload.push_back(TapWhenShown(FirstOwnUploadButton));
    upload.push_back(TapWhenShown(DialogConfirm));
    // The upload said, the browser shows the newest hills with A's first.
    upload.push_back(WaitFor([] { return RowText(1, "Name") == VenueName; }));
    Play(90, std::move(upload));
    EXPECT_TRUE(Saw("HILL/COMPLEX UPLOADED!"));
    const std::optional<LocalServer::HillRow> uploaded = ServerHill(VenueName);
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->creatorUid, uidA);
    EXPECT_EQ(local.server.ReadWallet(uidA)->coins, 300) << "the upload's 500 coins";

    // B: a fresh install with the download's price. The hill is first on B's page with no
    // downloads yet; B buys it into B's own venues, plays it in the online slot (no delete button:
    // B did not make it) and votes for it, which the row shows back on the browser.
    As(folderB);
    options.playerName = "BEA TESTER";
    const std::string uidB = Install();
    ASSERT_FALSE(uidB.empty());
    SeedCoins(uidB, 500);
    std::string firstName, firstCreator, firstDownloads;
    bool flown = false, deleteShown = true;
    GameMode played = GameMode::NONE;
    int playedCID = 0;
    std::deque<Step> play = OpenOnlineHillsFromHome(500);
    play.push_back([&](int) {
        firstName = RowText(1, "Name");
        firstCreator = RowText(1, "Creator/Name");
        firstDownloads = RowText(1, "Downloads");
        return true;
    });
    play.push_back(::Picture(Picture("browser")));
    play.push_back(TapWhenShown([] { return RowChild(1, "DownloadHill"); }));
    play.push_back(TapWhenShown(DialogConfirm));
    play.push_back(WaitFor([&] { return Saw("HILL/COMPLEX DOWNLOADED!"); }));
    play.push_back(NoDialog());
    play.push_back(TapCreatorListPath(std::string(CreatorAllViewScreen::TabBarPath) + "/ONLINE HILLS"));
    play.push_back(TapWhenShown([] { return RowChild(1, "Name"); }));
    play.push_back(PlayedJump(flown));
    play.push_back([&](int) {
        played = GameModeManager::GameModel->GetCurrentGameMode();
        playedCID = GameModeManager::GameModel->GetCurrentHill()->CID;
        deleteShown = HudButton("DeleteHill") != nullptr;
        return true;
    });
    play.push_back(Wait(30));
    play.push_back(::Picture(Picture("jump")));
    play.push_back(TapWhenShown([] { return HudButton("VoteUp"); }));
    play.push_back(WaitFor([&] {
        const auto votes = local.server.ReadHillVotes(uploaded->id);
        return !votes.empty() && votes.front().vote == 1;
    }));
    // The back button closes what the ended jump opened over the scene first.
    play.push_back(RepeatWhile([] { return ActiveScene() != ScenesNumeration::CreatorAllView; },
                               [] { return TapAt([] { return CentreOf(HudButton("BackButton")); }, 60); }, 5));
    play.push_back(WaitFor([] { return RowText(1, "Name") == VenueName && RowText(1, "Rating") == "100%"; }));
    play.push_back(::Picture(Picture("voted")));
    Play(240, std::move(play));
    EXPECT_EQ(firstName, VenueName);
    EXPECT_EQ(firstCreator, "by ALEX TESTER");
    EXPECT_EQ(firstDownloads, "x0");
    EXPECT_TRUE(flown);
    EXPECT_EQ(played, GameMode::ONLINE);
    EXPECT_EQ(playedCID, HillLoaderXml::GetSpecialCID(HillType::ONLINE));
    EXPECT_FALSE(deleteShown);
    EXPECT_EQ(local.server.ReadWallet(uidB)->coins, 0) << "the download's 500 coins";
    std::unique_ptr<Store> storeA = Store::Open(folderA), storeB = Store::Open(folderB);
    Store::SetCurrent(storeA.get());
    const HillComplexData fromA = HillLoaderXml::LoadComplex(cidA, HillType::CREATOR, true);
    Store::SetCurrent(storeB.get());
    EXPECT_EQ(HillLoaderXml::GetComplexesNumber(HillType::CREATOR), 1);
    const HillComplexData fromB = HillLoaderXml::LoadComplex(0, HillType::CREATOR, true);
    Store::SetCurrent(nullptr);
    storeA.reset();
    storeB.reset();
    EXPECT_EQ(fromB.complex_name, fromA.complex_name);
    ASSERT_EQ(fromB.hills.size(), fromA.hills.size());
    for (size_t i = 0; i < fromA.hills.size(); ++i)
        EXPECT_EQ(CustomXmlSerialization::SerializeObject(fromB.hills[i]),
                  CustomXmlSerialization::SerializeObject(fromA.hills[i]));

    // A copy of A's hill whose file claims B made it: B's game offers the delete, and the server,
    // which knows A made it, refuses it. B finds it by its name.
    HillComplexData forged = fromA;
    forged.complex_name = "FORGED";
    forged.meta_data.creator_id = uidB;
    const int64_t forgedId = local.server.SeedHill({.name = "FORGED",
                                                    .creatorUid = uidA,
                                                    .creatorName = "ALEX TESTER",
                                                    .kPoint = uploaded->kPoint,
                                                    .hs = uploaded->hs,
                                                    .version = uploaded->version,
                                                    .xml = CustomXmlSerialization::SerializeObject(forged)});
    dialogs.clear();
    std::deque<Step> refused = OpenOnlineHillsFromHome(0);
    for (Step& step : FilterByName("FORGED")) refused.push_back(std::move(step));
    refused.push_back(WaitFor([] { return RowText(1, "Name") == "FORGED" && RowText(2, "Name").empty(); }));
    refused.push_back(TapWhenShown([] { return RowChild(1, "Name"); }));
    refused.push_back(TapWhenShown([] { return HudButton("DeleteHill"); }));
    refused.push_back(TapWhenShown(DialogConfirm));
    refused.push_back(WaitFor([&] { return !dialogs.empty() && dialogs.back().starts_with("ERROR"); }));
    refused.push_back(Wait(20));
    refused.push_back(::Picture(Picture("delete_refused")));
    Play(120, std::move(refused));
    EXPECT_FALSE(Saw("HILL DELETED FROM SERVER"));
    for (const LocalServer::HillRow& hill : local.server.ReadHills()) EXPECT_EQ(hill.deletedAt, 0) << hill.name;

    // A deletes the hill from its jump scene in the online slot.
    As(folderA);
    dialogs.clear();
    std::deque<Step> remove = OpenOnlineHillsFromHome(300);
    for (Step& step : FilterByName("FJORD")) remove.push_back(std::move(step));
    remove.push_back(WaitFor([] { return RowText(1, "Name") == VenueName; }));
    remove.push_back(TapWhenShown([] { return RowChild(1, "Name"); }));
    remove.push_back(TapWhenShown([] { return HudButton("DeleteHill"); }));
    remove.push_back(TapWhenShown(DialogConfirm));
    remove.push_back(WaitFor([&] { return Saw("HILL DELETED FROM SERVER"); }));
    Play(120, std::move(remove));
    ASSERT_TRUE(ServerHill(VenueName));
    EXPECT_NE(ServerHill(VenueName)->deletedAt, 0);

    // B's next page has only the copy.
    As(folderB);
    std::vector<std::string> afterDelete;
    std::deque<Step> page = OpenOnlineHillsFromHome(0);
    page.push_back([&](int) {
        for (int i = 1; i <= 5; ++i) afterDelete.push_back(RowText(i, "Name"));
        return true;
    });
    Play(60, std::move(page));
    EXPECT_EQ(afterDelete, (std::vector<std::string>{"FORGED", "", "", "", ""}));
    EXPECT_NE(forgedId, uploaded->id);
}

// Played at once or bought, the file goes through the game's hill reader and is refused.
TEST_P(OnlineHillsTest, AHostileHillFileOnTheServerIsRefusedByTheDownloadAndNothingIsStored) {
    const std::string hostile = HostileHillFile();
    ASSERT_NE(HillSerialization::Deserialize(hostile, false).code, HillSerialization::DeserializeResultCode::OK);
    local.server.SeedHill({.name = "HOSTILE",
                           .creatorUid = "someone",
                           .creatorName = "EVE",
                           .kPoint = 90,
                           .hs = 100,
                           .version = 1,
                           .xml = hostile});
    const std::string uid = Install();
    ASSERT_FALSE(uid.empty());
    SeedCoins(uid, 500);
    std::unique_ptr<Store> installed = Store::Open(folder);
    const std::string onlineSlot = installed->GetString(HillLoaderXml::FullKey(-9, HillType::ONLINE));
    installed.reset();
    std::deque<Step> steps = OpenOnlineHillsFromHome(500);
    steps.push_back(WaitFor([] { return RowText(1, "Name") == "HOSTILE" && RowText(1, "Creator/Name") == "by EVE"; }));
    steps.push_back(TapWhenShown([] { return RowChild(1, "Name"); }));
    steps.push_back(WaitFor([&] { return !dialogs.empty() && dialogs.back().starts_with("ERROR [6]"); }));
    steps.push_back(Wait(20));
    steps.push_back(::Picture(Picture("hostile")));
    int sceneAfter = -1;
    steps.push_back([&](int frame) {
        sceneAfter = ActiveScene();
        return frame >= 60;
    });
    steps.push_back(NoDialog());
    steps.push_back(TapWhenShown([] { return RowChild(1, "DownloadHill"); }));
    steps.push_back(TapWhenShown(DialogConfirm));
    steps.push_back(WaitFor([&] { return dialogs.size() >= 3 && dialogs.back().starts_with("ERROR [6]"); }));
    steps.push_back(Wait(60));
    Play(120, std::move(steps));
    EXPECT_EQ(sceneAfter, ScenesNumeration::CreatorAllView) << "no jump on a refused hill";
    std::unique_ptr<Store> store = Store::Open(folder);
    EXPECT_EQ(store->GetString(HillLoaderXml::FullKey(-9, HillType::ONLINE)), onlineSlot);
    Store::SetCurrent(store.get());
    EXPECT_EQ(HillLoaderXml::GetComplexesNumber(HillType::CREATOR), 0);
    EXPECT_EQ(store->GetString(HillLoaderXml::FullKey(0, HillType::CREATOR)), "");
    Store::SetCurrent(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Schedules, OnlineHillsTest, SteadyAndSlowUneven(), ScheduleCaseName);

}  // namespace
