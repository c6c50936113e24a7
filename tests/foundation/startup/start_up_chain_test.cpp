/*
 * Follows the start of the game: first-run defaults and migrations, the user id, the difficulty
 * choice, deleting a profile and loading the services. The steps share the store, where marker
 * keys record what has been done, so calling Intro1::SetInitialProperties twice on one store is
 * how the tests imitate a second start. The loader test replaces the real service templates with
 * recording ones and checks which are made in an ordinary scene and then in the home scene.
 */
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/platform/application.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/settings/global_variables.h"
#include "foundation/startup/generic_singleton.h"
#include "foundation/startup/initial_loader.h"
#include "foundation/startup/intro1.h"
#include "foundation/startup/intro2.h"
#include "foundation/timing/extensions.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using T = SettingsType;

class StartUpChainTest : public EngineStoreTest {};

TEST_F(StartUpChainTest, TheFirstRunDefaultsAndMigrationsRunOncePerInstallation) {
    // Runs on an empty store, which is what makes this a new installation.
    Intro1::SetInitialProperties();
    EXPECT_EQ(GlobalVariables::GetSettings(T::MUSIC_ON), 1);
    EXPECT_EQ(GlobalVariables::GetSettings(T::SCREEN_ORIENTATION), 2);
    EXPECT_EQ(GlobalVariables::GetSettings(T::CPU_DIFFICULTY), 2);
    EXPECT_EQ(store->GetInt("CPUDifficultyLevel"), 2);
    EXPECT_FLOAT_EQ(store->GetFloat("TRAININGcurrentWindValue"), 2.5f);
    EXPECT_FLOAT_EQ(store->GetFloat("AVG_FRAMERATE"), -1.0f);
    EXPECT_TRUE(GlobalVariables::isTutorialSession());
    EXPECT_TRUE(Intro1::IsCleanStart());
    // The presets of the last migration decide the graphics of a new installation.
    EXPECT_EQ(GlobalVariables::GetSettings(T::COMBO_GRA), 3);
    EXPECT_EQ(GlobalVariables::GetSettings(T::COMBO_ENV), 6);
    EXPECT_EQ(GlobalVariables::GetSettings(T::MODELS_QUALITY), 3);
    EXPECT_EQ(GlobalVariables::GetSettings(T::SHADOWS_TYPE), 0);
    EXPECT_EQ(GlobalVariables::GetSettings(T::RENDER_MODE), 2);
    EXPECT_EQ(GlobalVariables::GetSettings(T::FOREST_COUNT_MAX), 6);
    EXPECT_EQ(GlobalVariables::GetSettings(T::V_SYNC), 1);
    EXPECT_EQ(GlobalVariables::GetSettings(T::LANGUAGE), 0);
    EXPECT_EQ(store->GetInt("MiniChatLayout"), 1);
    EXPECT_TRUE(store->HasKey("sjpdataID0_0"));
    // Each migration leaves a marker named after its version; with the marker present it is not
    // run again.
    for (const char* key :
         {"OnUpdate0.9.2-2", "OnUpdate0.9.8-6", "OnUpdate0.9.9-SET11", "OnUpdate0.9.9-SET.1", "OnUpdate0.1-SET.1"})
        EXPECT_EQ(store->GetInt(key), 1) << key;

    // Three values are changed to differ from the defaults, so a second run that applied defaults
    // or presets again would be caught.
    GlobalVariables::SetSettings(T::MUSIC_ON, 0);
    GlobalVariables::SetSettings(T::COMBO_GRA, 0);
    GlobalVariables::SetTutorialSession(false);
    Intro1::SetInitialProperties();
    EXPECT_EQ(GlobalVariables::GetSettings(T::MUSIC_ON), 0);
    EXPECT_EQ(GlobalVariables::GetSettings(T::COMBO_GRA), 0);
    EXPECT_FALSE(GlobalVariables::isTutorialSession());
    // Asking also marks the version, so only the first call for it answers true.
    EXPECT_TRUE(Intro1::CheckIfIsUpdate("0.9.10"));
    EXPECT_FALSE(Intro1::CheckIfIsUpdate("0.9.10"));
}

