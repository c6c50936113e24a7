// CreateColliderInrun: the component on a hill's in-run "Najazd". Create turns the in-run's
// segment into the sliding line of "Tor" (layer "Track&Flight", with the ice material of the
// track), the switched-off polygon of the whole in-run body, the InRunData the jump reads, the
// process-wide reduced profiles, the markers under it, and in 3D the in-run body, track surface,
// gate bar and decorations. The jumper asks it for its start position; the cameras, markers and
// decorations for points along the in-run.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "hill/geometry/in_run_data.h"
#include "hill/geometry/in_run_geometry.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <string>
#include <vector>

class CreateCollider;
class GameObject;
class PolygonCollider2D;

class CreateColliderInrun : public Component {
public:
    // The in-run built last, process-wide; the builders of the same hill read them while it is
    // built.
    static inline std::vector<glm::vec3> InRun;
    static inline std::vector<glm::vec3> InRunWhole;
    static inline std::vector<glm::vec3> InRunLong;
    static inline std::vector<glm::vec3> InRunLongWithTop;
    // Back to the values at program start; the process-state reset calls it.
    static void Reset();

    // The physics material of an in-run `track`: 0 normal ice, 1 fast ice, anything else slow.
    static std::string TrackMaterialPath(int track);

    // Needs the hill's CreateCollider above it, holding the hill being built.
    void Create(bool is_hill_to_play);

    // The point of this in-run's reduced line at a path length from its top; with `isGate` it
    // also keeps the gate and its two neighbouring points.
    glm::vec2 GetLengthPoint(float distanceToSet, bool isGate = false);
    // The jumper's start position at the gate, 0.77 m above the in-run.
    glm::vec3 GetInitialPosition() const;
    glm::vec3 GetInRunPoint(float zeroToOne) const;
    glm::vec3 GetInRunPointPercentage(float percentage) const;
    static float HalfSizeInRun(float width) { return InRunGeometry::HalfSizeInRun(width); }
    static std::array<float, 2> CalcuateHillMod(glm::vec2 pos, const std::vector<glm::vec2>& points) {
        return InRunGeometry::CalcuateHillMod(pos, points);
    }
    // The simulated test jumps collide with the whole in-run body while they run.
    void SwitchPC2DForSimulation(bool value);
    GameObject* GetModel3D() const { return model3D.Get(); }
    const InRunGeometry& Geometry() const { return geometry; }

    std::vector<glm::vec2> BezierLine;
    std::vector<glm::vec2> BezierExtendedLine;
    Ref<CreateCollider> CC;
    Ref<GameObject> model3D;
    Ref<PolygonCollider2D> cachedPC2D;
    glm::vec2 GatePoint{0};
    glm::vec2 GatePointAfter{0};
    glm::vec2 GatePointBefore{0};
    InRunData IRD;

private:
    void Create3DModel();
    void CreateBelka3D();
    void AddDecorations();
    void SetInRunType();

    InRunGeometry geometry;
};
