/*
 * Runs the gizmo as a small state machine: hidden, free, or held by an arrow or the cube. Spawning
 * attaches it to an object or leaves it loose at a point, and the window's buttons are then wired
 * for that object's slot or for the first empty one. Picking narrows the active colliders to the
 * dragged axis, the move methods write positions, and MouseUp restores the resting state. Each
 * frame UpdateFunction rebuilds the gizmo's scale and rotation from the attached object and the
 * camera.
 */
#include "creator/arrange/arrange_object_arrows_manager.h"

#include "creator/arrange/arrange_math.h"
#include "creator/arrange/free_object_slots.h"
#include "creator/arrange/hc_arrange_manager.h"
#include "creator/controls/creator_cell_hooks.h"
#include "creator/manager/creator_companions.h"
#include "creator/manager/hc_view.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hill/venue/hill_complex_manager.h"
#include "terrain/forest/properities_free_object.h"
#include "ui/buttons/button_holdable.h"
#include "ui/dialogs/dialog_manager.h"

#include <cmath>

namespace {

constexpr const char* AxisNames[AxisCount] = {"X", "Y", "Z"};

// Accepts null so that callers can pass a lookup's result directly. Scale 0 and 1 are how this
// code hides and shows the gizmo, its window and the buttons.
void SetScale(GameObject* object, glm::vec3 scale) {
    if (object) object->transform.SetLocalScale(scale);
}

// Compares the squared length, so a scale vector shorter than 0.00001 counts as zero.
bool AtScaleZero(const GameObject& object) {
    const glm::vec3 s = object.transform.LocalScale();
    return glm::dot(s, s) < 1e-10f;
}

// The whole-degree and one-decimal texts of the window's label lines; adding zero after the
// rounding turns a negative zero into "0".
std::string Whole(float v) { return FormatFixed(std::round(v) + 0.0f, 0); }
std::string OneDecimal(float v) { return FormatFixed(std::round(v * 10) / 10 + 0.0f, 1); }

CreatorCanvases* Canvases() { return CreatorFace<CreatorCanvases>(); }

PropertyKey SlotKey(ItemType type, int AID) { return {ItemParentType::COMPLEX, type, AID}; }

// Asks the venue to refresh from the free-object phase; without a venue in the scene nothing
// happens.
void RebuildFreeObjects() {
    GameObject* holder = GameObject::Find(HillComplexManager::ObjectName);
    if (auto* venue = holder ? holder->GetComponent<HillComplexManager>() : nullptr)
        venue->RefreshHill(false, false, InitializationPhase::INITIALIZE_TERRAIN_FREE_OBJECTS);
}

}  // namespace

// Finds the parts by the names and nesting that ArrangeTemplates::BuildArrows gives them, so a
// renamed child must be renamed here too. Parts that are not found stay null, and the methods that
// use them check for that.
void ArrangeObjectArrowsManager::OnStart() {
    GameObject& self = GetGameObject();
    for (int a = 0; a < AxisCount; ++a) {
        const std::string axis = AxisNames[a];
        arrows_mesh_obj[a] = self.FindChild(axis + "/scale/obj");
        planes_obj[a] = self.FindChild(axis + "/plane");
        if (GameObject* arrow = arrows_mesh_obj[a].Get())
            if (auto* properties = arrow->GetComponent<ArrangeArrowProperties>()) {
                properties->axe = static_cast<Axis>(a);
                properties->mc = arrow->GetComponent<MeshCollider>();
                properties->pc = planes_obj[a] ? planes_obj[a]->GetComponent<BoxCollider>() : nullptr;
            }
    }
    cube = self.FindChild("CUBE");
    cube_mesh_obj = self.FindChild("CUBE/obj");
    window_parent = self.FindChild("WINDOW_PARENT");
    GameObject* level = window_parent.Get();
    // Goes down three first children from WINDOW_PARENT: "1", "Canvas" and "Hold". If a level is
    // missing, window_hold ends up null and ButtonsSetup does nothing.
    for (int depth = 0; depth < 3 && level; ++depth)
        level = level->transform.GetChild(0) ? &level->transform.GetChild(0)->Owner() : nullptr;
    window_hold = level;
    mc = GameObject::Find("Main Camera");
    ClearNotPicked();
    TurnArrows(false);
}

