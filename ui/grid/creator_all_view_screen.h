// CreatorAllViewScreen: the hill creator's venue list (scene 6): a back button, the two tabs of
// HillCreatorAllSectionPicker over their pages (the online hills, which need the server, and the
// player's own venues in a hill grid whose tap opens a venue in the creator), and the "AddNewHill"
// button that starts a new venue. Built by the scene's builder in app/scenes.
#pragma once

class GameObject;

namespace CreatorAllViewScreen {

inline constexpr const char* CanvasName = "CanvasCreatorAll";
inline constexpr const char* TabBarPath = "Body/TabBar";
inline constexpr const char* PlayerGridPath = "Body/Sections/PlayerHills/Scroll View/Viewport/Content/Grid";
inline constexpr const char* NewVenuePath = "Body/AddNewHill/Button";
inline constexpr const char* Title = "HILL CREATOR";
inline constexpr const char* NewVenueLabel = "+ NEW VENUE";

GameObject* Build();

}  // namespace CreatorAllViewScreen