TEST_F(StartUpChainTest, AnOldInstallationGetsItsAccumulatedCoinsRecomputedOnce) {
    // The old state has to be in place before the first run, since the sum is worked out from what
    // the store then holds.
    store->SetInt("PlayerCoins", 100);
    PlayerProperties::SetPlayerLevelPrefs(Level::SKIS, 2);
    PlayerProperties::SetPlayerLevelPrefs(Level::STABILITY, 3);
    store->SetInt("itemID_jumps100", 1);
    Intro1::SetInitialProperties();
    // 100 in hand + skis 30 + 1500 + stability 40 + 2000 + 40000 + one pack of 100 jumps 25000.
    EXPECT_EQ(PlayerProperties::GetCoinsAccumuated(), 68670);

    // With no coins in hand a new calculation would give 68570, so the unchanged total shows that
    // it is not repeated.
    store->SetInt("PlayerCoins", 0);
    Intro1::SetInitialProperties();
    EXPECT_EQ(PlayerProperties::GetCoinsAccumuated(), 68670);
}

TEST_F(StartUpChainTest, AShortUserIdIsReplacedOnceWithTheDeviceAndARandomPart) {
    // Four characters are too few, while the five of the next test are enough, so the two tests
    // pin the limit from both sides.
    GlobalVariables::SetUIDR("abcd");
    Intro1::SetInitialProperties();
    std::string uid = GlobalVariables::GetUIDR();
    const std::string& device = Application::DeviceUniqueIdentifier();
    // Fatal, as are the length checks that follow, because cutting the text or reading index 6
    // needs these characters to be there.
    ASSERT_EQ(uid.rfind(device + "_", 0), 0u);
    std::string rest = uid.substr(device.size() + 1);
    ASSERT_GT(rest.size(), 7u);
    int random = std::stoi(rest.substr(0, 6));
    // The random part has six digits in every case, which is why the separator can be expected at
    // index 6.
    EXPECT_GE(random, 111111);
    EXPECT_LE(random, 999998);
    EXPECT_EQ(rest[6], '_');
    EXPECT_EQ(rest.find(' '), std::string::npos);
    // A new id also records the device and the registration date, in the 19-character form.
    EXPECT_EQ(GlobalVariables::GetDeviceUID(), device);
    EXPECT_EQ(GlobalVariables::GetRegistrationDate().size(), 19u);
}

TEST_F(StartUpChainTest, ALongUserIdIsKept) {
    GlobalVariables::SetUIDR("12345");
    Intro1::SetInitialProperties();
    EXPECT_EQ(GlobalVariables::GetUIDR(), "12345");
}

TEST_F(StartUpChainTest, TheDifficultyChoiceOfTheNamePrompt) {
    struct Case {
        int choice;
        int difficulty;
        int easy;
    };
    // Choices 0 and 1 switch the easy mode on, and 1 and 2 differ only in that. Making no choice
    // counts as 2, giving difficulty 1 without the easy mode.
    const Case cases[] = {{0, 0, 1}, {1, 1, 1}, {2, 1, 0}, {3, 2, 0}, {Intro2::NoChoice, 1, 0}};
    for (const Case& c : cases) {
        // The 9 is none of the expected results, so a choice that wrote nothing could not pass on
        // the value of the row before.
        GlobalVariables::SetSettings(T::CPU_DIFFICULTY, 9);
        Intro2::ApplyDifficultyChoice(c.choice);
        EXPECT_EQ(GlobalVariables::GetSettings(T::CPU_DIFFICULTY), c.difficulty) << c.choice;
        EXPECT_EQ(ProfileLoaded::LoadSkiJumper(0, 0, true).MSP.easy_mode, c.easy) << c.choice;
    }
    // With the profile gone and a choice outside the list, the call falls back to difficulty 1 and
    // creates the profile again.
    store->DeleteKey("sjpdataID0_0");
    Intro2::ApplyDifficultyChoice(5);
    EXPECT_EQ(GlobalVariables::GetSettings(T::CPU_DIFFICULTY), 1);
    EXPECT_TRUE(store->HasKey("sjpdataID0_0"));
}

