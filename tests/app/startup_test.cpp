/*
 * Starts the whole game headless on a data folder of its own, lets it run for a set number of
 * frames, and judges the start by two traces: the scenes named in the log and the values left in
 * the store. Several tests run the game twice on the same folder: the first run installs, the test
 * may then edit the store, and the second run shows what a later start makes of it. A callback
 * after each frame plays the player's part or notes state while the game is live. The registration
 * tests put doubles in place of the online services before the run.
 */
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/process_state.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/wallet_hooks.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "foundation/startup/intro1.h"
#include "hill/store/game_meta_data.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_opened.h"
#include "presentation/sound/background_music.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/theme_controller.h"
#include "tests/support/log_capture.h"
#include "tests/support/touch_steps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// The game started headless on its own data folder, with the scene changes taken from its log.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps the tests' folders apart, so that a store left by another test
        // doesn't turn a fresh install into a later start.
        folder = std::filesystem::temp_directory_path() / ("skijump-startup-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // The process state is reset while the folder the game ran on still exists; only then is
        // the folder deleted.
        ResetProcessState();
        std::filesystem::remove_all(folder);
    }

    // A fresh install asks for a name first; `name` answers it before the start, empty leaves it
    // to the player.
    int Run(int frames, const std::function<bool()>& afterEachFrame = {}, std::string name = "ALEX TESTER") {
        // Scenes() must tell of the latest run alone. Without this, a second run would list the
        // first run's scenes again and the exact comparisons would fail.
        log.Clear();
        CommandLine options;
        options.dataDir = folder.string();
        options.headless = true;
        options.frames = frames;
        options.log = true;
        options.playerName = std::move(name);
        return RunGame(options, afterEachFrame);
    }

    // The rest of each matching line, in the order of loading: "SCENE LOADED: Intro1" gives
    // "Intro1".
    std::vector<std::string> Scenes() const { return log.LinesAfter("SCENE LOADED: "); }

    std::filesystem::path folder;
    LogCapture log;
};

// The online services' start-up as doubles: the handshake and the registration pass at once, the
// wallet refreshes are counted, and whether a reply has confirmed the account is the test's.
struct StartUpServices {
    // Call it before the run. The hooks capture `this`, so the object has to stay in place and
    // outlive the run that calls them.
    void Install() {
        ServiceHooks& hooks = ServiceHooks::Current();
        hooks.verifyAtStart = [](const ServiceHooks::Continuation& passed) { passed(); };
        hooks.registerAccount = [this](const ServiceHooks::Continuation& passed) {
            ++registrations;
            passed();
        };
        // Read at the moment of the call, so a test can confirm the account in the middle of a run
        // by setting `registered`.
        hooks.isRegisteredUser = [this] { return registered; };
        // The continuation is kept instead of called: the test chooses the frame in which the
        // player retries.
        hooks.registrationWaitEnded = [this](ServiceHooks::Continuation retried) {
            ++waitsEnded;
            retry = std::move(retried);
        };
        // Only counts. No reply comes from here, so a refresh by itself never confirms the
        // account.
        WalletHooks::Current().getCoins = [this] { ++polls; };
    }

    bool registered = false;
    int registrations = 0;
    int polls = 0;
    int waitsEnded = 0;
    // Filled when the wait has ended; a test checks `waitsEnded` before calling it.
    ServiceHooks::Continuation retry;
};

