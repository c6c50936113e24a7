/*
 * Sets the scene up when its controller wakes and turns button presses into scene changes. Most
 * handlers prepare stored keys or the game model and end in Initiate::Fade, directly or through
 * LoadShortened, which picks the transition from the scene being left. LoadGameSceneProperties is
 * the fuller way into the play scene: it sets wind and seed by game mode before the fade. A game
 * start that throws NoHillsPicked is logged and the handler stops without a scene change. Actions
 * for the next scene must be queued before the fade call, which takes them.
 */
#include "foundation/scenes/manage_level.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/physics2d/physics2d.h"
#include "engine/platform/application.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "foundation/games/competition_hooks.h"
#include "foundation/games/custom_tournament_conditions.h"
#include "foundation/games/game_data_manager.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/game_settings.h"
#include "foundation/games/match_hooks.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/scenes/fader_properties.h"
#include "foundation/scenes/ignore_button_disabling.h"
#include "foundation/scenes/initiate.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/settings.h"
#include "foundation/timing/extensions.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_opened.h"

#include <cctype>
#include <utility>
#include <vector>

namespace {

int ActiveScene() { return SceneManager::GetActiveScene().BuildIndex(); }

// The wind of the last wind panel of the scene; 0 and 0 without one.
std::pair<float, float> PanelWind() {
    std::vector<GameSettings*> panels = GameObject::FindObjectsOfType<GameSettings>();
    if (panels.empty()) return {0.0f, 0.0f};
    GameSettings* panel = panels.back();
    float strength = panel->GetSettingsWindStregth();
    return {panel->GetSettingsWindAngle(), strength};
}

// Captures nothing and takes no arguments, so it fits TryStart's plain function pointer. The 6 and
// 2 repeat the defaults of tutorial_cid and tutorial_hid.
void Tutorial() { GameModeManager::StartGame(GameMode::TRAINING, DataModel::HillType::BUILT_IN, 6, 2); }

bool HasCupAttemptLeft(const CustomTournamentConditions& cup) {
    return PlayerProperties::HasAnyAtt(cup.tid, cup.cid, cup.attemptsFree, cup.attemptsPaid);
}

// The message waits for the cup's screen, over which it is read.
void QueueNoMoreAttempts() {
    SceneQueue::RunOnSceneFinishedLoading({[] { Dialogs::ShowSimpleDialog("NO MORE ATTEMPTS AVAILABLE", false); }});
}

}  // namespace

ManageLevel* ManageLevel::Find() {
    GameObject* manager = GameObject::Find(ObjectName);
    return manager ? manager->GetComponent<ManageLevel>() : nullptr;
}

void ManageLevel::Awake() {
    // Passing false also clears isTesting and SceneQueue::testingMode, so testing mode does not
    // carry over into a new scene.
    SetSettings(false);
    Store& store = Store::Current();
    store.SetInt("VERSION_BUILD_INDEX", 29);
    store.SetString("VERSION", "0.1");
    store.SetString("VERSION_ADDITION", "7");
    store.SetString("VERSION_INTERNAL", "");
    // Time scale and pointer state belong to the whole process. A scene left with time stopped or
    // the pointer locked would otherwise pass that on to this one.
    Time::SetTimeScale(1);
    Application::SetPointerVisible(true);
    Application::SetPointerLocked(false);
    Physics2D::SetGravity({0, 0});
}

void ManageLevel::SetSettings(bool testing) {
    // Any nonzero stored value becomes a count of 1, so an odd setting cannot ask for more.
    Application::SetVSyncCount(GlobalVariables::GetSettings(SettingsType::V_SYNC) != 0 ? 1 : 0);
    Application::SetTargetFrameRate(Settings::GetFps(GlobalVariables::GetSettings(SettingsType::FPS_LOCK)));
    // A run started with logging asked for keeps it; otherwise the log goes off in every scene.
    if (!testing && !commandLineLogging) Log::SetEnabled(false);
    isTesting = testing;
    SceneQueue::testingMode = testing;
    if (!testing)
        for (const char* name : {"TestingTool", "IngameDebugConsole"})
            if (GameObject* tool = GameObject::Find(name)) tool->SetActive(false);
    // Switched off in both modes, unlike the developer tools above, which stay when testing.
    if (GameObject* steam = GameObject::Find("SteamInventoryManagerObject")) steam->SetActive(false);
}