TEST_F(StartUpChainTest, DeletingTheProfileKeepsTheIdentityAndTheNameInMemoryOnly) {
    GlobalVariables::SetUIDR("USER-1");
    GlobalVariables::SetDeviceUID("DEVICE-1");
    GlobalVariables::SetRegistrationDate("2026-01-02 03:04:05");
    ProfileLoaded::LoadSkiJumper(0, 0, true).MSP.name = "EVA";
    // Saved first, so that the missing profile key at the end shows a deletion.
    ProfileLoaded::SaveSkiJumper(0, 0);
    store->SetInt("AfterFirstRun", 1);
    store->SetInt("PlayerCoins", 50);
    GameObject* manager = GameObject::Create(ManageLevel::ObjectName);
    manager->AddComponent<ManageLevel>()->DeleteProfile();
    // The first-run marker goes with the rest, so the next start sets the defaults again, whereas
    // the three identity values remain in the store.
    EXPECT_FALSE(store->HasKey("AfterFirstRun"));
    EXPECT_FALSE(store->HasKey("PlayerCoins"));
    EXPECT_EQ(GlobalVariables::GetUIDR(), "USER-1");
    EXPECT_EQ(GlobalVariables::GetDeviceUID(), "DEVICE-1");
    EXPECT_EQ(GlobalVariables::GetRegistrationDate(), "2026-01-02 03:04:05");
    // The name is kept only in the loaded default profile, as its key in the store is gone.
    EXPECT_EQ(ProfileLoaded::SJP_default.MSP.name, "EVA");
    EXPECT_FALSE(store->HasKey("sjpdataID0_0"));
}

TEST_F(StartUpChainTest, TheLoaderCreatesOnlyMissingServicesAndStopsAtTheDisabledEntry) {
    std::vector<std::string> made;
    for (const auto& [kind, entry] : InitialLoader::pathsAndData()) {
        std::string path = entry.path;
        // Stands in for the real template: it notes the path and makes an object marked with its
        // kind, by which the loader can recognise a service that exists. The kind is captured
        // through an initialiser because structured bindings could not be captured directly before
        // C++20.
        Templates::Register(path, [path, kind = kind, &made](GameObject* parent) {
            made.push_back(path);
            // Keeps what follows the slash, so "Required/UISounds" becomes "UISounds(Clone)".
            GameObject* object = GameObject::Create(path.substr(path.find('/') + 1) + "(Clone)", parent);
            object->AddComponent<InitialLoaderObject>(kind);
            // Makes the service outlast the scene change below, so the second loader finds it and
            // does not make it again.
            DontDestroyOnLoad(object);
            return object;
        });
    }
    LogCapture log;
    // The scene already holds its own interface sounds, twice.
    for (int i = 0; i < 2; ++i)
        GameObject::Create("OwnSounds")->AddComponent<InitialLoaderObject>(InitialLoaderObject::Type::UI_SOUNDS);
    GameObject::Create("Loader")->AddComponent<InitialLoader>();
    // Counted without running a frame, so the loader does its work as soon as it is added.
    EXPECT_EQ(made.size(), 9u);
    // The sounds are skipped because the scene has its own, and the music because this is not the
    // home scene.
    EXPECT_EQ(std::count(made.begin(), made.end(), "Required/UISounds"), 0);
    EXPECT_EQ(std::count(made.begin(), made.end(), "Required/GameMusic"), 0);
    // The Steam build's entry is off and ends the walk: the hints after it are never made here.
    EXPECT_EQ(std::count(made.begin(), made.end(), "Required/SteamInventoryManagerObject"), 0);
    EXPECT_EQ(std::count(made.begin(), made.end(), "Required/Hints"), 0);
    EXPECT_NE(GameObject::Find(Extensions::ObjectName), nullptr);
    // Two objects of one kind are reported as an error, once, and the loader still goes on to the
    // other services.
    EXPECT_EQ(log.Lines(LogLevel::ERROR), (std::vector<std::string>{"DOUBLE ITEMS FOUND? UI_SOUNDS"}));

    // In the home scene the music comes too; everything else is already there.
    SceneManager::Register(3, "HomeScene", [](Scene&) { GameObject::Create("Loader")->AddComponent<InitialLoader>(); });
    // Cleared so that only what the second loader makes is compared.
    made.clear();
    SceneManager::LoadScene(3);
    engine->RunFrame();
    // The scene's own sounds were not kept across the change, so this time the loader has to make
    // them.
    EXPECT_EQ(made, (std::vector<std::string>{"Required/UISounds", "Required/GameMusic"}));
}

}  // namespace
