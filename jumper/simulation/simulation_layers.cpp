/*
 * Gives the jump's layers names, then turns off collisions among jumpers.
 */
#include "jumper/simulation/simulation_layers.h"

#include "engine/core/layer_mask.h"
#include "engine/physics2d/physics2d.h"

void SimulationLayers::Apply() {
    for (const char* name : {"Ground", "Track&Flight", "PlayerObjects"}) {
        // Names already present keep their layer, so repeated calls don't claim more.
        if (LayerMask::NameToLayer(name) >= 0) continue;
        for (int layer = 8; layer < LayerMask::LayerCount; ++layer) {
            if (LayerMask::LayerToName(layer).empty()) {
                LayerMask::SetLayerName(layer, name);
                break;
            }
        }
    }
    // Looked up after the loop, which may have just assigned it.
    const int jumpers = LayerMask::NameToLayer("PlayerObjects");
    Physics2D::IgnoreLayerCollision(jumpers, jumpers);
}