TEST_F(StartupTest, AFirstStartAsksForANameAndADifficultyAndGoesOnToTheTutorialJump) {
    // The player's hand: the way on shows only once the name has three letters.
    std::vector<bool> advanceShown;
    // A step is given its own frame number, counted from 0, and is over when it returns true; the
    // next one then takes its turn.
    TouchScript hand({
        WaitFor([] {
            return SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::Intro2 &&
                   GameObject::Find("NamePrompt") && GameObject::Find("NamePrompt")->transform.LocalScale().x == 1;
        }),
        TapAt([] { return CentreOf(GameObject::Find("InputName")); }),
        TouchStep([](int frame) {
            // Typed once, on the step's first frame. The frames up to 3 give the prompt time to
            // take the letters in before the button is looked at.
            if (frame == 0) Input::InjectText("AL");
            return frame >= 3;
        }),
        TouchStep([&advanceShown](int frame) {
            // Frame 0 notes the button while the name is still "AL", and only then types "EX". The
            // other way round, the two-letter state could be missed.
            if (frame > 0) return frame >= 3;
            advanceShown.push_back(GameObject::Find("AdvanceIntroButton")->transform.LocalScale().x == 1);
            Input::InjectText("EX");
            return false;
        }),
        TouchStep([&advanceShown](int) {
            // The second look, with "ALEX" in the field.
            advanceShown.push_back(GameObject::Find("AdvanceIntroButton")->transform.LocalScale().x == 1);
            return true;
        }),
        TapAt([] { return CentreOf(GameObject::Find("Option 3")); }),
        TapAt([] { return CentreOf(GameObject::Find("AdvanceIntroButton")); }),
    });
    bool handDone = false;
    ASSERT_EQ(Run(
                  900,
                  [&] {
                      // The result is false only when the hand has finished and the play scene is
                      // active, so neither the last tap nor the scene change after it is cut off.
                      handDone = !hand.Frame();
                      return !handDone || SceneManager::GetActiveScene().BuildIndex() != ScenesNumeration::PlayScene;
                  },
                  ""),
              0);
    // Tells a hand stuck on one of its steps from a start that went wrong after the last tap.
    EXPECT_TRUE(handDone);
    // Hidden at two letters ("AL"), shown at four ("ALEX").
    EXPECT_EQ(advanceShown, (std::vector<bool>{false, true}));
    EXPECT_EQ(Scenes(), (std::vector<std::string>{"Intro0Splash", "Intro1", "Intro2", "PlayScene"}));

    std::unique_ptr<Store> store = Store::Open(folder);
    Store::SetCurrent(store.get());
    EXPECT_EQ(store->GetInt("AfterFirstRun"), 1);
    EXPECT_EQ(store->GetInt("IS_CLEAN_START"), 1);
    EXPECT_EQ(store->GetInt("TUTORIAL_ON"), 1);
    EXPECT_EQ(store->GetInt("PLAY_SESSION_COUNT"), 1);
    EXPECT_EQ(store->GetInt("MUSIC_ON"), 1);
    // The tapped "Option 3" is stored as 2.
    EXPECT_EQ(store->GetInt("CPU_DIFFICULTY"), 2) << "EXPERT";
    // The two pieces typed in separate steps have to arrive as one name.
    EXPECT_NE(store->GetString("sjpdataID0_0").find("\"name\":\"ALEX\""), std::string::npos);
    EXPECT_EQ(store->GetInt("GENERIC_SETTING40"), 3);
    EXPECT_EQ(store->GetInt("GENERIC_SETTING25"), 3);
    EXPECT_EQ(store->GetInt("VERSION_BUILD_INDEX"), 29);
    EXPECT_GT(store->GetString("PlayerUIDR").size(), 4u);
    EXPECT_TRUE(store->HasKey("sjpdataID0_0"));
    for (const char* key :
         {"LAST_SELECTED_POSITIONT0", "GENERICSECTIONPICKERASSET_STORE_VIEW", "GENERICSECTIONPICKERTOURNAMENTS_VIEW"})
        EXPECT_EQ(store->GetInt(key), 1) << key;
    // The first start has to store each listed venue under its built-in key; a failure prints the
    // CID of the one that is absent.
    for (const Hill_IDS& venue : GameMetaData::hill_cids())
        EXPECT_TRUE(store->HasKey(HillLoaderXml::FullKey(venue.CID, DataModel::HillType::BUILT_IN))) << venue.CID;
    // The current store is a plain pointer into what `store` owns, so it is cleared before the
    // store is freed. The store is freed before the next run opens the same folder.
    Store::SetCurrent(nullptr);
    store.reset();

    // The tutorial stays on until the home scene is reached; on a warm store the venues need no
    // refresh and the tutorial jump still opens.
    ASSERT_EQ(Run(600), 0);
    EXPECT_EQ(Scenes(), (std::vector<std::string>{"Intro0Splash", "Intro1", "Intro2", "PlayScene"}));
}

TEST_F(StartupTest, ALaterStartRunsNoMigrationAgainAndReachesTheHomeScene) {
    ASSERT_EQ(Run(600), 0);
    {
        // The block closes this store before the game opens the folder again.
        std::unique_ptr<Store> store = Store::Open(folder);
        // The player turned the music off and has been home, which ended the tutorial.
        store->SetInt("MUSIC_ON", 0);
        // With the tutorial off, the scene after Intro2 is HomeScene instead of PlayScene.
        store->SetInt("TUTORIAL_ON", 0);
        // A leftover for the next start to clear; the last check of this test expects an empty
        // text.
        store->SetString("ifdescassetstoreupload", "AN UPLOAD LEFT HALF DONE");
        store->Save();
    }
    ASSERT_EQ(Run(600), 0);
    EXPECT_EQ(Scenes(), (std::vector<std::string>{"Intro0Splash", "Intro1", "Intro2", "HomeScene"}));
    std::unique_ptr<Store> store = Store::Open(folder);
    EXPECT_EQ(store->GetInt("PLAY_SESSION_COUNT"), 2);
    // The first start stored 1 here, so a second pass of the first-run setup would show up as the
    // player's choice overwritten.
    EXPECT_EQ(store->GetInt("MUSIC_ON"), 0);
    EXPECT_EQ(store->GetString("ifdescassetstoreupload"), "");
}

