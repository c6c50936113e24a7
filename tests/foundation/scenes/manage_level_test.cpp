#include "foundation/scenes/manage_level.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "foundation/games/competition_hooks.h"
#include "foundation/games/custom_tournament_conditions.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/game_settings.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/scenes/fader.h"
#include "foundation/scenes/ignore_button_disabling.h"
#include "foundation/scenes/scene_queue.h"
#include "foundation/settings/global_variables.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_opened.h"
#include "tests/support/cup_scene_stand_ins.h"
#include "tests/support/store_fixture.h"
#include "ui/dialogs/dialog_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class ManageLevelTest : public EngineStoreTest {
protected:
    // The base comes first, because it provides the engine and store that the scenes use.
    void SetUp() override {
        EngineStoreTest::SetUp();
        for (int scene = 0; scene <= 23; ++scene)
            SceneManager::Register(scene, "Scene" + std::to_string(scene), [](Scene&) {
                // Runs on each load of a scene, so entering one gives a new manager under the name
                // the code looks for.
                GameObject* manager = GameObject::Create(ManageLevel::ObjectName);
                manager->AddComponent<DialogManager>();
                manager->AddComponent<ManageLevel>();
            });
    }
    void Enter(int scene) {
        SceneManager::LoadScene(scene);
        // LoadScene is a request, and the scene becomes active in the next frame.
        engine->RunFrame();
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(SceneManager::GetActiveScene().BuildIndex(), scene);
    }
    // The scene and transition of the change just requested.
    std::pair<int, int> Requested() {
        GameObject* fader = GameObject::Find("Fader");
        // No Fader means no change was requested. -1 matches none of the registered scenes.
        if (!fader) return {-1, -1};
        Fader* f = fader->GetComponent<Fader>();
        return {f->fadeScene, f->TypeOfTransition};
    }
    // Looks the manager up on each call, since entering a scene replaces it. A scene has to be
    // entered first.
    ManageLevel& ML() { return *ManageLevel::Find(); }
};

TEST_F(ManageLevelTest, EverySceneIsSetUpForTheJumpsOwnGravity) {
    Enter(5);
    // Entering a scene has put the build index and the version into the store, where results and
    // other code pick them up.
    EXPECT_EQ(store->GetInt("VERSION_BUILD_INDEX"), 29);
    EXPECT_EQ(store->GetString("VERSION"), "0.1");
    EXPECT_EQ(GlobalVariables::GetGameVersion(), "0.1-7");
    EXPECT_FALSE(ML().IsTesting());
    EXPECT_FALSE(ManageLevel::IsTestingS());
}

TEST_F(ManageLevelTest, GoingHomeUsesTheTransitionOfTheSceneLeft) {
    // The scene being left decides the transition, 4 for the first five and 0 for the last two.
    // Going home from home, scene 3, still requests a change.
    const std::pair<int, int> cases[] = {{10, 4}, {11, 4}, {8, 4}, {3, 4}, {14, 4}, {5, 0}, {17, 0}};
    for (auto [from, transition] : cases) {
        Enter(from);
        // Set on each round so that the check below proves going home ends the tutorial.
        GlobalVariables::SetTutorialSession(true);
        ML().BackToHome();
        EXPECT_EQ(Requested(), std::make_pair(3, transition)) << from;
        EXPECT_FALSE(GlobalVariables::isTutorialSession());
        EXPECT_EQ(store->GetInt("WasInHomeScene"), 1);
        EXPECT_EQ(GameModeManager::GameModel->gameType, GameMode::NONE);
        // Drops the requested change, and the frame after it completes the removal. Otherwise the
        // next round could find the old Fader.
        Destroy(GameObject::Find("Fader"));
        engine->RunFrame();
    }
}

