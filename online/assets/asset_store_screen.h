// AssetStoreScreen: the asset store scene's canvas "CanvasAssetStore": the header, a tab bar of
// "MINE", "ALL" and "UPLOAD" over "Sections", whose first two children hold the two lists'
// "Content", and the upload panel listing the player's own competitor lists, each with its
// "UPLOAD" button. Portrait or landscape, as the screen stands when it is built.
#pragma once

class GameObject;
struct AssetListRow;

namespace AssetStoreScreen {

GameObject* Build();
// A row of the shelf under `container`, with its "BUY" for a players list.
void AddRow(GameObject* container, const AssetListRow& row);

}  // namespace AssetStoreScreen
