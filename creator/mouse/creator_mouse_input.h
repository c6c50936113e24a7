// Area creator/mouse: the creator's mouse in its terrain views: picking and dragging the arrange gizmo and the shaper brush.
// CreatorMouseInput: what the mouse does in the creator's two terrain views, on "ManagerHelper"
// beside MouseInputManager, which hands it each creator frame. In TERRAIN_ARRANGE a press picks
// the gizmo's arrow or cube and drags it, attaches the gizmo to a free object or drops it on the
// terrain; in TERRAIN_SHAPER every frame runs the height sheet's brush. While an overlay window is
// open the creator's free camera ignores the mouse. The pointer and the scene's rays come through
// CreatorMouseWorld, so a test can stand in for both.
#pragma once

#include "creator/mouse/creator_mouse_world.h"
#include "engine/core/object.h"
#include "hill/geometry/linear_function_calculator.h"
#include "presentation/cameras/creator_mouse_views.h"

#include <glm/vec3.hpp>

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class GameObject;
class MRMPoint;
struct Ray;

class CreatorMouseInput : public CreatorMouseViews {
public:
    static constexpr float NoOffset = std::numeric_limits<float>::infinity();
    // The brush column reaches this far below and above the terrain point under the pointer.
    static constexpr float BrushColumnHalf = 250;

    CreatorMouseInput();

    // Registers with the overlay notifiers: the first overlay stops the free camera, the last
    // one gone starts it again.
    void Start() override;
    void CreatorViews(glm::vec2 pointerDelta) override;

    void ArrangeRaycast();
    void ArrangeRaycastSecond(int lock_value, GameObject* locked_object, const Ray& ray);
    void ArrangeRaycastClear();
    void RaycastSphere();
    bool HitUI() const;
    bool CheckIfAnyOverlayActive() const;

    void SetWorld(std::unique_ptr<CreatorMouseWorld> replacement) { world = std::move(replacement); }

    glm::vec2 mouseDeltaPositionFix{0.0f};
    std::array<int, 2> loop_lock{-1, -1};
    Ref<GameObject> hit_saved;
    glm::vec3 hit_offset_saved{NoOffset};
    // During an arrow drag: the plane point first grabbed, less the gizmo's centre then.
    std::optional<glm::vec3> arrow_grab;
    std::vector<Ref<MRMPoint>> savedCubePoints;
    std::vector<Ref<MRMPoint>> savedCubePoints_Hover;
    LinearFunctionCalculator lerp_lfc;

private:
    void ArrangeAnyLayer(const Ray& ray);
    std::vector<Ref<MRMPoint>> CubesInReach(glm::vec3 point) const;
    glm::vec2 PointerPoint() const;

    std::unique_ptr<CreatorMouseWorld> world;
    CreatorPointer pointer;
};