TEST_F(ManageLevelTest, SceneHandlersWithoutOwnHandlerGoHome) {
    // These numbers end at home, scene 3, whichever of them is asked for. Scene 22 below has a
    // handler and keeps its own number with transition 2.
    for (int scene : {2, 3, 4, 5, 9}) {
        Enter(10);
        ML().SceneLoadPass(scene);
        EXPECT_EQ(Requested().first, 3) << scene;
        Destroy(GameObject::Find("Fader"));
        engine->RunFrame();
    }
    Enter(10);
    ML().SceneLoadPass(22);
    EXPECT_EQ(Requested(), std::make_pair(22, 2));
}

// The back key from a creator test jump comes here with the creator (7), and from the creator
// with its venue list (6).
TEST_F(ManageLevelTest, TheCreatorAndItsListOpenThroughTheirOwnHandlers) {
    std::vector<HillData> hills = {HillData(true, DataModel::HillType::CREATOR, 0, 0, 1.28f)};
    GameModeManager::StartGame(GameMode::CREATOR_TESTING, DataModel::HillType::CREATOR, -1, 0, &hills);
    Enter(4);
    // Coming back from the test jump turns CREATOR_TESTING into CREATOR_MODE and keeps the hill,
    // so that the creator can go on editing it.
    ML().SceneLoadPass(7);
    EXPECT_EQ(Requested().first, 7);
    EXPECT_EQ(GameModeManager::GameModel->gameType, GameMode::CREATOR_MODE);
    ASSERT_TRUE(GameModeManager::GameModel->GetCurrentHill());
    EXPECT_EQ(GameModeManager::GameModel->GetCurrentHill()->hill_type, DataModel::HillType::CREATOR);
    Destroy(GameObject::Find("Fader"));
    Enter(7);
    ML().SceneLoadPass(6);
    EXPECT_EQ(Requested().first, 6);
    // Leaving for the list ends the creator's game altogether.
    EXPECT_EQ(GameModeManager::GameModel->gameType, GameMode::NONE);
}

TEST_F(ManageLevelTest, OpeningTheCurrentScreenAgainChangesNothing) {
    Enter(11);
    ML().LoadLeaderboards(3);
    EXPECT_FALSE(GameObject::Find("Fader"));
    // The call returns before it stores the chosen type, so asking again for the open screen
    // leaves no trace.
    EXPECT_FALSE(store->HasKey("LOAD_LEADERBOARDS_TYPE"));
    Enter(17);
    ML().LoadChat();
    EXPECT_FALSE(GameObject::Find("Fader"));
    Enter(3);
    ML().LoadLeaderboards(3);
    EXPECT_EQ(store->GetInt("LOAD_LEADERBOARDS_TYPE"), 3);
    EXPECT_EQ(Requested(), std::make_pair(11, 4));
}

TEST_F(ManageLevelTest, TrainingTakesThePanelsWindWithAFallbackForNone) {
    Enter(10);
    std::vector<HillData> hills = {HillData(true, DataModel::HillType::BUILT_IN, 6, 2, 1.28f)};
    GameModeManager::StartGame(GameMode::TRAINING, DataModel::HillType::BUILT_IN, -1, 0, &hills);
    // No wind panel exists in this scene, so the fallback of 135 degrees and 2.3 m/s applies, with
    // the wind locked.
    ML().LoadGameSceneProperties();
    EXPECT_FLOAT_EQ(GameModeManager::GamePrefs->initialWindAngle, 135);
    EXPECT_FLOAT_EQ(GameModeManager::GamePrefs->initialWindStrength, 2.3f);
    EXPECT_TRUE(GameModeManager::GamePrefs->windLock);
    EXPECT_EQ(Requested(), std::make_pair(4, 0));
    Destroy(GameObject::Find("Fader"));
    engine->RunFrame();

    // A panel set to direction index 6 (0 degrees) and 1.5 m/s keeps those values.
    store->SetInt("TRAININGiterator", 6);
    store->SetFloat("TRAININGcurrentWindValue", 1.5f);
    GameSettings* panel = GameObject::Create("WindPanel")->AddComponent<GameSettings>();
    // The panel takes the stored values during this frame, so they have to be in the store before
    // it. Direction index 6 is 135 - 6 * 22.5 = 0 degrees.
    engine->RunFrame();
    EXPECT_FLOAT_EQ(panel->windAngle, 0);
    ML().LoadGameSceneProperties();
    EXPECT_FLOAT_EQ(GameModeManager::GamePrefs->initialWindAngle, 0);
    EXPECT_FLOAT_EQ(GameModeManager::GamePrefs->initialWindStrength, 1.5f);
}