void ManageLevel::Start() {
    for (SettingsType type : {SettingsType::SCREEN_ORIENTATION, SettingsType::QUALITY_LEVEL,
                              SettingsType::SHADOWS_QUALITY, SettingsType::SHADOWS_CASCADES})
        GlobalVariables::RefreshSettings(type);
    // The play scene needs an open venue. Without one the player is sent home, and the message
    // travels as a queued action so that it opens over the home scene and not in the scene being
    // left.
    if (ActiveScene() == ScenesNumeration::PlayScene && !HillOpened::current_complex) {
        Log::Error("HILL DOES NOT EXISTS");
        BackToHome({[] { Dialogs::ShowSimpleDialog("ERROR - HILL DOES NOT EXIST OR CANNOT BE LOADED [221]", false); }});
    }
}

// The transition depends on the scene being left, not on the target: leaving 8, 10, 11, 17, 19 or
// 20 gives 2, leaving 3 gives 4 and anything else 0. Going from 17 to 14 therefore uses 2, and
// going from 14 to 17 uses 0.
void ManageLevel::LoadShortened(int SceneToLoad) {
    int current = ActiveScene();
    int transition = 0;
    if (current == 10 || current == 11 || current == 8 || current == 17 || current == 20 || current == 19)
        transition = 2;
    if (current == 3) transition = 4;
    Initiate::Fade(SceneToLoad, FaderProperties::fast, transition, false);
}

void ManageLevel::BackToHome(SceneQueue::ActionList onSceneLoaded) {
    Time::SetTimeScale(1);
    Application::SetPointerVisible(true);
    Application::SetPointerLocked(false);
    Store::Current().SetInt("WasInHomeScene", 1);
    Store::Current().SetInt("HILLCREATORALLSECTIONLAST", 0);
    // If the flag stayed set, the next LoadGameSceneProperties would start the tutorial again in
    // place of the chosen game.
    GlobalVariables::SetTutorialSession(false);
    GameModeManager::EndGame();
    // Has to come before the fade: Initiate::Fade takes the queued actions when it is called, and
    // later ones would wait for another change.
    if (!onSceneLoaded.empty()) SceneQueue::RunOnSceneFinishedLoading(std::move(onSceneLoaded));
    int current = ActiveScene();
    // This table differs from LoadShortened's: 3, 8, 10, 11 and 14 all give 4, and the rest 0.
    // Leaving 17 for home thus uses 0, where LoadShortened would use 2.
    int transition = (current == 10 || current == 11 || current == 8 || current == 3 || current == 14) ? 4 : 0;
    Initiate::Fade(ScenesNumeration::HomeScene, FaderProperties::fast, transition, false);
}

// Maps a scene number to the handler that prepares that scene, rather than fading to the bare
// number. For example 14 first loads the hill list, while an unlisted number such as 9 ends the
// current game and goes home.
void ManageLevel::SceneLoadPass(int sceneToLoad) {
    Log::Info("SCENE TO LOAD: " + std::to_string(sceneToLoad));
    switch (sceneToLoad) {
    case 6: LoadCreatorAllHillsView(); break;
    case 7: LoadHillCreator(); break;
    case 11: LoadLeaderboards(0); break;
    case 14: LoadTournamentConfig(false); break;
    case 15: LoadChallenge(); break;
    case 17: LoadChat(); break;
    case 19: LoadKVRCupScene(); break;
    case 20: LoadInventory(); break;
    case 22:
    case 23: LoadShortened(sceneToLoad); break;
    default: BackToHome(); break;
    }
}

