// ManageLevel: the scene controller on the object "_Manager" of every scene. At its creation it sets the
// scene up (logging and developer tools off, frame rate and vertical sync, the version keys,
// time scale 1, engine gravity zero since the jump applies its own), and on the first frame it
// applies orientation, quality and shadows. Its handlers are how buttons and other parts change
// scenes through the fader and start game modes through GameModeManager.
#pragma once

#include "engine/core/component.h"
#include "foundation/scenes/scene_queue.h"

#include <functional>
#include <string>
#include <string_view>

class ManageLevel : public Component {
public:
    // The scene controller object; the dialog manager and the persistent-object loader share it.
    static constexpr const char* ObjectName = "_Manager";
    // The stored community chat link, delivered with the game data.
    static constexpr const char* DiscordLinkKey = "DISCORD_LINK";
    // The enabled flag of the store-integration entry of the persistent objects; nothing sets it.
    static inline bool turnSteamOn = false;
    // Set by a run started with logging asked for on its command line: the scenes keep it on.
    static inline bool commandLineLogging = false;
    // The creator keeps its camera pose for the venue as it is left; installed by the creator scene.
    static inline std::function<void()> leavingCreator;
    // The music turns to the hill creator's own set as the creator opens; installed by the app.
    static inline std::function<void()> creatorMusic;
    // Back to the values at program start; the process-state reset calls it.
    static void Reset();

    bool isTesting = false;
    int tutorial_cid = 6;
    int tutorial_hid = 2;
    bool LoadNextFired = false;

    void Awake() override;
    void Start() override;

    // Scene handlers.
    void LoadShortened(int SceneToLoad);
    void BackToHome(SceneQueue::ActionList onSceneLoaded = {});
    void SceneLoadPass(int sceneToLoad);
    void LoadSettings();
    void LoadInstructions();
    void LoadResultsScene();
    void LoadShop();
    void LoadChat();
    void LoadInventory();
    void LoadLeaderboards(int type = 0);
    void LoadStats() { LoadLeaderboards(0); }
    void LoadLevelsLayout();
    void LoadCompetitorsList();
    void LoadTCConfig();
    void LoadTournamentConfig(bool asTC);
    void LoadSeasonConfig() { LoadTournamentConfig(false); }
    void LoadTournamentCustomConfig() { LoadTournamentConfig(true); }
    void LoadLastAssetStore() { LoadShortened(22); }

    // Game and mode handlers. A start that picks no hill stops the handler (logged).
    void ReplayTutorial();
    void StartNewTournament();
    void StartNewSeason();
    void StartNewChallenge() {}
    void LoadChallenge();
    void RunCreatorBuildNewHill();
    void LoadHillCreator();
    // From the creator: the venue saved, then its hill list or a test jump on it.
    void LoadCreatorAllHillsView();
    void LoadHillCreated();
    void StartDuel();
    void StartWorldCup();
    void LoadHillOnline(int HID = 0);
    void LoadKVRCupScene();
    // A jump on the current custom tournament's hill: a trial jump while trial jumps remain, else a
    // counted one while an attempt is left, else back to the cup's screen, which says why.
    void LoadKVRCupHill();
    // The cup jump again from the gate, in the play scene, while an attempt of its kind is left (a
    // trial jump's on the trial jumps); the result so far is kept first when it is the best.
    void ResetKvrCupHill();
    void LoadDuel();
    void LoadWorldCupScene() { LoadDuel(); }
    void StartExperimental();
    void LoadGameSceneProperties();
    void LoadNextHill(bool haveToPass = false);
    void RunOnNewHillLoaded() { LoadNextFired = false; }
    void DisableAllButtonsOnScene();

    // Deletes every stored value but the identity and the player's name.
    void DeleteProfile();
    void LoadURL(std::string_view URL);
    void LoadPlayStoreLink();
    void LoadDownloadPageNew();
    void LoadDownloadPage();
    static void CopyToClipboard(std::string_view text);
    // Copies the community chat link delivered as game data and opens it 1.5 s later.
    void LoadDiscord();
    void EmailUs();
    // Whether a link from outside the game (the server's game data) may be opened: https only.
    static bool IsSecureLink(std::string_view url);
    // Percent-escaped, with blanks as "%20".
    static std::string MyEscapeURL(std::string_view url);

    // The game's addresses; the store page and the contact mail come from the server config.
    static inline const std::string WebServer = "skijump.example.com";
    static std::string StorePage();
    static std::string ContactAddress();

    bool IsTesting() const { return isTesting; }
    static bool IsTestingS();

    // The scene controller of the active scene, or null.
    static ManageLevel* Find();

private:
    void SetSettings(bool testing);
    // Runs a game start; false (logged) when it picked no hill.
    bool TryStart(void (*start)());
};
