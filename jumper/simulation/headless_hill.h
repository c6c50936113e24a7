// HeadlessHill: a hill's jump, without its meshes: the in-run track "Track&Flight", the landing
// hill "Ground" and the take-off edge trigger "Prog" as colliders, the drifting winds on
// "Holder/Wind", with the JumpHill the jumper reads, all from the hill's records. The simjump tool and the jump's tests fly test jumpers on
// built-in hills through it; the played hill in the game comes from the full hill builder.
#pragma once

#include "hill/records/hill_complex_data.h"
#include "jumper/physics/jump_hill.h"

#include <memory>
#include <optional>
#include <vector>

class GameObject;

struct HeadlessHill {
    std::unique_ptr<JumpHill> hill;
    std::vector<glm::vec2> inrun;  // the sliding line
    std::vector<glm::vec2> slope;  // the landing line with its run-out

    // Nothing when the hill's profiles give no in-run or no measurement line.
    static std::optional<HeadlessHill> Build(const HillComplexData& venue, int hillIndex);
    // Names the jump's physics layers when nobody has yet; jumpers pass through each other.
    static void NameLayers();
    // Creates the colliders under `parent`.
    void Spawn(GameObject* parent = nullptr) const;
};
