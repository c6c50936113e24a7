/*
 * Moves the vertices of a mesh as points joined by edges of fixed length, using Verlet
 * integration: velocity is not stored but read from the gap between a point's current and previous
 * position. Start derives the pins and edges from a private copy of the mesh; Update then turns
 * frame time into whole steps of equal length, runs them, and writes positions and fresh normals
 * back once per frame. Without a mesh the component stays idle.
 */
#include "engine/render/cloth.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <set>

namespace {
// Keeps a slow frame from running thousands of steps at the fast start-up frequency.
constexpr int MaxStepsPerFrame = 200;
constexpr int ConstraintPasses = 2;
}  // namespace

void Cloth::SetPinnedVertices(std::vector<int> indices) {
    requestedPins = std::move(indices);
    pinsRequested = true;
    // Before Setup there are no positions, so the request waits and Setup applies it; later calls
    // replace the pins at once.
    if (!positions.empty()) {
        std::fill(pinned.begin(), pinned.end(), false);
        for (int i : requestedPins)
            if (i >= 0 && i < static_cast<int>(pinned.size())) pinned[i] = true;
    }
}

void Cloth::Start() { Setup(); }

void Cloth::Setup() {
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) return;
    mesh = std::make_shared<Mesh>(*renderer->GetMesh());
    renderer->SetMesh(mesh);
    positions = rest = previous = mesh->Vertices();
    pinned.assign(positions.size(), false);
    if (pinsRequested) {
        for (int i : requestedPins)
            if (i >= 0 && i < static_cast<int>(pinned.size())) pinned[i] = true;
    } else if (!positions.empty()) {
        float minX = positions[0].x;
        for (auto& p : positions) minX = std::min(minX, p.x);
        float span = mesh->GetBounds().size.x;
        // The tolerance scales with the mesh: at a span of 2, vertices within 0.002 of the
        // smallest x are pinned.
        for (size_t i = 0; i < positions.size(); ++i) pinned[i] = positions[i].x <= minX + span * 1e-3f;
    }
    std::set<std::pair<int, int>> seen;
    std::vector<int> triangles = mesh->AllTriangles();
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            int a = triangles[t + k], b = triangles[t + (k + 1) % 3];
            // Ordering the pair makes an edge shared by two triangles, met as (3, 7) and (7, 3),
            // count once.
            if (a > b) std::swap(a, b);
            if (seen.insert({a, b}).second) edges.push_back({a, b, glm::distance(rest[a], rest[b])});
        }
}

void Cloth::Update() {
    if (!mesh || clothSolverFrequency <= 0 || !Renderer::FramesDrawn()) return;
    pendingSteps += Time::DeltaTime() * clothSolverFrequency;
    int steps = std::min(static_cast<int>(pendingSteps), MaxStepsPerFrame);
    // The fraction carries over: 2.4 pending steps run 2 and keep 0.4. Time beyond the step limit
    // is dropped, all but one step.
    pendingSteps = std::min(pendingSteps - steps, 1.0);
    if (steps == 0) return;
    float dt = 1.0f / clothSolverFrequency;
    for (int i = 0; i < steps; ++i) Step(dt);
    mesh->SetVertices(positions);
    mesh->RecalculateNormals();
}

void Cloth::Step(float dt) {
    glm::vec3 gravity = useGravity ? GetTransform().InverseTransformDirection({0.0f, -9.81f, 0.0f}) : glm::vec3(0.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    float keep = std::clamp(1.0f - damping * dt, 0.0f, 1.0f);
    for (size_t i = 0; i < positions.size(); ++i) {
        if (pinned[i]) continue;
        glm::vec3 jitter(unit(random) * randomAcceleration.x, unit(random) * randomAcceleration.y,
                         unit(random) * randomAcceleration.z);
        glm::vec3 acceleration = gravity + externalAcceleration + jitter;
        glm::vec3 current = positions[i];
        positions[i] += (current - previous[i]) * keep + acceleration * dt * dt;
        previous[i] = current;
    }
    for (int pass = 0; pass < ConstraintPasses; ++pass)
        for (const Edge& e : edges) {
            glm::vec3 delta = positions[e.b] - positions[e.a];
            float length = glm::length(delta);
            if (length < 1e-9f) continue;
            float wa = pinned[e.a] ? 0.0f : 1.0f, wb = pinned[e.b] ? 0.0f : 1.0f;
            if (wa + wb == 0) continue;
            // An edge of rest length 1 stretched to 1.2 moves both free ends by 0.1, or a single
            // free end by 0.2.
            glm::vec3 correction = delta * ((length - e.rest) / length / (wa + wb));
            positions[e.a] += correction * wa;
            positions[e.b] -= correction * wb;
        }
}