TEST_F(StartupTest, TheHomeSceneTakesTheStoredThemeAndDropsTheBuiltHill) {
    ASSERT_EQ(Run(600), 0);
    {
        std::unique_ptr<Store> store = Store::Open(folder);
        store->SetInt("TUTORIAL_ON", 0);
        store->Save();
    }
    // A hill built in an earlier scene, as the play scene leaves it.
    bool builtHillLeft = false;
    uint32_t homeBackground = 0;
    auto watch = [&] {
        // Puts a hill in place on each frame of Intro2, so that there is one to drop when the home
        // scene comes.
        if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::Intro2) HillOpened::tr.emplace();
        if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::HomeScene) {
            // Overwritten on each home frame: the last one counts, which leaves the scene time to
            // set itself up.
            builtHillLeft = !HillOpened::IsNull();
            homeBackground = ThemeController::bckColorCurrent;
        }
        return true;
    };
    ASSERT_EQ(Run(600, watch), 0);
    // Needed before the next check, since `builtHillLeft` would also be false if the home scene
    // had never been reached.
    ASSERT_EQ(Scenes().back(), "HomeScene");
    EXPECT_FALSE(builtHillLeft);
    // A new installation starts in the dark theme.
    EXPECT_EQ(homeBackground, ThemeController::black);
}

TEST_F(StartupTest, TheHomeScenePlaysAHomeTrackAndTheInterfaceSoundsAreReady) {
    ASSERT_EQ(Run(600), 0);
    {
        std::unique_ptr<Store> store = Store::Open(folder);
        store->SetInt("TUTORIAL_ON", 0);
        store->Save();
    }
    std::string track;
    bool jukeboxReady = false;
    auto watch = [&] {
        BGSoundScript* music = BGSoundScript::Instance();
        const AudioSource* source = music ? music->GetComponent<AudioSource>() : nullptr;
        // The music object, its source and its clip may each be absent in the early frames. The
        // name of the clip last seen playing is what remains.
        if (source && source->IsPlaying() && source->Clip()) track = source->Clip()->Name();
        jukeboxReady = Jukebox::UISoundPlayer() != nullptr;
        return true;
    };
    ASSERT_EQ(Run(900, watch), 0);
    ASSERT_EQ(Scenes().back(), "HomeScene");
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(track.rfind("Soundtrack/home/", 0), 0u) << track;
    EXPECT_TRUE(jukeboxReady);
}

TEST_F(StartupTest, AWaitForTheRegistrationThatRunsOutOffersItsRetryOnTheServicesScreen) {
    StartUpServices services;
    services.Install();
    bool retried = false;
    // The player retries on the error screen, and this time a reply confirms the account.
    auto retry = [&] {
        // Fires once, in the first frame after the wait has run out. The account is confirmed
        // before the retry is called, so that the new wait finds it confirmed.
        if (services.waitsEnded == 1 && !retried) {
            retried = true;
            services.registered = true;
            services.retry();
        }
        return true;
    };
    // The wait's limit and 10 s more for the retry, at 60 frames a second; a limit of 30 s, say,
    // would make (30 + 10) * 60 = 2400 frames.
    ASSERT_EQ(Run(static_cast<int>((Intro1::RegistrationWaitLimitSeconds + 10) * 60), retry), 0);
    EXPECT_EQ(services.waitsEnded, 1);
    // One at the start and one from the retry.
    EXPECT_EQ(services.registrations, 2);
    // One refresh at the start of the wait and one every 2 s up to the limit; then one more after
    // the retry, which the confirmation ends.
    EXPECT_EQ(services.polls,
              static_cast<int>(Intro1::RegistrationWaitLimitSeconds / Intro1::RegistrationPollSeconds) + 1);
    EXPECT_TRUE(log.HasLine("WaitForRegistration ran out"));
    // Guards the index below; a shorter list would be read past its end.
    ASSERT_GE(Scenes().size(), 3u);
    EXPECT_EQ(Scenes()[2], "Intro2");
    EXPECT_FALSE(GlobalVariables::IsOffline()) << "never offline unasked";
}

TEST_F(StartupTest, AConfirmedAccountGoesOnAtOnce) {
    StartUpServices services;
    // Set before the run, so the first look at the account already finds it confirmed and no retry
    // is needed.
    services.registered = true;
    services.Install();
    ASSERT_EQ(Run(300), 0);
    ASSERT_GE(Scenes().size(), 3u);
    EXPECT_EQ(Scenes()[2], "Intro2");
    EXPECT_EQ(services.registrations, 1);
    // One refresh is made even when the account is already confirmed.
    EXPECT_EQ(services.polls, 1);
    std::unique_ptr<Store> store = Store::Open(folder);
    EXPECT_EQ(store->GetInt("IsRegisteredUser"), 1);
    EXPECT_EQ(store->GetInt("OnStartRegistration"), 1);
}

}  // namespace
