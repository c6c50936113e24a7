// The builders of the scenes that exist so far, and the parts every scene shares: the scene
// controller object "_Manager" (persistent-object loader, dialogs, scene controller) and the
// competition object "ManagerHelper".
#pragma once

class Scene;
class GameObject;

GameObject* BuildManagers(Scene& scene);
// The persistent hint line, which the start-up loader never reaches, held by the scenes whose
// parts show hints: the home screen's back key and the jump's advice and frame-rate notes.
void HoldHintLine();

void BuildIntro0SplashScene(Scene& scene);
void BuildIntro1Scene(Scene& scene);
void BuildIntro2Scene(Scene& scene);
void BuildHomeScene(Scene& scene);
void BuildPlayScene(Scene& scene);
void BuildResultsScene(Scene& scene);
void BuildStatsScene(Scene& scene);
void BuildLevelsScene(Scene& scene);
void BuildInventoryScene(Scene& scene);
void BuildShopScene(Scene& scene);
void BuildChatScene(Scene& scene);
void BuildAssetStoreScene(Scene& scene);
void BuildCompetitorsScene(Scene& scene);
void BuildCreatorAllViewScene(Scene& scene);
void BuildSettingsScene(Scene& scene);
void BuildCreatorScene(Scene& scene);
void BuildSeasonConfigurationScene(Scene& scene);
void BuildTCConfigScene(Scene& scene);
void BuildKvrCupScene(Scene& scene);

// The templates of the persistent service objects ("Required/...") and the shared scene templates.
void RegisterPersistentTemplates();
// The per-scene hooks of the foundation, run by the scene history after every load.
void RegisterSceneHooks();
// The terrain, sky and player's jumper that the play scene adds to every venue it loads.
void InstallVenueHooks();
// The creator's templates and its set-up after every venue build in creator mode.
void RegisterCreatorScene();
// The competition's control behind the loop's hooks: the field, the computer jumps, the rating of
// the player's jump and the coins.
void InstallCompetitionHooks();
// The server's client behind the start-up's game data and the requests started after every scene
// load.
void InstallOnlineServices();
