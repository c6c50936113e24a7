// HillTransforms: the scene parts of one built hill: the hill object, its construction holder,
// the in-run, landing slope and addition objects, and the root of its 3D model. The built hill
// fills it; the open-venue holder keeps the played hill's for the jump, cameras and creator.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"

struct HillTransforms {
    Ref<GameObject> hill_tr;
    Ref<GameObject> construction_tr;
    Ref<GameObject> najazd_tr;
    Ref<GameObject> zjazd_tr;
    Ref<GameObject> dodatek_tr;
    Ref<GameObject> model_3d_tr;
};