void ManageLevel::LoadSettings() { Initiate::Fade(ScenesNumeration::SettingsScene, FaderProperties::fast, 0); }
void ManageLevel::LoadInstructions() { Initiate::Fade(ScenesNumeration::InstructionsScene, FaderProperties::fast, 0); }
void ManageLevel::LoadResultsScene() { Initiate::Fade(ScenesNumeration::ResultsScene, FaderProperties::fast, 0); }
void ManageLevel::LoadShop() { Initiate::Fade(ScenesNumeration::ShopScene, FaderProperties::fast, 0); }

void ManageLevel::LoadChat() {
    if (ActiveScene() != ScenesNumeration::ChatScene) LoadShortened(ScenesNumeration::ChatScene);
}

void ManageLevel::LoadInventory() {
    if (ActiveScene() != ScenesNumeration::InventoryScene) LoadShortened(ScenesNumeration::InventoryScene);
}

// Returns before the type is stored when the statistics scene is already open, so asking for
// another type from there changes nothing.
void ManageLevel::LoadLeaderboards(int type) {
    if (ActiveScene() == ScenesNumeration::StatsScene) return;
    Store::Current().SetInt("LOAD_LEADERBOARDS_TYPE", type);
    LoadShortened(ScenesNumeration::StatsScene);
}

void ManageLevel::LoadLevelsLayout() { LoadShortened(ScenesNumeration::LevelsScene); }
void ManageLevel::LoadCompetitorsList() { LoadShortened(ScenesNumeration::CompetitorsScene); }
void ManageLevel::LoadTCConfig() { LoadShortened(ScenesNumeration::TCConfigScene); }

void ManageLevel::LoadTournamentConfig(bool asTC) {
    GameDataManager& gdm = GameDataManager::Instance();
    // Replaces the shared hill list before the fade. `asTC` only reaches LoadList; the target
    // scene is the same for both values.
    gdm.tcHillList = gdm.LoadList(asTC);
    LoadShortened(ScenesNumeration::SeasonConfigurationScene);
}

// Turns NoHillsPicked into a logged false; any other exception passes on to the caller. The
// parameter is a plain function pointer, so a lambda given here must not capture. A start that
// needs a local value, such as cup.hid in LoadKVRCupHill, has its own try block instead.
bool ManageLevel::TryStart(void (*start)()) {
    try {
        start();
        return true;
    } catch (const NoHillsPicked& e) {
        Log::Error(e.what());
        return false;
    }
}

void ManageLevel::ReplayTutorial() {
    // Set before LoadGameSceneProperties, which reads it to choose the tutorial's fixed wind and
    // the title on the loading screen.
    GlobalVariables::SetTutorialSession(true);
    if (TryStart(Tutorial)) LoadGameSceneProperties();
}

void ManageLevel::StartNewTournament() {
    if (TryStart([] { GameModeManager::StartGame(GameMode::TOURNAMENT, DataModel::HillType::BUILT_IN, -1, 0); }))
        LoadGameSceneProperties();
}

void ManageLevel::StartNewSeason() {
    if (TryStart([] { GameModeManager::StartGame(GameMode::SEASON, DataModel::HillType::BUILT_IN, -1, 0); }))
        LoadGameSceneProperties();
}

void ManageLevel::LoadChallenge() {
    GameModeManager::EndGame();
    LoadShortened(ScenesNumeration::ChallengeScene);
}

void ManageLevel::RunCreatorBuildNewHill() {
    GameModeManager::Print("");
    if (TryStart([] { GameModeManager::StartGame(GameMode::CREATOR_MODE, DataModel::HillType::CREATOR, -1, 0); }))
        LoadHillCreator();
}

void ManageLevel::LoadHillCreator() {
    GameModeManager::Print("");
    // Empty until it is installed, hence the check. It runs before the mode switch, so the music
    // has already been asked to change even when the switch throws and the handler stops.
    if (creatorMusic) creatorMusic();
    try {
        GameModeManager::SwitchGameMode(GameMode::CREATOR_MODE, DataModel::HillType::CREATOR);
    } catch (const NoHillsPicked& e) {
        Log::Error(e.what());
        return;
    }
    LoadShortened(ScenesNumeration::CreatorScene);
}

