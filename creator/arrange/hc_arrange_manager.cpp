/*
 * Keeps the placed free objects and the open venue's slot records in step, linked by the arrayID
 * on each object's marker component. Methods that use the gizmo, the generator or the container
 * first call ArrowsCheckInstantiate, which finds again whatever has gone. SaveObject copies a
 * transform into its record and RefreshObjectWithItsParams copies it back. BuildArrangeTools puts
 * the component on the helper object, and Awake registers the gizmo's template before OnStart asks
 * for an instance.
 */
#include "creator/arrange/hc_arrange_manager.h"

#include "creator/arrange/arrange_math.h"
#include "creator/arrange/arrange_templates.h"
#include "creator/arrange/free_object_slots.h"
#include "creator/arrange/prefab_params_manager.h"
#include "creator/manager/creator_view_state.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "terrain/forest/free_objects_generator.h"
#include "terrain/forest/properities_free_object.h"
#include "ui/navigation/back_key_steps.h"

namespace {

glm::vec3 ToVec3(const Vector3S& v) { return {v.x, v.y, v.z}; }

// An object already asked to be destroyed counts as gone, although the reference to it may still
// resolve.
bool Gone(const Ref<GameObject>& object) { return !object || object->IsDestroyRequested(); }

}  // namespace

void HCArrangeManager::InstallHooks() {
    // The lambda captures nothing and asks for the mode at each call, so it follows later mode
    // changes and does not depend on this manager's lifetime.
    FreeObjectsGenerator::ArrangeMode = [] { return CreatorViewState::ArrangeMode(); };
    BackKeySteps::unpinArrows = &ArrangeObjectArrowsManager::UnpinFirstInUse;
}

void HCArrangeManager::Awake() {
    ArrangeTemplates::Register();
    InstallHooks();
}

void HCArrangeManager::ArrowsCheckInstantiate() {
    // A new gizmo starts hidden; one in use keeps its state, since the window's buttons reach
    // their object through here.
    // The gizmo rides on the object it edits, so a rebuild of the free objects takes it along.
    if (!arrows || arrows->GetGameObject().IsDestroyRequested()) {
        GameObject* made = Templates::Instantiate(ArrangeTemplates::ArrowsTemplate);
        arrows = made ? made->GetComponent<ArrangeObjectArrowsManager>() : nullptr;
        if (arrows) arrows->OnStart();
    }
    // The generator is settled before the container, because the container is looked up beneath
    // it; without a generator a lost container becomes null.
    if (Gone(TG)) TG = GameObject::Find(TerrainGeneratorName);
    // A rebuild replaces the container; the old one is on its way out.
    if (Gone(FO)) FO = TG ? TG->FindChild(FreeObjectsPath) : nullptr;
}

GameObject* HCArrangeManager::CheckObject(GameObject* tr) {
    // The walk starts at the object itself, so a click on a marked object returns that object, and
    // a click on one of its parts climbs to it.
    for (GameObject* o = tr; o; o = o->Parent())
        if (o->GetComponent<Properities_FreeObject>()) return o;
    return tr;
}

void HCArrangeManager::SpawnArrowsBy(GameObject* tr) {
    ArrowsCheckInstantiate();
    GameObject* object = CheckObject(tr);
    if (arrows && object) arrows->SpawnArrowsBy(*object);
}

void HCArrangeManager::SpawnArrowsAtPoint(glm::vec3 pt) {
    ArrowsCheckInstantiate();
    if (arrows) arrows->SpawnArrowsAtPoint(pt);
}

// A hidden gizmo reads HIDDEN, so the back key is not spent on hiding what is not shown.
void HCArrangeManager::HideArrows() {
    ArrowsCheckInstantiate();
    if (arrows) arrows->TurnArrows(false);
}

void HCArrangeManager::UnspawnArrows() {
    ArrowsCheckInstantiate();
    if (!arrows) return;
    // The gizmo leaves its object before it is hidden, so destroying that object afterwards does
    // not destroy the gizmo with it.
    arrows->GetGameObject().SetParent(nullptr, false);
    arrows->TurnArrows(false);
}