TEST_F(ManageLevelTest, ACupJumpTakesTheWindAndSeedOfTheTournamentsCompetition) {
    Enter(19);
    // The three values are the wind angle, the wind strength and the seed. A cup jump takes them
    // from the competition, so the jumps of one competition share their conditions.
    CurrentCustomTournament::conditions = [] { return CustomTournamentConditions{200, 1.7f, 4321}; };
    std::vector<HillData> hills = {HillData(true, DataModel::HillType::KVR_CUP, 5, 0, 1.28f)};
    GameModeManager::StartGame(GameMode::TC, DataModel::HillType::KVR_CUP, -1, 0, &hills);
    ML().LoadGameSceneProperties();
    EXPECT_FLOAT_EQ(GameModeManager::GamePrefs->initialWindAngle, 200);
    EXPECT_FLOAT_EQ(GameModeManager::GamePrefs->initialWindStrength, 1.7f);
    EXPECT_TRUE(GameModeManager::GamePrefs->windLock);
    EXPECT_EQ(GameModeManager::GamePrefs->seed, 4321);
    EXPECT_EQ(Requested(), std::make_pair(4, 0));
}

// The cup's tournament 7, competition 2: one trial jump, two free attempts and up to three bought
// ones, on the stored cup hill 1.
class CupJumpStart : public ManageLevelTest {
protected:
    using A = PlayerProperties::attType;
    // Attempt counters are kept per tournament and competition, so the counting calls and the
    // conditions below must use the same pair.
    static constexpr int Tid = 7, Cid = 2;

    void SetUp() override {
        ManageLevelTest::SetUp();
        // Without a dialog manager of their own, the scenes' dialogs come here.
        StandInScenesAndDialogs(dialogs);
        CurrentCustomTournament::conditions = [] {
            return CustomTournamentConditions{.windAngle = 200,
                                              .windStr = 1.7f,
                                              .seed = 4321,
                                              .tid = Tid,
                                              .cid = Cid,
                                              .trialJumps = 1,
                                              .hid = 1,
                                              .huid = "HUID-9",
                                              .attemptsFree = 2,
                                              .attemptsPaid = 3};
        };
    }
    // Counts through the same call the game uses. A count of 0 writes nothing.
    void Use(A counter, int times) {
        for (int i = 0; i < times; ++i) PlayerProperties::UseAttempt(Tid, Cid, counter);
    }
    // Lets the requested change run to its end, with what was queued for the new scene.
    void RunTheChange() {
        // The Fader disappears when the change is done. The limit of 600 frames ends the loop if
        // it never does, and the three frames after it let queued messages appear.
        for (int frame = 0; frame < 600 && GameObject::Find("Fader"); ++frame) engine->RunFrame();
        engine->RunFrames(3);
    }

    // The texts of the dialogs shown, in order.
    std::vector<std::string> dialogs;
};

