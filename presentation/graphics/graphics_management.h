// GraphicsManagement: the shadows of the marked objects (IgnoreShadowDisabling on their root, the
// jumper among them) by the player's jumper state: off at the gate, two-sided from the jump on,
// unless SHADOWS_TYPE is 1 or no frames are drawn. Every state change of the player's jumper
// reaches TurnShadows. The sky and fog table and hexToColor it draws from live in ColorsLibrary,
// which the venue loader reads.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "jumper/states/state.h"

#include <vector>

class MeshRenderer;
class SkinnedMeshRenderer;

// Marks a root whose renderers keep their shadows when the venue switches the others off.
class IgnoreShadowDisabling : public Component {};

class GraphicsManagement {
public:
    static void TurnShadows(State state);
    // Collects the renderers under every marked root.
    static void FindAll();
    static void Reset();

    static inline std::vector<Ref<MeshRenderer>> MRs;
    static inline std::vector<Ref<SkinnedMeshRenderer>> SMRs;
};
