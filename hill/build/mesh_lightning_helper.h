// MeshLightningHelper: puts built hill objects on their render layer ("Hill_Objects" unless told
// otherwise) with an optional tag. The in-run's gate bar, the built hill's flag and measurement
// objects, and the venue builder's models and terrain pieces go through it.
#pragma once

#include <string>

class GameObject;

class MeshLightningHelper {
public:
    // The layer chosen last; -1 before the first use.
    static inline int layer_to_set = -1;
    // Back to the values at program start; the process-state reset calls it.
    static void Reset();

    // Nothing for a missing object or while the venue builder's `make_static` is off. An empty `layerName` means
    // "Hill_Objects"; an empty `tag` keeps each object's tag.
    static void SetProperLayer(GameObject* tr, bool forAllChildren, bool isStatic, const std::string& layerName = "",
                               const std::string& tag = "");
    static void SetIt(GameObject& go, bool isStatic, int layer, const std::string& tag);
};
