/*
 * Turns plane points and constraint segments into triangles with CGAL's constrained Delaunay
 * triangulation. Each public function fills a Builder, whose vertices carry indices into the
 * result's points, and passes it to Collect, which reads the triangles off. The two functions that
 * take a closed contour run MarkDomains first, because Collect then keeps faces by nesting level;
 * TriangulateConstrained keeps them all. Input points are numbered in order of insertion, and
 * vertices made by crossing constraints are numbered after them.
 */
#include "engine/geometry/triangulation.h"

#include "engine/core/assert.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>
#include <list>
#include <set>

namespace {

struct FaceInfo {
    // -1 marks a face the flood has not reached; -1 % 2 is -1 in C++, so it does not count as
    // inside. Outside is 0, an outline's interior 1, a hole in it 2, an island in that hole 3.
    int nestingLevel = -1;
    bool Inside() const { return nestingLevel % 2 == 1; }
};

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<int, Kernel>;
using FaceInfoBase = CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel>;
using FaceBase = CGAL::Constrained_triangulation_face_base_2<Kernel, FaceInfoBase>;
using Storage = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
// Exact predicates let crossing constraints meet at a new vertex instead of failing.
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Storage, CGAL::Exact_predicates_tag>;
using Point = Cdt::Point;

// The vertex info is left uninitialised by CGAL, so the vertices that carry an input index are
// remembered; any other vertex was made where two constraints cross.
struct Builder {
    Cdt cdt;
    std::set<Cdt::Vertex_handle> indexed;

    Cdt::Vertex_handle Insert(glm::vec2 p, int index) {
        Cdt::Vertex_handle v = cdt.insert(Point(p.x, p.y));
        // CGAL returns the existing vertex for a repeated position; the set then reports no
        // insertion and the first index stays.
        if (indexed.insert(v).second) v->info() = index;
        return v;
    }
};

// Floods from the outside: each constrained edge crossed raises the nesting level by one.
void MarkDomains(Cdt& cdt) {
    for (Cdt::Face_handle f : cdt.all_face_handles()) f->info().nestingLevel = -1;
    std::list<Cdt::Edge> border;
    auto flood = [&](Cdt::Face_handle start, int level) {
        if (start->info().nestingLevel != -1) return;
        std::list<Cdt::Face_handle> queue = {start};
        while (!queue.empty()) {
            Cdt::Face_handle f = queue.front();
            queue.pop_front();
            // A face can be queued from several neighbours before its turn comes.
            if (f->info().nestingLevel != -1) continue;
            f->info().nestingLevel = level;
            for (int i = 0; i < 3; ++i) {
                Cdt::Face_handle n = f->neighbor(i);
                if (n->info().nestingLevel != -1) continue;
                if (cdt.is_constrained(Cdt::Edge(f, i))) {
                    border.push_back(Cdt::Edge(f, i));
                } else {
                    queue.push_back(n);
                }
            }
        }
    };
    // Starting from the infinite face also gives 0 to the notches of a concave outline, since no
    // constraint separates them from the outside.
    flood(cdt.infinite_face(), 0);
    // First in, first out: borders of level 0 are crossed before those of level 1, so a face gets
    // the fewest crossings that reach it.
    while (!border.empty()) {
        const Cdt::Edge e = border.front();
        border.pop_front();
        Cdt::Face_handle n = e.first->neighbor(e.second);
        if (n->info().nestingLevel == -1) flood(n, e.first->info().nestingLevel + 1);
    }
}

Triangulation Collect(Builder& b, std::vector<glm::vec2> points, bool insideOnly) {
    const Cdt& cdt = b.cdt;
    Triangulation result;
    result.points = std::move(points);
    // Points that all lie on one line (or on one spot) span no area: there is no triangle, and the
    // lower-dimensional faces have no third vertex or neighbour to walk.
    if (cdt.dimension() < 2) return result;
    // Crossing vertices get their index here, before the triangle loop reads it: after 4 input
    // points the first one becomes 4.
    for (Cdt::Vertex_handle v : cdt.finite_vertex_handles()) {
        if (b.indexed.count(v) != 0) continue;
        v->info() = static_cast<int>(result.points.size());
        result.points.emplace_back(static_cast<float>(v->point().x()), static_cast<float>(v->point().y()));
    }
    for (Cdt::Face_handle f : cdt.finite_face_handles()) {
        if (insideOnly && !f->info().Inside()) continue;
        result.triangles.push_back({f->vertex(0)->info(), f->vertex(1)->info(), f->vertex(2)->info()});
    }
    return result;
}

}  // namespace

