// Cloth: bends the mesh of the MeshRenderer on the same object like cloth (the wind flag). The
// pinned vertices (by default those along the mesh's smallest x, the edge at the pole) keep their
// place; the others move under gravity, a constant acceleration and a random one (both in the
// object's own axes) while the mesh's edges keep their lengths. The solver runs
// clothSolverFrequency steps per second of game time; a disabled cloth holds its shape, and so
// does every cloth while no renderer draws frames (a headless run), since nothing sees it move.
// It works on its own copy of the mesh, so a shared mesh is left alone.
#pragma once

#include "engine/core/component.h"
#include "engine/render/mesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <random>
#include <vector>

class Cloth : public Component {
public:
    void Start() override;
    void Update() override;

    float clothSolverFrequency = 120.0f;
    glm::vec3 externalAcceleration{0.0f};
    glm::vec3 randomAcceleration{0.0f};
    bool useGravity = true;
    // Share of the velocity lost per second.
    float damping = 0.5f;

    // Replaces the default pinning.
    void SetPinnedVertices(std::vector<int> indices);
    const std::vector<glm::vec3>& Positions() const { return positions; }

private:
    struct Edge {
        int a, b;
        float rest;
    };
    void Setup();
    void Step(float dt);

    std::shared_ptr<Mesh> mesh;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> previous;
    std::vector<glm::vec3> rest;
    std::vector<bool> pinned;
    std::vector<Edge> edges;
    std::vector<int> requestedPins;
    bool pinsRequested = false;
    double pendingSteps = 0;
    std::mt19937 random{777u};
};
