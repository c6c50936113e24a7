/*
 * Sweeps shapes along the in-run's line and joins the quads into solid-coloured meshes. A track is
 * a cross-section swept along every segment of the line and closed with caps at both ends; the
 * body is the in-run's closed outline placed twice, one width apart, with strips between. Both are
 * laid out from z = 0 and shifted back by half the width at the end, so they line up only when
 * built with the same width. Create3DModel tests HasModel first; the two track builders read the
 * line's first and last points directly, so they need a non-empty line.
 */
#include "hill/build/in_run_model_builder.h"

#include "hill/geometry/operations.h"
#include "hill/geometry/profile_geometry.h"
#include "hill/mesh/mesh_generator.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

using Section = std::vector<glm::vec2>;  // (y offset, z) from the near side of the track

glm::vec4 ToColor(const ColorS& c) { return {c.r, c.g, c.b, c.a}; }

// Turns a quad so that its normal has a positive component along `outward`.
MeshData Facing(const std::vector<glm::vec3>& corners, glm::vec3 outward) {
    MeshData quad = MeshGenerator::SpawnPolygon(corners);
    if (!quad.normals.empty() && glm::dot(quad.normals[0], outward) < 0) quad.ReverseNormals();
    return quad;
}

// One quad per cross-section step and per profile segment: the track's grooves follow the line.
void AddSections(std::vector<MeshData>& pieces, const std::vector<glm::vec3>& inRun, const Section& section) {
    // Section points hold the height in x and the sideways position in y. Each step between two of
    // them becomes one ribbon along the line, so 10 section points over a line of 5 points give 9
    // * 4 = 36 quads.
    for (size_t k = 0; k + 1 < section.size(); ++k) {
        const glm::vec3 from(0, section[k].x, section[k].y);
        const glm::vec3 step = glm::vec3(0, section[k + 1].x, section[k + 1].y) - from;
        const std::vector<glm::vec3> moved = Operations::OffsetVector(inRun, from);
        for (size_t i = 0; i + 1 < inRun.size(); ++i) {
            pieces.push_back(
                MeshGenerator::SpawnPolygon(ProfileGeometry::GetPolygon(moved, static_cast<int>(i), step)));
        }
    }
}

// A vertical quad across the track at x of `p`, from `top` down to `bottom` (offsets from p.y).
std::vector<glm::vec3> Cap(glm::vec3 p, float z0, float z1, float top, float bottom) {
    return {{p.x, p.y + top, z0}, {p.x, p.y + bottom, z0}, {p.x, p.y + bottom, z1}, {p.x, p.y + top, z1}};
}

void AddStartCaps(std::vector<MeshData>& pieces, glm::vec3 p0, float width) {
    pieces.push_back(Facing(Cap(p0, 0, width, 0, -1), {-1, 0, 0}));
    pieces.push_back(Facing(Cap(p0, 0.5f, 0.5f + width / 2, 0, -1), {-1, 0, 0}));
}

}  // namespace

// Two points make the first segment a track can follow, and three corners the smallest polygon the
// body can have.
bool InRunModelBuilder::HasModel(const InRunGeometry& geometry) {
    return geometry.InRun.size() >= 2 && geometry.InRunWhole.size() >= 3;
}

std::vector<MeshData> InRunModelBuilder::Create3DModel(const InRunGeometry& geometry, const InRunProperties& inrun,
                                                       glm::vec4 seasonColor) {
    std::vector<MeshData> models;
    const float width = inrun.depth;
    if (!HasModel(geometry)) return models;

    if (inrun.track_look == 1) {
        MeshData modern = FancyNajazdModern(geometry.InRun, width, ToColor(inrun.track_color));
        // The offset nests the modern grooves inside the classic ones: with w from HalfSizeInRun,
        // the first lies at w + 0.002 to w + 0.124 between classic walls at w and w + 0.125, so
        // the walls do not coincide.
        modern.Translate({0.003f, 0.003f, -0.001f - width / 2});
        models.push_back(std::move(modern));
    }
    MeshData classic = FancyNajazdClassic(geometry.InRun, width, seasonColor);
    classic.Translate({0.001f, 0, -width / 2});
    models.push_back(std::move(classic));

    const std::vector<glm::vec3>& polygon = geometry.InRunWhole;
    std::vector<MeshData> pieces;
    MeshData front = MeshGenerator::SpawnPolygon(polygon);
    // The outline may run either way round, so the sign of its normal decides which copy is
    // reversed: the front must face -z and the back +z.
    const float frontZ = front.normals.empty() ? 0 : front.normals[0].z;
    if (frontZ > 0) front.ReverseNormals();
    MeshData back = MeshGenerator::SpawnPolygon(polygon, {0, 0, width});
    if (frontZ < 0) back.ReverseNormals();
    pieces.push_back(std::move(front));
    pieces.push_back(std::move(back));

    // The side strips run from the take-off edge round the underside back to the top; the
    // in-run's own surface is left to the track.
    int k = Operations::FindIndexOfVector(geometry.IRD.takeoffPoint, polygon);
    if (k < 0) k = static_cast<int>(geometry.InRun.size()) - 1;
    // These base shapes leave out the first two strips. With 8 corners and the edge at index 4,
    // strips 4 to 7 are built normally and only 6 and 7 here; the last one closes back to corner
    // 0.
    if (inrun.base_shape == 1 || inrun.base_shape == 2) k += 2;
    const int count = static_cast<int>(polygon.size());
    const glm::vec3 depth(0, 0, width);
    for (int i = k; i < count; ++i) {
        if (i == k) {
            // Set back under the track's end caps so the two do not fight over one face.
            const glm::vec3 along = polygon[(i + 1) % count] - polygon[i];
            const float length = glm::length(along);
            // A zero-length edge has no direction, so it gets no shift instead of a division by
            // zero.
            const glm::vec3 shift = length > 0 ? along / length * 0.125f : glm::vec3(0);
            pieces.push_back(MeshGenerator::SpawnPolygon(
                ProfileGeometry::GetPolygon(Operations::OffsetVector(polygon, shift), i, depth)));
        } else {
            pieces.push_back(MeshGenerator::SpawnPolygon(ProfileGeometry::GetPolygon(polygon, i, depth)));
        }
    }
    MeshData body = MeshGenerator::MeshContinue(pieces, ToColor(inrun.color), MeshGenerator::TextureType::SOLID);
    body.Translate({0, 0, -width / 2});
    body.name = "NAJAZD_3D";
    models.insert(models.begin(), std::move(body));
    return models;
}

