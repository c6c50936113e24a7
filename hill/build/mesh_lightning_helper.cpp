/*
 * Writes a layer and a tag to one object or its whole active subtree, remembering the layer last
 * looked up.
 */
#include "hill/build/mesh_lightning_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "hill/venue/hill_complex_manager.h"

namespace {

void SetAll(GameObject& go, bool isStatic, int layer, const std::string& tag) {
    MeshLightningHelper::SetIt(go, isStatic, layer, tag);
    for (Transform* child : go.transform.Children()) {
        // An inactive child is left out together with everything below it; the starting object
        // itself is set either way.
        if (child->Owner().ActiveSelf()) SetAll(child->Owner(), isStatic, layer, tag);
    }
}

}  // namespace

void MeshLightningHelper::SetProperLayer(GameObject* tr, bool forAllChildren, bool isStatic,
                                         const std::string& layerName, const std::string& tag) {
    // Returning here leaves layer_to_set at its earlier value.
    if (!tr || !HillComplexManager::make_static) return;
    layer_to_set = LayerMask::NameToLayer(layerName.empty() ? "Hill_Objects" : layerName);
    if (forAllChildren) {
        SetAll(*tr, isStatic, layer_to_set, tag);
    } else {
        SetIt(*tr, isStatic, layer_to_set, tag);
    }
}

// The engine batches nothing by a static flag, so only the layer and the tag are kept.
void MeshLightningHelper::SetIt(GameObject& go, bool, int layer, const std::string& tag) {
    // A negative layer leaves the object on the one it has.
    if (layer >= 0) go.SetLayer(layer);
    if (!tag.empty()) go.SetTag(tag);
}

void MeshLightningHelper::Reset() { layer_to_set = -1; }
