// CreateCollider: the component on a built hill's "Holder/Construction" that turns the hill's
// records into its scene parts: it makes the model root "HILL_" + HID with "HILL_3D" and the part
// holders "INRUN_3D", "SLOPE_3D", "ADDITION_3D", then runs the in-run ("Najazd"), landing-slope
// ("Zjazd") and addition ("Dodatek") builders in that order. The hill's own component calls
// Create once per build, e.g. `cc->Create(HD, venue.special, is_hid_to_play,
// HillOpened::hill_model, &transparencies)`, and keeps `cc->model_3d_tr` as its model root; the
// jump reads `InRun()->IRD` and `GetInitialPosition()`, the measurement and the cameras
// `Slope()->SD()`. The venue builder switches the hill's colliders with SwitchAllColliders.
// CreateConstruction makes the construction part of the hill template. The
// side decorations' shape kinds are declared here too; the hill records include this header for
// them, so it names the hill records only by declaration.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/settings/settings.h"
#include "hill/geometry/operations.h"
#include "hill/mesh/mesh_generator.h"

#include <array>
#include <memory>

class CreateColliderAddition;
class CreateColliderInrun;
class CreateColliderSlope;
class GameObject;
struct ComplexSpecialProperties;
struct HillData;
enum class HillModel;

class CreateCollider : public Component {
public:
    enum class SideShape {
        FLAT = 0,
        RECTANGLES,
        TRIANGLES,
        TRIANGLES_UP,
        TRIANGLES_UP_2,
        TRIANGLES_UP_3,
        TRIANGLES_UP_4,
        TRIANGLES_UP_5,
        TRIANGLES_DOWN,
        TRIANGLES_DOWN_2,
        TRIANGLES_DOWN_3,
        TRIANGLES_DOWN_4,
        TRIANGLES_DOWN_5
    };
    enum class SideLineShape { FLAT = 0, CONVEX = 1 };

    CreateCollider();
    ~CreateCollider() override;

    // "Construction" under `holder` (the hill template's "Holder"): the in-run "Najazd" with its
    // sliding line "Tor", the gate "InitialPosition" (with "GateImage"), the take-off markers
    // "Prog", "BounceController" ("BounceStart", "BounceEnd"), "Take-Off" and the camera triggers
    // "CameraSwitchTRS1".."3"; the landing slope "Zjazd" with its landing line "Stok", "Meta" and
    // "CameraSwitch2"; the addition "Dodatek" with "Snieg". The in-run is tagged and layered
    // "Track&Flight", the slope and the addition "Ground". Returns the construction object.
    static GameObject* CreateConstruction(GameObject* holder);
    // Names the hill's own layers ("Track&Flight", "Ground", "Hill_Objects", "Hill_Terrain",
    // "GroundModel", "PointsOnTop") in free slots where nobody has named them yet.
    static void NameLayers();

    // Builds the hill's colliders, markers and model. `hill_model` is the open venue's model kind;
    // `budget` is the hill's transparent-mesh budget (none: unlimited), spent during Create only.
    // A previous model root of this hill is destroyed first. The root goes under the venue's
    // "HillComplexModels3D".
    void Create(const HillData& hill, const ComplexSpecialProperties& special, bool is_hill_to_play,
                HillModel hill_model, TransparencyBudget* budget = nullptr);
    // Puts the object under the holder of that part; a null object is ignored.
    void AddObjectToParent(GameObject* go, PolygonType _type);
    // Every 2D polygon and edge collider on this object and its active children.
    void SwitchAllColliders(bool isOn);
    void DeleteChildren();

    CreateColliderInrun* InRun() const;
    CreateColliderSlope* Slope() const;
    CreateColliderAddition* Addition() const;

    // The mesh service of "ExtensionObject", found again by every Create.
    static inline Ref<MeshGenerator> MG;
    // The stored RENDER_MODE, read by every Create; all hills of a venue see the same.
    static inline Settings::RenderMode render_mode = Settings::RenderMode::RENDER_3D_FULL;
    // Back to the values at program start; the process-state reset calls it.
    static void Reset();

    // What the builders of this hill read during Create and the queries after it.
    const HillData& HD() const { return *hill; }
    const ComplexSpecialProperties& special() const { return *venueSpecial; }
    HillModel hill_model{};
    bool is_hill_to_play = false;
    TransparencyBudget* budget = nullptr;
    std::array<Ref<GameObject>, 3> HILL_MODEL_3D_PARTS;
    Ref<GameObject> model_3d_tr;

    // The 3D model is built in a 3D render mode for the full model only.
    bool With3DModel() const;
    // The hill creator's scene (7).
    static bool IsCreatorScene();

private:
    std::unique_ptr<HillData> hill;
    std::unique_ptr<ComplexSpecialProperties> venueSpecial;
};