GameObject* ArrangeObjectArrowsManager::GetArrow(Axis axe) const {
    const int a = static_cast<int>(axe);
    // The overloads that take an int cast it without a check, so a number outside 0 to 2 can
    // arrive here; it yields null.
    return a >= 0 && a < AxisCount ? arrows_mesh_obj[a].Get() : nullptr;
}

GameObject* ArrangeObjectArrowsManager::GetPlane(Axis axe) const {
    const int a = static_cast<int>(axe);
    return a >= 0 && a < AxisCount ? planes_obj[a].Get() : nullptr;
}

// Hiding is done by scale 0, so the component can still be updated. UpdateFunction tests for that
// scale and does not bring a hidden gizmo back.
void ArrangeObjectArrowsManager::TurnArrows(bool isOn) {
    GetGameObject().transform.SetLocalScale(glm::vec3(isOn ? 1.0f : 0.0f));
    stateX = isOn ? State::FREE : State::HIDDEN;
}

void ArrangeObjectArrowsManager::UnpinArrows() {
    ClearNotPicked();
    TurnArrows(false);
}

void ArrangeObjectArrowsManager::Clear(bool saveCurrentState) {
    const State before = stateX;
    ClearNotPicked();
    TurnArrows(false);
    // TurnArrows has just set HIDDEN, so the earlier state is put back afterwards. ArrowsAreUsed
    // may then be true while the scale is 0; the gizmo stays invisible because UpdateFunction only
    // multiplies that zero.
    if (saveCurrentState) stateX = before;
}

GameObject* ArrangeObjectArrowsManager::Attached() const { return GetGameObject().Parent(); }

void ArrangeObjectArrowsManager::SpawnArrowsBy(GameObject& tr) {
    TurnArrows(true);
    // The parent must be set before TurnWindowParent, which looks at Attached() to choose between
    // the edit buttons and the add button.
    GetGameObject().SetParent(&tr, false);
    GetGameObject().transform.SetLocalPosition(glm::vec3(0));
    TurnWindowParent(true);
}

void ArrangeObjectArrowsManager::SpawnArrowsAtPoint(glm::vec3 pt) {
    TurnArrows(true);
    // Detaching first makes TurnWindowParent offer the add button. The position must also be set
    // before that call, because AddButton passes it on to the item picker.
    GetGameObject().SetParent(nullptr, false);
    GetGameObject().transform.SetLocalPosition(glm::vec3(0));
    GetGameObject().transform.SetPosition(pt);
    TurnWindowParent(true);
}

void ArrangeObjectArrowsManager::TurnWindowParent(bool isOn) {
    SetScale(window_parent.Get(), glm::vec3(0));
    if (isOn) SetScale(window_parent.Get(), glm::vec3(1));
    if (GameObject* object = Attached()) {
        // The marker's arrayID is the slot number that the window's actions work on.
        const auto* marker = object->GetComponent<Properities_FreeObject>();
        ButtonsSetup(marker ? marker->arrayID : 0, false);
        return;
    }
    // With every slot taken the window stays unprepared: there is nothing to add into.
    if (const std::optional<int> free = FreeObjectSlots::FirstEmpty()) ButtonsSetup(*free, true);
}

void ArrangeObjectArrowsManager::SetColor(Axis axe, bool full) {
    GameObject* arrow = GetArrow(axe);
    auto* renderer = arrow ? arrow->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->GetMaterial()) return;
    // The factor scales alpha along with the colour: a dimmed red arrow is {0.35, 0, 0, 0.35}, and
    // so also more see-through in its transparent material.
    renderer->GetMaterial()->color = full ? GetArrowColor(axe) : GetArrowColor(axe) * DimFactor;
}

void ArrangeObjectArrowsManager::TurnArrow(Axis axe, bool isOn) {
    GameObject* arrow = GetArrow(axe);
    if (auto* collider = arrow ? arrow->GetComponent<MeshCollider>() : nullptr) collider->SetEnabled(isOn);
}