void HCArrangeManager::SaveObject(const GameObject& obj, int AID) {
    PrefabParameters* params = FreeObjectSlots::Params(AID);
    if (!params) return;
    const Transform& t = obj.transform;
    // The check comes before the first write, so a bad position or rotation leaves the whole
    // record as it was instead of half updated.
    if (!ArrangeMath::IsFinite(t.LocalPosition()) || !ArrangeMath::IsFinite(t.LocalEulerAngles())) {
        Log::Error("ARRANGE: NOT A NUMBER IN SLOT " + std::to_string(AID));
        return;
    }
    params->position = Vector3S(t.LocalPosition());
    params->rotation = Vector3S(t.LocalEulerAngles());
    params->scale = Vector3S(ArrangeMath::ClampScale(t.LocalScale()));
}

void HCArrangeManager::SaveAllObjects() {
    ArrowsCheckInstantiate();
    if (Gone(TG) || Gone(FO)) return;
    // Only marked children are saved; each goes to the slot its own arrayID names, not to the one
    // its place among the children would suggest.
    for (Transform* child : FO->transform.Children())
        if (const auto* marker = child->Owner().GetComponent<Properities_FreeObject>())
            SaveObject(child->Owner(), marker->arrayID);
}

GameObject* HCArrangeManager::FindObjectTransformOfAID(int AID) {
    ArrowsCheckInstantiate();
    if (Gone(FO)) return nullptr;
    for (Transform* child : FO->transform.Children()) {
        const auto* marker = child->Owner().GetComponent<Properities_FreeObject>();
        // During a rebuild an object on its way out can share its number with its replacement, so
        // the dying one is passed over.
        if (marker && marker->arrayID == AID && !child->Owner().IsDestroyRequested()) return &child->Owner();
    }
    return nullptr;
}

// When no live object carries the number, the slot keeps its stored placement.
void HCArrangeManager::FindAndSaveObjectToStorage(int AID) {
    if (GameObject* object = FindObjectTransformOfAID(AID)) SaveObject(*object, AID);
}

// The values are local to the object's parent, as SaveObject stores them, so the object must
// already sit under the container when this runs.
void HCArrangeManager::RefreshObjectWithItsParams(GameObject& obj, int AID) {
    const PrefabParameters* params = FreeObjectSlots::Params(AID);
    if (!params) return;
    obj.transform.SetLocalPosition(ToVec3(params->position));
    obj.transform.SetLocalEulerAngles(ToVec3(params->rotation));
    obj.transform.SetLocalScale(ArrangeMath::ClampScale(ToVec3(params->scale)));
}

void HCArrangeManager::CheckIfObjectExists(int AID) {
    const TerrainObjectSlot* slot = FreeObjectSlots::Reference(AID);
    std::string reference;
    if (slot)
        for (const std::string& part : *slot) reference += part + " ";
    // An unknown slot is logged with an empty reference, while the object search on the next line
    // still runs.
    Log::Info("ARRANGE CHECK: SLOT " + std::to_string(AID) + " : " + reference);
    Log::Info("ARRANGE CHECK: OBJECT " + std::string(FindObjectTransformOfAID(AID) ? "FOUND" : "MISSING"));
}

HCArrangeManager* HCArrangeManager::Find() {
    GameObject* helper = GameObject::Find(CreatorHelperObjectName);
    return helper ? helper->GetComponent<HCArrangeManager>() : nullptr;
}

void BuildArrangeTools(Scene&) {
    PrefabParamsManager::RegisterTemplate();
    GameObject* helper = GameObject::Find(CreatorHelperObjectName, true);
    if (!helper) helper = GameObject::Create(CreatorHelperObjectName);
    // The component is added only when absent, so a second call on the same scene makes no second
    // manager.
    if (!helper->GetComponent<HCArrangeManager>()) helper->AddComponent<HCArrangeManager>();
}
