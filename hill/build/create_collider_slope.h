// CreateColliderSlope: the component on a hill's landing slope "Zjazd". Create, run after the
// in-run, turns the slope's segments into the landing line with its run-out on "Stok" (layer
// "Ground"), the switched-off slope polygon, the SlopeData the jump, the measurement and the
// cameras read, the reduced profile with its width and the surface lines of the terrain, the
// markers under it, the 2D outline or 3D body ("SLOPENEW"), the trails' ground "TRAILSSLOPE", the
// slope's fences, and the end walls "SlopeBorder".
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "hill/geometry/slope_data.h"
#include "hill/geometry/slope_geometry.h"

#include <glm/vec3.hpp>

#include <vector>

class CreateCollider;
class GameObject;
class PolygonCollider2D;

class CreateColliderSlope : public Component {
public:
    // Needs the hill's CreateCollider above it and its in-run built.
    void Create(bool is_hill_to_play);

    static float GetZOnPoint(glm::vec3 point, const std::vector<glm::vec3>& line) {
        return SlopeGeometry::GetZOnPoint(point, line);
    }
    // The slope's half width at the point's x.
    float GetSlopeDepthOnPoint(glm::vec3 point) const { return geometry.GetSlopeDepthOnPoint(point); }
    // A point of the profile with the body corners (1 gives the last corner).
    glm::vec3 GetSlopePoint(float zeroToOne) const { return geometry.GetSlopePoint(zeroToOne); }
    float GetSlopeXMax() const;
    // The break point shifted by an offset turned about the vertical by the slope's angle.
    glm::vec3 GetSlopeBreakPoint(glm::vec3 baseOffset) const;
    // The simulated test jumps collide with the whole slope body while they run.
    void SwitchPC2DForSimulation(bool value);
    GameObject* GetModel3D() const { return model3D.Get(); }
    const SlopeGeometry& Geometry() const { return geometry; }
    const SlopeData& SD() const { return geometry.SD; }

    Ref<CreateCollider> CC;
    Ref<GameObject> model3D;
    Ref<PolygonCollider2D> cachedPC2D;
    Ref<GameObject> SlopeBorder;

private:
    void CreateSlopeBorders();

    SlopeGeometry geometry;
};