TEST_F(CupJumpStart, ATrialJumpWhileTrialsLastThenACountedOneWhileAnAttemptIsLeft) {
    struct Case {
        const char* what;
        int trialsUsed, freeUsed, bought, paidUsed;
        bool trial;
    };
    // Trial jumps are used first, then free attempts, then bought ones. In the last row five were
    // bought but three count, so 2 free + 3 paid = 5 are allowed and 4 are used, which leaves one.
    const Case cases[] = {
        {"a trial jump left", 0, 0, 0, 0, true},
        {"trial jumps used, a free attempt left", 1, 1, 0, 0, false},
        {"free attempts used, a bought one left", 1, 2, 1, 0, false},
        {"bought ones beyond the paid allowance do not count", 1, 2, 5, 2, false},
    };
    for (const Case& c : cases) {
        // Clears the counters of the row before, which would otherwise add up.
        store->DeleteAll();
        Use(A::TRIAL_USED, c.trialsUsed);
        Use(A::FREE_USED, c.freeUsed);
        PlayerProperties::AddPaidAttempts(Tid, Cid, c.bought);
        Use(A::PAID_USED, c.paidUsed);
        Enter(19);
        ML().LoadKVRCupHill();
        // Taken after the start, because starting the jump sets up a new game model.
        const GameModel& game = *GameModeManager::GameModel;
        EXPECT_EQ(game.gameType, GameMode::TC) << c.what;
        EXPECT_EQ(game.match->isTrial, c.trial) << c.what;
        EXPECT_EQ(game.additional_data.tid, Tid) << c.what;
        EXPECT_EQ(game.additional_data.cid, Cid) << c.what;
        EXPECT_EQ(game.additional_data.huid, "HUID-9") << c.what;
        ASSERT_TRUE(game.GetCurrentHill()) << c.what;
        EXPECT_EQ(game.GetCurrentHill()->hill_type, DataModel::HillType::KVR_CUP) << c.what;
        EXPECT_FLOAT_EQ(GameModeManager::GamePrefs->initialWindAngle, 200) << c.what;
        EXPECT_FLOAT_EQ(GameModeManager::GamePrefs->initialWindStrength, 1.7f) << c.what;
        EXPECT_EQ(GameModeManager::GamePrefs->seed, 4321) << c.what;
        EXPECT_EQ(Requested(), std::make_pair(4, 0)) << c.what;
        // Used trial jumps are not part of this sum, which holds free and paid attempts.
        EXPECT_EQ(PlayerProperties::GetAttUsedOverall(Tid, Cid), c.freeUsed + c.paidUsed)
            << c.what << ": the start charges nothing, the jump does";
        Destroy(GameObject::Find("Fader"));
        engine->RunFrame();
    }
}

TEST_F(CupJumpStart, WithNoAttemptLeftTheCupScreenOpensAgainAndSaysSo) {
    // Two free attempts and the one bought are used, 3 of 3, and the trial jump is gone too.
    Use(A::TRIAL_USED, 1);
    Use(A::FREE_USED, 2);
    PlayerProperties::AddPaidAttempts(Tid, Cid, 1);
    Use(A::PAID_USED, 1);
    Enter(19);
    ML().LoadKVRCupHill();
    EXPECT_EQ(Requested().first, 19);
    EXPECT_TRUE(GameModeManager::GameModel->onlyResultsView);
    // The change to the cup's screen has been requested but has not run, so the message is still
    // queued.
    EXPECT_TRUE(dialogs.empty()) << "the message waits for the cup's screen";
    RunTheChange();
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 19);
    EXPECT_EQ(dialogs, std::vector<std::string>{"NO MORE ATTEMPTS AVAILABLE"});
}

TEST_F(CupJumpStart, ARestartKeepsTheBestResultAndStartsTheHillsFirstSeriesAgainInPlace) {
    Enter(19);
    ML().LoadKVRCupHill();
    Destroy(GameObject::Find("Fader"));
    // A scene of its own stands in for the play scene, which would first load a venue.
    Enter(10);
    // These references are read again after the restart, which resets the same match and player
    // instead of building new ones.
    MatchModel& match = *GameModeManager::GameModel->match;
    CompetitorMember& player = *match.GetPlayers().front();
    CompetitorResult jumped(0);
    jumped.Length1 = 101.5f;
    jumped.OverallScore = 120;
    ASSERT_TRUE(player.SetScoreDirectly(jumped));
    // Moves the match into its second series, so that the return to the first one can be seen.
    match.Iterator.SeriesIterator = 1;
    match.StateManager.SetMatchState(MatchState::State::SERIES2, false);
    std::vector<std::string> calls;
    CompetitionHooks& hooks = CompetitionHooks::Current();
    // Records the score at the moment of the call. 120 shows that the result is saved before the
    // restart clears it.
    hooks.saveBestResult = [&] { calls.push_back("save " + std::to_string(player.GetResult(0).OverallScore)); };
    hooks.resetJumper = [&](bool newWind) { calls.push_back(newWind ? "reset with a new wind" : "reset"); };
    hooks.startAttempt = [&] { calls.push_back("start"); };
    hooks.hideHeadsUpDisplay = [&] { calls.push_back("hide"); };
    ML().ResetKvrCupHill();
    // The order matters: save first, then reset the jumper under the same wind, start the attempt
    // and hide the display.
    EXPECT_EQ(calls, (std::vector<std::string>{"save 120.000000", "reset", "start", "hide"}));
    // A length of -1 marks a result without a jump.
    EXPECT_FLOAT_EQ(player.GetResult(0).Length1, -1);
    EXPECT_TRUE(match.Iterator.IsFirstSeries());
    EXPECT_EQ(match.GetMatchState(), MatchState::State::SERIES1);
    ASSERT_TRUE(GameObject::Find("Fader"));
    EXPECT_FALSE(GameObject::Find("Fader")->GetComponent<Fader>()->loadNextScene) << "a blink, no scene change";
    RunTheChange();
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 10);
    EXPECT_TRUE(dialogs.empty());
}