void ArrangeObjectArrowsManager::TurnPlane(Axis axe, bool isOn) {
    GameObject* plane = GetPlane(axe);
    if (auto* collider = plane ? plane->GetComponent<BoxCollider>() : nullptr) collider->SetEnabled(isOn);
}

glm::vec4 ArrangeObjectArrowsManager::GetArrowColor(Axis axe) {
    switch (axe) {
    case Axis::X: return {1, 0, 0, 1};
    case Axis::Y: return {0, 1, 0, 1};
    case Axis::Z: return {0, 0, 1, 1};
    }
    return {0, 0, 0, 1};
}

// The resting state: arrows in full colour and ready to be grabbed, drag planes off so that their
// very large boxes do not catch rays meant for something else.
void ArrangeObjectArrowsManager::ClearNotPicked() {
    for (int a = 0; a < AxisCount; ++a) {
        SetColor(static_cast<Axis>(a), true);
        TurnArrow(static_cast<Axis>(a), true);
        TurnPlane(static_cast<Axis>(a), false);
    }
}

void ArrangeObjectArrowsManager::PickedNone() {
    for (int a = 0; a < AxisCount; ++a) {
        SetColor(static_cast<Axis>(a), false);
        TurnArrow(static_cast<Axis>(a), false);
        TurnPlane(static_cast<Axis>(a), false);
    }
}

// Everything is switched off first, then the one axis back on, so during the drag only this axis's
// plane can be hit among the three. CUBE_HOLD covers arrow drags as well as the cube;
// UpdateFunction hides the window in that state.
void ArrangeObjectArrowsManager::PickedArrow(Axis axe) {
    PickedNone();
    SetColor(axe, true);
    TurnArrow(axe, true);
    TurnPlane(axe, true);
    stateX = State::CUBE_HOLD;
}

// No arrow or plane stays active while the cube is held, since this move is not bound to an axis.
void ArrangeObjectArrowsManager::PickedCube() {
    PickedNone();
    stateX = State::CUBE_HOLD;
}

void ArrangeObjectArrowsManager::MouseUp() {
    ClearNotPicked();
    // A gizmo hidden during the drag stays hidden when the button is released.
    if (stateX != State::HIDDEN) stateX = State::FREE;
}

// Without a camera the origin stands in, and the move limits are then measured from there.
glm::vec3 ArrangeObjectArrowsManager::CameraPosition() const { return mc ? mc->transform.Position() : glm::vec3(0); }

// The hit is taken into the free-objects container's space, which the venue alignment may have
// shifted and turned; the gizmo's arrows show that space's axes, so the object lands under the
// pointer along the dragged axis whatever the venue's turn.
void ArrangeObjectArrowsManager::MoveMeNew(Axis axe, glm::vec3 toReplace) {
    const int a = static_cast<int>(axe);
    if (a < 0 || a >= AxisCount || !ArrangeMath::IsFinite(toReplace)) return;
    GameObject* object = Attached();
    Transform* space = object ? object->transform.Parent() : nullptr;
    // An object without a parent has its local space equal to the world, so the hit is used as it
    // is.
    const glm::vec3 hit = space ? space->InverseTransformPoint(toReplace) : toReplace;
    glm::vec3 moved = object ? object->transform.LocalPosition() : GetGameObject().transform.Position();
    // Only the dragged component changes. With the object at local (10, 2, 5), an X drag hitting
    // local (14, 0, 8) gives (14, 2, 5).
    moved[a] = hit[a];
    const glm::vec3 world = space ? space->TransformPoint(moved) : moved;
    // The limit applies to the resulting world position, not to the hit. A move beyond it is
    // dropped whole, so the object keeps its last accepted place.
    if (!ArrangeMath::IsFinite(world) || glm::distance(CameraPosition(), world) >= ArrangeMath::AxisMoveRange) return;
    if (object) {
        object->transform.SetLocalPosition(moved);
        // The gizmo is a child of the object; zeroing its local position keeps it centred there.
        GetGameObject().transform.SetLocalPosition(glm::vec3(0));
    } else {
        GetGameObject().transform.SetPosition(moved);
    }
}

