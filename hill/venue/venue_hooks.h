// VenueHooks: where the venue builder lets the subsystems above the hills add their parts to a
// venue as it loads: the terrain over the built hills, the sky behind them and the player's jumper
// on the played hill. Each hook starts with doing nothing (a venue of bare hills); app/scenes
// installs the terrain, camera and jumper parts, and tests may install doubles. The builder calls
// them at fixed points of its load, so what they create and draw keeps its place in the load.
#pragma once

#include "hill/venue/initialization_phase.h"

#include <glm/vec4.hpp>

#include <functional>

class GameObject;
struct JumpHill;

struct VenueHooks {
    // Fills the venue's terrain object, from the load phase on, once the hills are built.
    std::function<void(GameObject& terrain, InitializationPhase startingPhase)> buildTerrain;
    // The sky colour the venue's environment settled on.
    std::function<void(glm::vec4 sky)> skyChosen;
    // The player's jumper on the played hill, made once per venue; null for none.
    std::function<GameObject*(const JumpHill& playedHill)> createPlayer;
    // The distance the current athlete needs to take the lead on a hill of this K and HS, from the
    // competition's standings; 0 or less for none.
    std::function<float(int kPoint, int hillSize)> distanceToBeat;
    // Every gameplay heads-up display of the scene takes the distance to beat.
    std::function<void(float distance)> giveDistanceToBeat;
    // A venue was built in creator mode: the creator sets itself up on a first-start build and
    // follows every build with its points mode and a background simulation.
    std::function<void(bool first_start)> creatorBuilt;
    // How much of the venue the creator builds: every hill or the edited one alone, and whether
    // its terrain too (when the venue has terrain).
    std::function<bool()> creatorBuildsAllHills;
    std::function<bool()> creatorBuildsTerrain;

    static VenueHooks& Current();
    // Back to a venue of bare hills.
    static void Reset();
};
