// PrefabParamsManager: the parameter panel of one forest or free-object slot: nine number cells for
// its position, rotation and scale. The canvases open it in a window with the slot's record and
// write the record back when the window closes; a typed value moves the slot's free object at
// once, found by its slot number when the typing ends.
#pragma once

#include "creator/registry/property_key.h"
#include "engine/core/component.h"
#include "hill/records/prefab_parameters.h"

#include <cstdint>

class GameObject;
class HillCreatorVariablesStorage;

class PrefabParamsManager : public Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/PrefabParams/PrefabParamsWindow";

    PrefabParameters pp;
    // Only a free-object slot has a scene object that follows the typed values.
    bool bindsFreeObject = true;

    void Init(const PrefabParameters& _pp) { pp = _pp; }
    const PrefabParameters& Get() const { return pp; }
    void AddListeners(int32_t AID);
    // As above for the slot of `key`: a forest slot's panel moves no object.
    void AddListeners(const PropertyKey& key);

    static void RegisterTemplate();
    static GameObject* BuildTemplate(GameObject* parent);
};

// Registers the nine cells of `panel` in the registry, keyed (OTHER, PP_POS_X .. PP_SCA_Z, 0): the
// panel opened last holds them.
void AddPrefabParametersListener(HillCreatorVariablesStorage& storage, PrefabParamsManager& panel, int32_t AID);