Triangulation TriangulateConstrained(const std::vector<glm::vec2>& points,
                                     const std::vector<std::array<int, 2>>& segments) {
    Builder b;
    std::vector<Cdt::Vertex_handle> handles;
    handles.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) handles.push_back(b.Insert(points[i], static_cast<int>(i)));
    const auto isPoint = [&points](int index) { return index >= 0 && static_cast<size_t>(index) < points.size(); };
    for (const std::array<int, 2>& s : segments) {
        SKIJUMP_ASSERT(isPoint(s[0]) && isPoint(s[1]));
        // Repeated points share one vertex, and a segment between them has no length to constrain.
        if (handles[s[0]] != handles[s[1]]) b.cdt.insert_constraint(handles[s[0]], handles[s[1]]);
    }
    return Collect(b, points, false);
}

Triangulation TriangulatePolygon(const std::vector<glm::vec2>& outline,
                                 const std::vector<std::vector<glm::vec2>>& holes) {
    Builder b;
    std::vector<glm::vec2> points;
    auto addLoop = [&](const std::vector<glm::vec2>& loop) {
        // A loop too short to enclose anything adds neither constraints nor points, so the next
        // loop takes the indices it would have had.
        if (loop.size() < 3) return;
        std::vector<Cdt::Vertex_handle> handles;
        handles.reserve(loop.size());
        for (glm::vec2 p : loop) {
            handles.push_back(b.Insert(p, static_cast<int>(points.size())));
            points.push_back(p);
        }
        for (size_t i = 0; i < handles.size(); ++i) {
            const Cdt::Vertex_handle a = handles[i];
            const Cdt::Vertex_handle c = handles[(i + 1) % handles.size()];
            if (a != c) b.cdt.insert_constraint(a, c);
        }
    };
    addLoop(outline);
    for (const std::vector<glm::vec2>& hole : holes) addLoop(hole);
    // Flooding needs real faces with neighbours, which exist only in dimension 2; Collect returns
    // early for anything less.
    if (b.cdt.dimension() == 2) MarkDomains(b.cdt);
    return Collect(b, std::move(points), true);
}

namespace {

// The attribute at p, linear along the contour edge closest to it.
float AttributeOnContour(glm::vec2 p, const std::vector<AttributedPoint>& contour) {
    // The first attribute stands until an edge is measured; on an exact tie the earlier edge keeps
    // its value.
    float best = std::numeric_limits<float>::infinity(), value = contour.empty() ? 0.0f : contour[0].attribute;
    for (size_t i = 0; i < contour.size(); ++i) {
        const AttributedPoint& a = contour[i];
        const AttributedPoint& b = contour[(i + 1) % contour.size()];
        const glm::vec2 ab = b.position - a.position;
        const float length2 = glm::dot(ab, ab);
        // Projection of p onto the edge, clamped to its ends; an edge of no length uses its start.
        // For an edge from (0,0) to (4,0) and p at (1,2), t is 4 / 16 = 0.25, so attributes 10 and
        // 20 give 12.5.
        const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a.position, ab) / length2, 0.0f, 1.0f) : 0.0f;
        const float distance = glm::length(a.position + ab * t - p);
        if (distance < best) {
            best = distance;
            value = a.attribute + (b.attribute - a.attribute) * t;
        }
    }
    return value;
}

}  // namespace

AttributedTriangulation TriangulateInsideContour(const std::vector<AttributedPoint>& contour,
                                                 const std::vector<AttributedPoint>& freePoints) {
    AttributedTriangulation result;
    if (contour.size() < 3) return result;
    Builder b;
    std::vector<glm::vec2> positions;
    std::vector<Cdt::Vertex_handle> handles;
    // positions and result.points grow together, so an index given to Insert fits both.
    for (const AttributedPoint& p : contour) {
        handles.push_back(b.Insert(p.position, static_cast<int>(positions.size())));
        positions.push_back(p.position);
        result.points.push_back(p);
    }
    for (size_t i = 0; i < handles.size(); ++i) {
        const Cdt::Vertex_handle a = handles[i], c = handles[(i + 1) % handles.size()];
        if (a != c) b.cdt.insert_constraint(a, c);
    }
    // Free points come after the contour, so where one repeats a contour position the triangles
    // use the contour's index and attribute.
    for (const AttributedPoint& p : freePoints) {
        b.Insert(p.position, static_cast<int>(positions.size()));
        positions.push_back(p.position);
        result.points.push_back(p);
    }
    if (b.cdt.dimension() == 2) MarkDomains(b.cdt);
    Triangulation plain = Collect(b, std::move(positions), true);
    // What Collect added past the input points is where contour edges cross, and such a point has
    // no attribute yet.
    for (size_t i = result.points.size(); i < plain.points.size(); ++i)
        result.points.push_back({plain.points[i], AttributeOnContour(plain.points[i], contour)});
    result.triangles = std::move(plain.triangles);
    return result;
}