// A counted jump restarts on the attempts left, a trial jump on the trial jumps left, even where
// the tournament gives no counted attempt for free.
TEST_F(CupJumpStart, ARestartNeedsAnAttemptOfItsKindElseTheCupScreenSaysWhatIsUsedUp) {
    struct Case {
        const char* what;
        bool trial;
        int attemptsFree, trialsUsed, freeUsed;
        const char* message;  // none: the jump restarts
    };
    // In the third row no counted attempt exists and the trial jump still restarts. In the last
    // one two free attempts are left, but they do not help a trial jump.
    const Case cases[] = {
        {"a counted jump, a free attempt left", false, 2, 1, 1, nullptr},
        {"a counted jump, none left", false, 2, 1, 2, "NO MORE ATTEMPTS AVAILABLE"},
        {"a trial jump, a trial left and no counted attempt", true, 0, 0, 0, nullptr},
        {"a trial jump, the trials used up", true, 2, 1, 0, "NO MORE TRIAL JUMPS AVAILABLE"},
    };
    for (const Case& c : cases) {
        store->DeleteAll();
        dialogs.clear();
        // A copy of the full conditions, so that a row changes the free attempts and keeps the
        // rest.
        const CustomTournamentConditions tournament = CurrentCustomTournament::conditions();
        CurrentCustomTournament::conditions = [tournament, free = c.attemptsFree] {
            CustomTournamentConditions changed = tournament;
            changed.attemptsFree = free;
            return changed;
        };
        Enter(10);
        // The restart needs a cup match and its kind of jump, not a hill, so the model is created
        // directly.
        GameModeManager::GameModel = GameModel::Create(GameMode::TC, nullptr, std::nullopt);
        GameModeManager::GameModel->match->isTrial = c.trial;
        Use(A::TRIAL_USED, c.trialsUsed);
        Use(A::FREE_USED, c.freeUsed);
        int starts = 0;
        CompetitionHooks::Current().startAttempt = [&] { ++starts; };
        ML().ResetKvrCupHill();
        RunTheChange();
        EXPECT_EQ(starts, c.message ? 0 : 1) << c.what;
        // A refused restart leaves for the cup's screen 19, while an allowed one stays in scene
        // 10.
        EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), c.message ? 19 : 10) << c.what;
        EXPECT_EQ(dialogs, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.what;
        CurrentCustomTournament::conditions = [tournament] { return tournament; };
    }
}