MeshData InRunModelBuilder::FancyNajazdClassic(const std::vector<glm::vec3>& inRun, float width, glm::vec4 color) {
    const float w = InRunGeometry::HalfSizeInRun(width);
    const Section section = {{0, 0},          {0, w},           {-0.125f, w},          {-0.125f, w + 0.125f},
                             {0, w + 0.125f}, {0, w + 0.275f},  {-0.125f, w + 0.275f}, {-0.125f, w + 0.4f},
                             {0, w + 0.4f},   {0, 2 * w + 0.4f}};
    std::vector<MeshData> pieces;
    AddSections(pieces, inRun, section);
    AddStartCaps(pieces, inRun.front(), width);
    const glm::vec3 edge = inRun.back();
    // Only the raised strips are closed here, leaving the two 0.125 deep grooves open at the
    // take-off edge.
    pieces.push_back(Facing(Cap(edge, 0, w, 0, -0.125f), {1, 0, 0}));
    pieces.push_back(Facing(Cap(edge, w + 0.125f, w + 0.275f, 0, -0.125f), {1, 0, 0}));
    pieces.push_back(Facing(Cap(edge, w + 0.4f, 2 * w + 0.4f, 0, -0.125f), {1, 0, 0}));
    MeshData fancy = MeshGenerator::MeshContinue(pieces, color, MeshGenerator::TextureType::SOLID);
    fancy.name = "FANCY";
    return fancy;
}

MeshData InRunModelBuilder::FancyNajazdModern(const std::vector<glm::vec3>& inRun, float width, glm::vec4 color) {
    const float r = InRunGeometry::HalfSizeInRun(width) + 0.003f;
    const Section section = {{0, r - 0.075f},       {0.035f, r - 0.075f}, {0.035f, r},          {-0.128f, r},
                             {-0.128f, r + 0.122f}, {0, r + 0.122f},      {0, r + 0.275f},      {-0.128f, r + 0.275f},
                             {-0.128f, r + 0.397f}, {0.035f, r + 0.397f}, {0.035f, r + 0.472f}, {0, r + 0.472f}};
    std::vector<MeshData> pieces;
    AddSections(pieces, inRun, section);
    AddStartCaps(pieces, inRun.front(), width);
    const glm::vec3 edge = inRun.back();
    pieces.push_back(Facing(Cap(edge, r - 0.075f, r, 0.035f, -0.128f), {1, 0, 0}));
    pieces.push_back(Facing(Cap(edge, r + 0.122f, r + 0.275f, 0, -0.128f), {1, 0, 0}));
    pieces.push_back(Facing(Cap(edge, r + 0.397f, r + 0.472f, 0.035f, -0.128f), {1, 0, 0}));
    MeshData fancy = MeshGenerator::MeshContinue(pieces, color, MeshGenerator::TextureType::SOLID);
    fancy.name = "FANCY";
    return fancy;
}

std::vector<MeshData> InRunModelBuilder::CreateBelka3D(float width, float gate_depth, glm::vec3 gatePosition) {
    // The bar spans a share of the track's width limited to 0..1: with width 2.5, a gate_depth of
    // 0.8 gives 2 and one of 3 gives 2.5.
    const float length = std::clamp(gate_depth, 0.0f, 1.0f) * width;
    MeshData belka = MeshGenerator::CreateSimpleObject({{0, 0}, {0, 0.2f}, {0.2f, 0.2f}, {0.2f, 0}}, length,
                                                       {0.3f, 0.3f, 0.3f, 1}, MeshGenerator::TextureType::SOLID);
    // Half the bar's thickness of 0.2 and half its length are taken off to centre it on the gate
    // point; its underside is 0.155 above that point.
    const glm::vec3 belkaPosition = gatePosition + glm::vec3(-0.1f, 0.155f, -length / 2);
    belka.Translate(belkaPosition);
    belka.name = "BELKA";
    MeshData stojak = MeshGenerator::CreateSimpleObject({{0, 0}, {0, 0.8f}, {0.1f, 0.8f}, {0.1f, 0}}, 0.2f,
                                                        {0.5f, 0.5f, 0.5f, 1}, MeshGenerator::TextureType::SOLID);
    // The post starts 0.75 below the bar's underside and is 0.8 high, so its top sinks 0.05 into
    // the bar and leaves no gap.
    stojak.Translate(belkaPosition + glm::vec3(0.05f, -0.75f, 0.1f));
    stojak.name = "STOJAK";
    return {std::move(belka), std::move(stojak)};
}
