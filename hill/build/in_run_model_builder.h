// InRunModelBuilder: the in-run's 3D meshes from its geometry: the body ("NAJAZD_3D", centred
// across the track), the decorative track surface ("FANCY": the classic two ski tracks, and the
// modern tracks with rims on top of them) and the start gate bar ("BELKA" with its post
// "STOJAK"). The hill model builder calls it in the 3D render modes.
#pragma once

#include "hill/geometry/in_run_geometry.h"
#include "hill/mesh/mesh_data.h"
#include "hill/records/in_run_properties.h"

#include <glm/vec4.hpp>

#include <vector>

class InRunModelBuilder {
public:
    // Whether the geometry is long enough to give the in-run a body.
    static bool HasModel(const InRunGeometry& geometry);
    // Body and track surface, in venue coordinates with the track centred on z = 0; none without
    // a model.
    static std::vector<MeshData> Create3DModel(const InRunGeometry& geometry, const InRunProperties& inrun,
                                               glm::vec4 seasonColor);
    static MeshData FancyNajazdClassic(const std::vector<glm::vec3>& inRun, float width, glm::vec4 color);
    static MeshData FancyNajazdModern(const std::vector<glm::vec3>& inRun, float width, glm::vec4 color);
    // The bar across the track at the gate and its post, placed at `gatePosition`.
    static std::vector<MeshData> CreateBelka3D(float width, float gate_depth, glm::vec3 gatePosition);
};