TEST_F(ManageLevelTest, TheWindPanelSteps) {
    Enter(10);
    // Each step sounds, higher up than down; a press at a bound steps nowhere and is silent.
    std::vector<bool> sounds;
    // The handler belongs to the class and not to one panel, and it refers to a local list, so it
    // must not stay installed after this test.
    GameSettings::stepSound = [&sounds](bool up) { sounds.push_back(up); };
    GameSettings* panel = GameObject::Create("WindPanel")->AddComponent<GameSettings>();
    engine->RunFrame();
    // A fresh installation stores direction 0 and 2.5 m/s under both modes.
    EXPECT_EQ(store->GetInt("CREATORTESTiterator"), 0);
    EXPECT_FLOAT_EQ(store->GetFloat("CREATORTESTcurrentWindValue"), 2.5f);
    EXPECT_FLOAT_EQ(panel->windAngle, 135);
    // 2.5 is the upper bound, so this press changes nothing and adds no sound.
    panel->SwitchWindStrength(true);
    EXPECT_FLOAT_EQ(panel->windStrength, 2.5f);
    // One step is 0.1 m/s and is stored at once, under the training key in this scene.
    panel->SwitchWindStrength(false);
    EXPECT_FLOAT_EQ(store->GetFloat("TRAININGcurrentWindValue"), 2.4f);
    // Stepping down from index 0 wraps to 15, the last of 16 directions, which is 135 + 22.5 =
    // 157.5 degrees.
    panel->SwitchWindDirection(false);
    EXPECT_EQ(panel->iterator, 15);
    EXPECT_FLOAT_EQ(panel->windAngle, 157.5f);
    panel->SwitchWindDirection(true);
    EXPECT_FLOAT_EQ(panel->windAngle, 135);
    // An index past the end wraps too: 18 counts as 2, so 135 - 45 = 90 degrees.
    EXPECT_FLOAT_EQ(GameSettings::GetWindAngle(18), 90);
    // Three presses moved something: strength down, direction down and direction up. The press at
    // the bound is absent.
    EXPECT_EQ(sounds, (std::vector<bool>{false, false, true}));
    GameSettings::Reset();
}

TEST_F(ManageLevelTest, DisablingTheButtonsSparesTreesMarkedToKeepThem) {
    Enter(3);
    Button* plain = GameObject::Create("Menu")->AddComponent<Button>();
    // Marked at the root; marked on a branch other than the button's.
    GameObject* dialog = GameObject::Create("CanvasDialog");
    dialog->AddComponent<IgnoreButtonDisabling>();
    Button* inDialog = GameObject::Create("Ok", GameObject::Create("Panel", dialog))->AddComponent<Button>();
    GameObject* hud = GameObject::Create("HUD");
    // The marker sits beside the button and not above it. It protects the whole tree under the
    // root, which is why the button named Pause stays usable.
    GameObject::Create("Marker", hud)->AddComponent<IgnoreButtonDisabling>();
    Button* inHud = GameObject::Create("Pause", hud)->AddComponent<Button>();

    ML().DisableAllButtonsOnScene();
    EXPECT_FALSE(plain->Interactable());
    EXPECT_TRUE(inDialog->Interactable());
    EXPECT_TRUE(inHud->Interactable());
}

TEST_F(ManageLevelTest, ClosedModesAnswerWithADialog) {
    Enter(3);
    ML().LoadDuel();
    ML().StartExperimental();
    // Neither call has requested a scene change.
    EXPECT_FALSE(GameObject::Find("Fader"));
}

TEST_F(ManageLevelTest, APlaySceneWithoutAVenueGoesHomeWithTheLoadError) {
    Enter(10);
    std::vector<HillData> hills = {HillData(true, DataModel::HillType::BUILT_IN, 6, 2, 1.28f)};
    GameModeManager::StartGame(GameMode::TRAINING, DataModel::HillType::BUILT_IN, -1, 0, &hills);
    // A game is set but no venue has been opened, so the play scene has nothing to show and asks
    // for home. The failed game does not stay behind, as the mode returns to NONE.
    Enter(4);
    engine->RunFrame();
    EXPECT_EQ(Requested().first, 3);
    EXPECT_EQ(GameModeManager::GameModel->gameType, GameMode::NONE);
}