void ArrangeObjectArrowsManager::SetMyPosition(glm::vec3 pos) {
    if (!ArrangeMath::IsFinite(pos)) return;
    // Negated so that a distance that is not a number is refused too. Here the position is in
    // world space and all three components are replaced.
    if (!(glm::distance(CameraPosition(), pos) < ArrangeMath::CubeMoveRange)) {
        Log::Info(TooFarLog);
        return;
    }
    if (GameObject* object = Attached()) {
        object->transform.SetPosition(pos);
        GetGameObject().transform.SetLocalPosition(glm::vec3(0));
    } else {
        GetGameObject().transform.SetPosition(pos);
    }
}

GameObject* ArrangeObjectArrowsManager::Button(std::string_view name) const {
    GameObject* hold = window_hold.Get();
    return hold ? hold->FindChild(name) : nullptr;
}

// Also shows the button. Listeners add up, so ButtonsSetup must have cleared the button first, or
// one click would also act on the slot of an earlier setup.
void ArrangeObjectArrowsManager::OnClick(std::string_view name, std::function<void()> action) {
    GameObject* button = Button(name);
    if (!button) return;
    SetScale(button, glm::vec3(1));
    // The :: is needed because the member function Button hides the component class of the same
    // name.
    if (auto* click = button->GetComponent<::Button>()) click->onClick.AddListener(std::move(action));
}

void ArrangeObjectArrowsManager::ButtonClear(GameObject& it) {
    it.transform.SetLocalScale(glm::vec3(0));
    if (auto* click = it.GetComponent<::Button>()) click->onClick.RemoveAllListeners();
}

// ButtonsSetup calls this last, after the click listeners have been replaced.
void ArrangeObjectArrowsManager::ButtonUpdate(GameObject& it) {
    if (auto* holdable = it.GetComponent<ButtonHoldable>()) holdable->UpdateListener();
}

// Prepares the window for one slot. All buttons are hidden and stripped of listeners before either
// set is built, so nothing wired for an earlier slot can still fire, and only the buttons of the
// chosen set are shown again.
void ArrangeObjectArrowsManager::ButtonsSetup(int AID, bool isFirstEmptyObject) {
    GameObject* hold = window_hold.Get();
    if (!hold) return;
    labels_parent = hold->FindChild("Labels");
    SetScale(labels_parent.Get(), glm::vec3(0));
    for (const char* name : ButtonNames)
        if (GameObject* button = Button(name)) ButtonClear(*button);
    if (isFirstEmptyObject)
        AddButton(AID, isFirstEmptyObject);
    else
        EditButtons(AID);
    for (const char* name : ButtonNames)
        if (GameObject* button = Button(name)) ButtonUpdate(*button);
}

void ArrangeObjectArrowsManager::SetCubeColor(glm::vec4 color) {
    auto* renderer = cube_mesh_obj ? cube_mesh_obj->GetComponent<MeshRenderer>() : nullptr;
    if (Material* material = renderer ? renderer->GetMaterial().get() : nullptr) material->color = color;
}

// Must be called with window_hold present, as ButtonsSetup guarantees; it is dereferenced without
// a check.
void ArrangeObjectArrowsManager::AddButton(int AID, bool isFirstEmptyObject) {
    GameObject* canvas = window_hold->Parent();
    // The size is set on the canvas, the parent of the hold; the hold is stretched over it and
    // follows.
    if (auto* rect = canvas ? canvas->GetComponent<RectTransform>() : nullptr) rect->SetSizeDelta(AddWindowSize);
    SetCubeColor(AddCubeColor);
    GameObject* add = Button("Add");
    if (!add) return;
    SetScale(add, glm::vec3(1));
    CreatorCanvases* canvases = Canvases();
    if (!canvases) return;
    // After the choice the slot's new object exists: the gizmo goes onto it, found by its slot.
    std::vector<std::function<void()>> afterChoice = {
        [AID] {
            if (HCArrangeManager* tools = HCArrangeManager::Find()) tools->CheckIfObjectExists(AID);
        },
        [AID] {
            HCArrangeManager* tools = HCArrangeManager::Find();
            GameObject* made = tools ? tools->FindObjectTransformOfAID(AID) : nullptr;
            Log::Info("ARRANGE: SLOT " + std::to_string(AID) + (made ? " : " + made->Name() : " : NONE"));
        },
        [AID] {
            HCArrangeManager* tools = HCArrangeManager::Find();
            if (GameObject* made = tools ? tools->FindObjectTransformOfAID(AID) : nullptr) tools->SpawnArrowsBy(made);
        }};
    canvases->OpenItemPickerPass(add->transform, SlotKey(ItemType::OBJECT_PREFAB_TYPE, AID),
                                 GetGameObject().transform.Position(), isFirstEmptyObject, std::move(afterChoice));
}

