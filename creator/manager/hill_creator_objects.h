// The scene objects the creator controller reaches by name: the terrain tools on "ManagerHelper",
// the main camera, the name fields and button labels, and the played hill's parts. Each is looked
// up at the moment of use, so an object a rebuild destroyed is never read.
#pragma once

#include "creator/manager/creator_companions.h"
#include "engine/core/game_object.h"

#include "foundation/games/game_model.h"

#include <optional>
#include <string_view>

class Extensions;
class HillComplexManager;
class SimulationController;

inline constexpr const char* CreatorMainCameraName = "Main Camera";

// A face of a tool on "ManagerHelper"; null while the tool is missing.
template <typename Face>
Face* HelperFace() {
    GameObject* helper = GameObject::Find(CreatorHelperObjectName, true);
    return helper ? helper->GetComponent<Face>() : nullptr;
}

// The input field of the named object shows `text` without reporting a change.
void SetInputFieldText(std::string_view objectName, std::string_view text);
// The first text below `object` shows `text`.
void SetChildText(GameObject& object, std::string_view text);
// The played hill's in-run, landing slope and addition are drawn after the opaque scene and stand
// at their hill's origin, where the profile points expect them.
void MoveHillPartsToOrigin();
Extensions* FindExtensions();
// The test jumpers' controller beside the player's jumper `jumper`; null without either.
SimulationController* SimulationOf(GameObject* jumper);
// The scene's venue builder. The open venue's record of it is made by its first built hill, so a
// new venue without hills finds the builder by its object's name.
HillComplexManager* VenueBuilder();
// Starts a creator game on the venue's hill; false (logged) when no hill could be picked.
bool StartCreatorGame(int CID, int HID, std::optional<HillModel> keepModel = std::nullopt);