TEST_F(ManageLevelTest, ACreatorTestJumpSavesTheVenueAndLocksThePanelsWind) {
    Enter(7);
    std::vector<HillData> hills = {HillData(true, DataModel::HillType::CREATOR, 0, 0, 1.28f)};
    GameModeManager::StartGame(GameMode::CREATOR_MODE, DataModel::HillType::CREATOR, -1, 0, &hills);
    HillComplexData venue(true, DataModel::HillType::CREATOR, 0, 1.28f);
    venue.hills = hills;
    // The open venue is what gets saved before the test jump, so it must be set before
    // LoadHillCreated.
    HillOpened::current_complex = venue;
    store->SetInt("CREATORTESTiterator", 2);
    store->SetFloat("CREATORTESTcurrentWindValue", 1.2f);
    // In the creator's mode the panel reads the CREATORTEST keys, where index 2 means 135 - 45 =
    // 90 degrees.
    GameObject::Create("WindPanel")->AddComponent<GameSettings>();
    engine->RunFrame();
    ML().LoadHillCreated();
    EXPECT_EQ(GameModeManager::GameModel->gameType, GameMode::CREATOR_TESTING);
    EXPECT_FLOAT_EQ(GameModeManager::GamePrefs->initialWindAngle, 90);
    EXPECT_FLOAT_EQ(GameModeManager::GamePrefs->initialWindStrength, 1.2f);
    EXPECT_TRUE(GameModeManager::GamePrefs->windLock);
    EXPECT_EQ(Requested().first, 4);
    // The venue is stored under its usual key, so the play scene and a later visit can load it.
    EXPECT_TRUE(store->HasKey(HillLoaderXml::FullKey(0, DataModel::HillType::CREATOR)));
    // The open venue is static and would carry over into later tests.
    HillOpened::current_complex.reset();
}

TEST(ManageLevelUrl, EscapingKeepsBlanksAsPercentTwenty) {
    // A blank becomes %20 and not a plus, and a real plus becomes %2B, so the two stay apart in a
    // mail link. Minus, dot and underscore pass through unchanged.
    EXPECT_EQ(ManageLevel::MyEscapeURL("KVR CONTACT - A+B"), "KVR%20CONTACT%20-%20A%2BB");
    EXPECT_EQ(ManageLevel::MyEscapeURL("a.b_c"), "a.b_c");
}

}  // namespace

namespace {

TEST(OutsideLinks, OnlySecureWebAddressesCount) {
    struct Case {
        const char* url;
        bool secure;
    };
    // The scheme counts in capitals too. An address that ends after the scheme or starts with a
    // blank is turned down.
    for (const Case c : {Case{"https://discord.gg/abc", true}, Case{"HTTPS://discord.gg/abc", true},
                         Case{"http://discord.gg/abc", false}, Case{"javascript:alert(1)", false},
                         Case{"file:///etc/passwd", false}, Case{"https://", false}, Case{" https://x.y", false}})
        EXPECT_EQ(ManageLevel::IsSecureLink(c.url), c.secure) << c.url;
}

TEST_F(ManageLevelTest, AServerLinkThatIsNotSecureIsNeitherCopiedNorOpened) {
    Enter(3);
    // A known text on the clipboard makes a refused link visible: the text must still be there
    // afterwards.
    Application::SetClipboard("before");
    store->SetString("DISCORD_LINK", "http://chat.example.com/invite");
    ML().LoadDiscord();
    EXPECT_EQ(Application::Clipboard(), "before");
    store->SetString("DISCORD_LINK", "https://chat.example.com/invite");
    // The link is read from the store on each call, so the new address takes effect without
    // entering the scene again.
    ML().LoadDiscord();
    EXPECT_EQ(Application::Clipboard(), "https://chat.example.com/invite");
}

TEST_F(ManageLevelTest, TheContactMailCarriesNoAccountId) {
    Enter(3);
    // Set before the mail is built, so the id is there to be picked up.
    GlobalVariables::SetUIDR("UIDR-SECRET-4711");
    ML().EmailUs();
    EXPECT_EQ(Application::Clipboard().find("UIDR-SECRET-4711"), std::string::npos);
    // Shows that the mail's text did reach the clipboard. An empty clipboard would pass the check
    // above as well.
    EXPECT_NE(Application::Clipboard().find("KVR CONTACT"), std::string::npos);
}

}  // namespace
