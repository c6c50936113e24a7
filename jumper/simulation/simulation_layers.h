// SimulationLayers: the physics layers a jump needs ("Ground", "Track&Flight", "PlayerObjects"),
// named where nobody has named them yet, and the rule that jumpers pass through each other: test
// jumpers of one run start at one gate in one frame and would otherwise push each other off the
// in-run, and none of them may touch the player.
#pragma once

class SimulationLayers {
public:
    static void Apply();
};