// Like AddButton, relies on ButtonsSetup having checked window_hold and also having looked up
// labels_parent.
void ArrangeObjectArrowsManager::EditButtons(int AID) {
    SetCubeColor(EditCubeColor);
    GameObject* canvas = window_hold->Parent();
    if (auto* rect = canvas ? canvas->GetComponent<RectTransform>() : nullptr) rect->SetSizeDelta(EditWindowSize);
    SetScale(labels_parent.Get(), glm::vec3(1));
    for (const char* name : ButtonNames)
        if (std::string_view(name) != "Add") SetScale(Button(name), glm::vec3(1));

    // Every action finds the slot's object when it runs: a rebuild may have replaced it.
    auto onObject = [AID](std::function<void(Transform&)> change) {
        // The returned listener owns its copy of the change and of the slot number, because it
        // runs long after this method has returned.
        return [AID, change = std::move(change)] {
            HCArrangeManager* tools = HCArrangeManager::Find();
            if (GameObject* object = tools ? tools->FindObjectTransformOfAID(AID) : nullptr) change(object->transform);
        };
    };
    // The listener copies the axis and the step; only the helper itself captures by reference, and
    // it is used within this method alone.
    auto turn = [&](const char* name, int axis, float degrees) {
        OnClick(name, onObject([axis, degrees](Transform& t) {
                    glm::vec3 euler = t.LocalEulerAngles();
                    euler[axis] += degrees;
                    t.SetLocalEulerAngles(euler);
                }));
    };
    const float step = ArrangeMath::RotationStep;
    // The + buttons pass the negative step: RotX+ at an X angle of 30 asks for 25, RotX- for 35.
    turn("RotX+", 0, -step);
    turn("RotX-", 0, step);
    turn("RotY+", 1, -step);
    turn("RotY-", 1, step);
    turn("RotZ+", 2, -step);
    turn("RotZ-", 2, step);
    for (const auto& [name, sign] : {std::pair{"Scale+", 1.0f}, std::pair{"Scale-", -1.0f}})
        OnClick(name, onObject([sign](Transform& t) {
                    // The step is added to each axis alike, not in proportion: (1, 2, 1) becomes
                    // (1.1, 2.1, 1.1). Shrinking an axis at 0.05 would give -0.05, which the clamp
                    // raises to 0.01.
                    t.SetLocalScale(ArrangeMath::ClampScale(t.LocalScale() + glm::vec3(sign * ArrangeMath::ScaleStep)));
                }));
    OnClick("Delete", [AID] {
        DialogManager* dialogs = DialogManager::Find();
        if (!dialogs) return;
        dialogs->ShowSimpleConfirmationDialog(DeleteQuestion, true, {[AID] {
                                                  // Looked up only once the user has confirmed. The
                                                  // slot is emptied before the save and the rebuild,
                                                  // so both run after the slot data has changed.
                                                  if (TerrainObjectSlot* slot = FreeObjectSlots::Reference(AID))
                                                      *slot = TerrainProperties::EmptySlot();
                                                  if (HCArrangeManager* tools = HCArrangeManager::Find())
                                                      tools->SaveAllObjects();
                                                  RebuildFreeObjects();
                                              }});
    });
    // The buttons wired above work without the canvases; only Edit and Params need them.
    CreatorCanvases* canvases = Canvases();
    if (!canvases) return;
    if (GameObject* edit = Button("Edit"))
        canvases->OpenItemPickerPass(edit->transform, SlotKey(ItemType::OBJECT_PREFAB_TYPE, AID),
                                     GetGameObject().transform.Position(), false, {});
    if (GameObject* params = Button("Params"))
        canvases->OpenItemParametersPass(params->transform, SlotKey(ItemType::OBJECT_PREFAB_PARAMS, AID), [AID] {
            if (HCArrangeManager* tools = HCArrangeManager::Find()) tools->FindAndSaveObjectToStorage(AID);
        });
}

