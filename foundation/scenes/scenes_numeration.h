// ScenesNumeration: the scene numbers by which every scene is loaded.
#pragma once

// Names the build indexes 0 to 23 as plain integers, so they compare directly with
// Scene::BuildIndex() and need no cast. SceneQueue picks its hooks and clears its history by these
// values, so they must match the order of the scenes in the build. Its fallback for a missing
// history entry is a literal 2, equal to Intro2.
struct ScenesNumeration {
    static constexpr int Intro0Splash = 0;
    static constexpr int Intro1 = 1;
    static constexpr int Intro2 = 2;
    static constexpr int HomeScene = 3;
    static constexpr int PlayScene = 4;
    static constexpr int ResultsScene = 5;
    static constexpr int CreatorAllView = 6;
    static constexpr int CreatorScene = 7;
    static constexpr int ProfileScene = 8;
    static constexpr int SettingsScene = 9;
    static constexpr int LevelsScene = 10;
    static constexpr int StatsScene = 11;
    static constexpr int InstructionsScene = 12;
    static constexpr int ShopScene = 13;
    static constexpr int SeasonConfigurationScene = 14;
    static constexpr int ChallengeScene = 15;
    static constexpr int ServerConnectingScene = 16;
    static constexpr int ChatScene = 17;
    static constexpr int CompetitorsScene = 18;
    static constexpr int KVRCup = 19;
    static constexpr int InventoryScene = 20;
    static constexpr int LoadingScene = 21;
    static constexpr int AssetStoreScene = 22;
    static constexpr int TCConfigScene = 23;
};