namespace {

// Does nothing without an open venue, so callers need no check of their own. The venue is saved
// under its own CID.
void SaveOpenVenue() {
    if (HillOpened::current_complex)
        HillLoaderXml::SaveCurrentComplexPass(*HillOpened::current_complex, HillOpened::current_complex->CID);
}

}  // namespace

void ManageLevel::LoadCreatorAllHillsView() {
    GameModeManager::Print("");
    // Must come before EndGame, because the check looks at the game still in progress. Only a
    // creator game saves; arriving here from another mode leaves the stored venue as it is.
    if (GameModeManager::GameModel && GameModeManager::GameModel->gameType == GameMode::CREATOR_MODE) SaveOpenVenue();
    GameModeManager::EndGame();
    if (leavingCreator) leavingCreator();
    LoadShortened(ScenesNumeration::CreatorAllView);
}

void ManageLevel::LoadHillCreated() {
    GameModeManager::Print("");
    // Saved before the mode switch, so the edits are kept even if the switch throws and the test
    // jump does not start.
    SaveOpenVenue();
    try {
        GameModeManager::SwitchGameMode(GameMode::CREATOR_TESTING, DataModel::HillType::CREATOR);
    } catch (const NoHillsPicked& e) {
        Log::Error(e.what());
        return;
    }
    // A wind of 0 and 0 is passed on as it is; the fallback wind is applied to training and the
    // tutorial only.
    auto [angle, strength] = PanelWind();
    GameModeManager::SetGameVariables(angle, strength, true, GameData::DrawSeed, nullptr);
    LoadShortened(ScenesNumeration::PlayScene);
}

// Starts no game itself: the duel's game model has to exist already, since LoadGameSceneProperties
// takes the wind and background colours from its match. StartWorldCup relies on the same.
void ManageLevel::StartDuel() {
    Log::Info("STARTING DUEL!");
    Store::Current().SetBool("JUST_PLAYED_ONLINE", true);
    LoadGameSceneProperties();
}

void ManageLevel::StartWorldCup() {
    Log::Info("STARTING WORLD CUP!");
    Store::Current().SetBool("JUST_PLAYED_ONLINE", true);
    LoadGameSceneProperties();
}

void ManageLevel::LoadHillOnline(int HID) {
    try {
        GameModeManager::StartGame(GameMode::ONLINE, DataModel::HillType::ONLINE, -1, HID);
    } catch (const NoHillsPicked& e) {
        Log::Error(e.what());
        return;
    }
    // Bypasses LoadGameSceneProperties, so this path sets no wind, disables no buttons and shows
    // no loading screen.
    LoadShortened(ScenesNumeration::PlayScene);
}

void ManageLevel::LoadKVRCupScene() {
    try {
        GameModeManager::StartGame(GameMode::TC, DataModel::HillType::KVR_CUP, -1, 0);
    } catch (const NoHillsPicked& e) {
        Log::Error(e.what());
        return;
    }
    // Comes after the start because the flag belongs on the model of the game just started. This
    // start passes hill 0, while LoadKVRCupHill passes the cup's own hill.
    GameModeManager::GameModel->SetOnlyResultsView(true);
    LoadShortened(ScenesNumeration::KVRCup);
}

void ManageLevel::LoadKVRCupHill() {
    const CustomTournamentConditions cup = CurrentCustomTournament::conditions();
    const bool trial = PlayerProperties::HasAnyTrialAtt(cup.tid, cup.cid, cup.trialJumps);
    if (!trial && !HasCupAttemptLeft(cup)) {
        // Queued before LoadKVRCupScene, whose fade picks the message up and carries it to the
        // cup's screen.
        QueueNoMoreAttempts();
        LoadKVRCupScene();
        return;
    }
    try {
        GameModeManager::StartGame(GameMode::TC, DataModel::HillType::KVR_CUP, -1, cup.hid);
    } catch (const NoHillsPicked& e) {
        Log::Error(e.what());
        return;
    }
    ::GameModel& game = *GameModeManager::GameModel;
    game.additional_data = AdditionalGameData(cup.tid, cup.cid, cup.huid);
    // ResetKvrCupHill reads this flag later to decide whether a repeat is checked against the
    // trial jumps or the counted attempts.
    game.match->isTrial = trial;
    LoadGameSceneProperties();
}

