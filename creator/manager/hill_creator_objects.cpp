/*
 * Finds scene objects by name or through the open venue's record and applies small changes to
 * them. The helpers keep no state, and a missing object or component gives null or no action, so
 * callers test the result instead of preparing the scene first. StartCreatorGame likewise turns a
 * failed hill choice into false.
 */
#include "creator/manager/hill_creator_objects.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/timing/extensions.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "jumper/simulation/simulation_controller.h"

namespace {

// The queue of transparent geometry: the parts draw over the opaque venue.
constexpr int HillPartsRenderQueue = 3000;

}  // namespace

void SetInputFieldText(std::string_view objectName, std::string_view text) {
    GameObject* object = GameObject::Find(objectName, true);
    if (InputField* field = object ? object->GetComponent<InputField>() : nullptr)
        field->SetTextWithoutNotify(std::string(text));
}

void SetChildText(GameObject& object, std::string_view text) {
    if (Text* label = object.GetComponentInChildren<Text>(true)) label->SetText(std::string(text));
}

void MoveHillPartsToOrigin() {
    if (!HillOpened::tr) return;
    // Each handle can be empty, for instance when the hill was built without that part, so the
    // parts are handled one by one.
    for (const Ref<GameObject>& part :
         {HillOpened::tr->najazd_tr, HillOpened::tr->zjazd_tr, HillOpened::tr->dodatek_tr}) {
        GameObject* object = part.Get();
        if (!object) continue;
        for (MeshRenderer* renderer : object->GetComponentsInChildren<MeshRenderer>(true))
            for (const auto& material : renderer->Materials())
                if (material) material->SetRenderQueue(HillPartsRenderQueue);
        // The position is local, so the part lands on its parent's origin, not the world's.
        object->transform.SetLocalPosition(glm::vec3(0));
    }
}

Extensions* FindExtensions() {
    GameObject* object = GameObject::Find(Extensions::ObjectName, true);
    return object ? object->GetComponent<Extensions>() : nullptr;
}

// The search starts at the parent so that it covers the jumper's siblings. A jumper without a
// parent is searched itself, and a null jumper ends in null.
SimulationController* SimulationOf(GameObject* jumper) {
    GameObject* holder = jumper && jumper->Parent() ? jumper->Parent() : jumper;
    return holder ? holder->GetComponentInChildren<SimulationController>(true) : nullptr;
}

HillComplexManager* VenueBuilder() {
    if (HillComplexManager* known = HillOpened::hcm.Get()) return known;
    GameObject* object = GameObject::Find(HillComplexManager::ObjectName, true);
    return object ? object->GetComponent<HillComplexManager>() : nullptr;
}

bool StartCreatorGame(int CID, int HID, std::optional<HillModel> keepModel) {
    // Only NoHillsPicked becomes false; other exceptions pass through to the caller.
    try {
        GameModeManager::StartGame(GameMode::CREATOR_MODE, DataModel::HillType::CREATOR, CID, HID, nullptr, keepModel);
    } catch (const NoHillsPicked& e) {
        Log::Error(e.what());
        return false;
    }
    return true;
}