void ArrangeObjectArrowsManager::ShowLabels(GameObject& object) {
    GameObject* labels = labels_parent.Get();
    if (!labels) return;
    const glm::vec3 e = object.transform.LocalEulerAngles();
    const glm::vec3 s = object.transform.LocalScale();
    // Child 0 is the title; 1 and 2 are the rotation and scale lines in the order BuildWindow
    // creates them.
    if (Transform* line = labels->transform.GetChild(1))
        if (auto* text = line->Owner().GetComponent<Text>())
            text->SetText("ROTATION:  X:" + Whole(e.x) + " Y: " + Whole(e.y) + " Z: " + Whole(e.z));
    if (Transform* line = labels->transform.GetChild(2))
        if (auto* text = line->Owner().GetComponent<Text>())
            text->SetText("SCALE:  X: " + OneDecimal(s.x) + " Y: " + OneDecimal(s.y) + " Z: " + OneDecimal(s.z));
}

// Runs from both Update and LateUpdate, so it must give the same result when repeated. While the
// gizmo is visible, the scale is therefore set afresh before the distance factor multiplies it;
// otherwise the factor would compound with every call.
void ArrangeObjectArrowsManager::UpdateFunction() {
    GameObject& self = GetGameObject();
    GameObject* object = Attached();
    if (object && !AtScaleZero(self)) {
        // Cancels the object's scale, so the gizmo's size on screen does not depend on it. An
        // object at scale 2 gives 0.5; with the camera 250 m away that becomes 0.5 * 1.33 = 0.67,
        // or 1.33 in the world.
        self.transform.SetLocalScale(ArrangeMath::InverseScale(object->transform.LocalScale()));
        const Transform* space = object->transform.Parent();
        // Uses the rotation of the object's parent, not the object's own, so the arrows keep to
        // the axes that MoveMeNew moves along even when the object is turned.
        self.transform.SetRotation(space ? space->Rotation() : glm::quat(1, 0, 0, 0));
        ShowLabels(*object);
    } else if (!object && stateX != State::HIDDEN && !AtScaleZero(self)) {
        self.transform.SetLocalScale(glm::vec3(1));
        self.transform.SetLocalEulerAngles(glm::vec3(0));
    }
    // Copying the camera's rotation keeps the window parallel to the screen and readable from any
    // side.
    if (window_parent && mc) window_parent->transform.SetRotation(mc->transform.Rotation());
    if (ArrowsAreUsed()) {
        // With no cube or camera the distance counts as 0, which gives the smallest factor, 0.1.
        const float d = cube && mc ? glm::distance(cube->transform.Position(), mc->transform.Position()) : 0;
        self.transform.SetLocalScale(self.transform.LocalScale() * ArrangeMath::DistanceScale(d));
        // The window is hidden while something is being dragged and comes back when MouseUp sets
        // FREE.
        SetScale(window_hold.Get(), glm::vec3(stateX == State::CUBE_HOLD ? 0.0f : 1.0f));
    }
}

// Stops after one gizmo, so with several in use each call hides one more. The result tells the
// caller whether anything was hidden.
bool ArrangeObjectArrowsManager::UnpinFirstInUse() {
    for (ArrangeObjectArrowsManager* gizmo : GameObject::FindObjectsOfType<ArrangeObjectArrowsManager>(true))
        if (gizmo->ArrowsAreUsed()) {
            gizmo->UnpinArrows();
            return true;
        }
    return false;
}