// Repeats the jump without loading a scene, so the scores, match state and jumper are reset by
// hand. The attempt check comes first: when it fails, the current result and match are not reset
// here and the player goes to the cup's screen.
void ManageLevel::ResetKvrCupHill() {
    const CustomTournamentConditions cup = CurrentCustomTournament::conditions();
    const ::GameModel* played = GameModeManager::GameModel.get();
    // A trial jump is started again on the trial jumps left, which a tournament may allow
    // without any counted attempt.
    if (played && played->match && played->match->isTrial) {
        if (!PlayerProperties::HasAnyTrialAtt(cup.tid, cup.cid, cup.trialJumps)) {
            SceneQueue::RunOnSceneFinishedLoading(
                {[] { Dialogs::ShowSimpleDialog("NO MORE TRIAL JUMPS AVAILABLE", false); }});
            LoadKVRCupScene();
            return;
        }
    } else if (!HasCupAttemptLeft(cup)) {
        // Also reached when there is no game or match: that case is checked like a counted
        // attempt, not like a trial jump.
        QueueNoMoreAttempts();
        LoadKVRCupScene();
        return;
    }
    Initiate::FadeBlinkOnly();
    CompetitionHooks& hooks = CompetitionHooks::Current();
    // Must run before the loop below, which resets the scores it would save.
    hooks.saveBestResult();
    if (::GameModel* game = GameModeManager::GameModel.get(); game && game->match) {
        MatchModel& match = *game->match;
        for (CompetitorMember* competitor : match.GetPlayers()) competitor->ResetScore();
        match.Iterator.ResetSeriesIterator();
        match.StateManager.ResetMatchState();
        // Set after the reset so that the match stands in its first series again, in step with the
        // iterator.
        match.StateManager.SetMatchState(MatchState::State::SERIES1, false);
    }
    hooks.resetJumper(false);
    hooks.startAttempt();
    hooks.hideHeadsUpDisplay();
}

// LoadWorldCupScene in the header calls this too, so both modes answer with this message.
void ManageLevel::LoadDuel() { Dialogs::ShowSimpleDialog("THAT GAME MODE IS TEMPORARILY CLOSED.", true); }
void ManageLevel::StartExperimental() { Dialogs::ShowSimpleDialog("NOT AVAILABLE NOW", false); }

// Gives the play scene its wind and seed by game mode, then fades to it. The game must have been
// started already, except for the tutorial, which is started here. Without a game model the fade
// still runs and the game variables stay as they were.
void ManageLevel::LoadGameSceneProperties() {
    DisableAllButtonsOnScene();
    bool tutorial = GlobalVariables::isTutorialSession();
    constexpr float FallbackAngle = 135.0f;
    constexpr float FallbackStrength = 2.3f;
    if (tutorial) {
        if (!TryStart(Tutorial)) return;
        GameModeManager::SetGameVariables(FallbackAngle, FallbackStrength, true, GameData::DrawSeed, nullptr);
    } else if (::GameModel* game = GameModeManager::GameModel.get()) {
        switch (game->gameType) {
        case GameMode::TRAINING: {
            auto [angle, strength] = PanelWind();
            // PanelWind returns 0 and 0 both without a panel and for a panel set to those values,
            // so either case gets 135 and 2.3. An angle of 90 with strength 0 is kept, because
            // both have to be zero.
            if (angle == 0 && strength == 0) {
                angle = FallbackAngle;
                strength = FallbackStrength;
            }
            GameModeManager::SetGameVariables(angle, strength, true, GameData::DrawSeed, nullptr);
            break;
        }
        // Nothing is set here: a challenge keeps the game variables it arrived with.
        case GameMode::CHALLENGE: break;
        case GameMode::CREATOR_TESTING: {
            auto [angle, strength] = PanelWind();
            GameModeManager::SetGameVariables(angle, strength, true, GameData::DrawSeed, nullptr);
            break;
        }
        // Wind, SC and colours come from the match itself rather than from a panel. Without a
        // match the variables stay unchanged and the fade still follows.
        case GameMode::DUEL:
        case GameMode::WORLD_CUP_ONLINE:
            Log::Warning(" TO BEDZIE ZLE");
            if (game->match) {
                GameModeManager::SetGameVariables(game->match->WindProperties[0], game->match->WindProperties[1], true,
                                                  GameData::DrawSeed, &game->match->SC);
                GameModeManager::GamePrefs->SetColors(game->match->backgroundColors);
            }
            break;
        case GameMode::TC: {
            CustomTournamentConditions cup = CurrentCustomTournament::conditions();
            // Uses the cup's own seed where the other modes pass GameData::DrawSeed, so repeated
            // jumps under the same conditions start from the same seed.
            GameModeManager::SetGameVariables(cup.windAngle, cup.windStr, true, cup.seed, nullptr);
            break;
        }
        // Tournament and season games end up here, among others.
        default: GameModeManager::SetGameVariablesRandom(); break;
        }
    }
    // The one fade in this file that asks for the loading screen. Outside the tutorial the
    // alternative title is empty.
    Initiate::Fade(ScenesNumeration::PlayScene, FaderProperties::slow, 0, true, tutorial ? "TUTORIAL" : "");
}

