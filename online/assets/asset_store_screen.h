// AssetStoreScreen: the asset store scene's canvas "CanvasAssetStore" in the view chosen for it
// (the shared assets or the custom tournaments): the header, a tab bar of "MINE", "ALL" and
// "UPLOAD" over "Sections", whose first two children hold each its view manager, its title with the
// paging buttons, the name filter, the way to the other view and its list's "Content", and the
// upload panel with the uploads' description, the way to the tournament form and the player's own
// competitor lists, each with its "UPLOAD" button. Each view reopens on its own last tab. Portrait
// or landscape, as the screen stands when it is built.
#pragma once

class GameObject;
struct AssetListRow;

namespace AssetStoreScreen {

GameObject* Build();
// A row of the shelf under `container`, with its "BUY" for a players list, and for a tournament
// its "VIEW" and fee, or "OPEN" once joined.
void AddRow(GameObject* container, const AssetListRow& row);

}  // namespace AssetStoreScreen