void ManageLevel::LoadNextHill(bool haveToPass) {
    Log::Info(std::to_string(Time::RealtimeSinceStartup()) +
              " LOAD NEXT HILL ADVANCE SERIES: " + (LoadNextFired ? "True" : "False"));
    // LoadNextFired lets one unforced call through until RunOnNewHillLoaded clears it, so a double
    // press advances one series and not two. A forced call neither checks nor sets it.
    if (!haveToPass) {
        if (LoadNextFired) return;
        LoadNextFired = true;
    }
    ::GameModel* game = GameModeManager::GameModel.get();
    if (!game || !game->match) return;
    if (!game->match->IsFinished()) {
        // The series moves on before LoadGameSceneProperties, so the variables are set for the new
        // series and not the one just jumped.
        GameModeManager::AdvanceSeries();
        LoadGameSceneProperties();
        return;
    }
    CompetitionHooks& hooks = CompetitionHooks::Current();
    // A finished match has three ways on: home when the competition already counts as finished,
    // the results scene when the game is offline or the call is forced, and otherwise only a ready
    // signal. `haveToPass` is what takes an online match on to its results.
    if (hooks.isCompetitionFinished()) {
        BackToHome();
    } else if (!game->IsOnlineMode() || haveToPass) {
        hooks.markCompetitionFinished();
        LoadResultsScene();
    } else {
        // A network match shows its results when the server says so; until then the player waits.
        MatchHooks::Current().clientCallIsReadyChange(true);
    }
}

void ManageLevel::DisableAllButtonsOnScene() {
    for (Button* button : GameObject::FindObjectsOfType<Button>()) {
        // The marker is searched from the root of the button's tree, so a single marker exempts
        // all buttons of that tree, including those that are not below it.
        if (button->GetGameObject().Root().GetComponentInChildren<IgnoreButtonDisabling>(true)) continue;
        button->SetInteractable(false);
    }
}

void ManageLevel::DeleteProfile() {
    // These values are read out before DeleteAll empties the store and are written back after it;
    // reading them later would find nothing to restore.
    std::string uid = GlobalVariables::GetUIDR();
    std::string device = GlobalVariables::GetDeviceUID();
    std::string date = GlobalVariables::GetRegistrationDate();
    std::string name = ProfileLoaded::SJP_default.MSP.name;
    Store::Current().DeleteAll();
    GlobalVariables::SetUIDR(uid);
    GlobalVariables::SetDeviceUID(device);
    GlobalVariables::SetRegistrationDate(date);
    // Only in memory: the running session keeps its name, the next start asks for one again.
    ProfileLoaded::SJP_default.MSP.name = name;
}

// Adds the scheme itself, so the caller passes an address without one, such as "example.com/page".
void ManageLevel::LoadURL(std::string_view URL) { Application::OpenURL("https://" + std::string(URL)); }

std::string ManageLevel::StorePage() { return GlobalVariables::GetServerConfig().storeLink; }
std::string ManageLevel::ContactAddress() { return GlobalVariables::GetServerConfig().contactMail; }

void ManageLevel::LoadPlayStoreLink() { Application::OpenURL(StorePage()); }

void ManageLevel::LoadDownloadPageNew() {
    Log::Info("OPEN WEBSITENEW1: CALLED " + GetGameObject().Name());
    Application::OpenURL("https://" + WebServer + "/rw5531/download.php");
}

void ManageLevel::LoadDownloadPage() { Log::Info("OPEN WEBSITE1: CALLED SKIP " + GetGameObject().Name()); }

void ManageLevel::CopyToClipboard(std::string_view text) { Application::SetClipboard(text); }

void ManageLevel::LoadDiscord() {
    std::string link = Store::Current().GetString(DiscordLinkKey);
    // Five characters or fewer, an empty value included, counts as no link, and the handler ends
    // without a message.
    if (link.size() <= 5) return;
    // The link arrives from the server: anything but a secure web address is neither copied nor opened.
    if (!IsSecureLink(link)) {
        Log::Error("LINK REFUSED: " + link);
        return;
    }
    // Copied before the delayed opening is set up, so the player has the link even when no
    // Extensions component is found.
    CopyToClipboard(link);
    Dialogs::ShowSimpleDialog("DISCORD LINK COPIED TO CLIPBOARD!", true);
    // The delayed lambda holds its own copy of the link, because it runs after this handler has
    // returned.
    if (GameObject* holder = GameObject::Find(Extensions::ObjectName))
        if (auto* ext = holder->GetComponent<Extensions>())
            ext->ActionDelayed([link] { Application::OpenURL(link); }, 1.5f);
}

// The account id is left out of the report: it identifies the player to the server, and the text
// goes to the clipboard and into a mail that others may read.
void ManageLevel::EmailUs() {
    std::string subjectText = "KVR CONTACT - " + ProfileLoaded::SJP_default.MSP.name;
    std::string bodyText = std::string(6, '\n') + "________________________ DO NOT DELETE __________________\n" +
                           "Model: " + GlobalVariables::GetDeviceModel() + "\n\nOS: " + GlobalVariables::GetOSType() +
                           "\n\nOS: " + GlobalVariables::GetOSType() + "\n\nver: " + GlobalVariables::GetGameVersion() +
                           "\n\nhash: " + GlobalVariables::GetDataHash() + "\n________________________";
    // The clipboard gets the plain text. The mail address gets the escaped form, since a raw '&'
    // or line break in the subject or body would cut its query short.
    CopyToClipboard(subjectText + bodyText);
    Application::OpenURL("mailto:" + ContactAddress() + "?subject=" + MyEscapeURL(subjectText) +
                         "&body=" + MyEscapeURL(bodyText));
}

bool ManageLevel::IsSecureLink(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    // Refuses a bare scheme with nothing after it, and keeps url[i] in range in the loop below.
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

std::string ManageLevel::MyEscapeURL(std::string_view url) {
    static const char* hex = "0123456789ABCDEF";
    std::string escaped;
    // Works on bytes, so a UTF-8 letter of two bytes becomes two escapes. The unsigned type
    // matters: a negative char would give a negative index in the shift below.
    for (unsigned char c : url) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            // The high four bits give the first digit and the low four the second: '&' is 0x26, so
            // it becomes "%26".
            escaped += hex[c >> 4];
            escaped += hex[c & 15];
        }
    }
    return escaped;
}

// Without a scene controller in the scene the answer is false.
bool ManageLevel::IsTestingS() {
    ManageLevel* ml = Find();
    return ml && ml->isTesting;
}

// Covers the static members only. Fields such as LoadNextFired and isTesting belong to the
// component and start afresh with each new one.
void ManageLevel::Reset() {
    turnSteamOn = false;
    commandLineLogging = false;
    leavingCreator = nullptr;
    creatorMusic = nullptr;
}
