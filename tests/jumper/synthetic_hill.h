// A hill built from plain profile maths for the jump's headless tests and benchmarks: a 35 degree
// in-run with a circular transition onto an 11 degree table, and a landing slope steepening to 36
// degrees and flattening out, with K and HS where the test jumps land. Colliders, tags and layers
// as the hill builder makes them: the in-run "Track&Flight", the landing hill "Ground", the edge
// trigger "Prog".
#pragma once

#include "competition/scoring/measurement_functions.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "jumper/physics/jump_constants.h"
#include "jumper/physics/jump_hill.h"

#include <cmath>
#include <memory>
#include <vector>

struct SyntheticHill {
    std::unique_ptr<JumpHill> hill = std::make_unique<JumpHill>();
    std::vector<glm::vec2> inrun;
    std::vector<glm::vec2> slope;

    static void NameLayers() {
        const char* names[] = {"Ground", "Track&Flight", "PlayerObjects"};
        for (int i = 0; i < 3; ++i)
            if (LayerMask::NameToLayer(names[i]) < 0) LayerMask::SetLayerName(8 + i, names[i]);
    }

    // `inrunLength` from the gate to the edge along the in-run, m.
    static SyntheticHill Build(float inrunLength = 95) {
        NameLayers();
        Physics2D::SetGravity({0, 0});
        SyntheticHill h;
        constexpr float deg = 3.14159265f / 180;
        const float gamma = 35 * deg, alpha = 11 * deg, r1 = 100, table = 6.5f;
        // Walk up from the edge (0, 0): the table, the transition, then the straight.
        std::vector<glm::vec2> up;
        glm::vec2 p(0, 0);
        up.push_back(p);
        float length = 0;
        for (float s = 0.5f; s <= table; s += 0.5f, length += 0.5f)
            up.push_back(p = glm::vec2(-s * std::cos(alpha), s * std::sin(alpha)));
        float arc = r1 * (gamma - alpha);
        for (float s = 0.5f; s <= arc; s += 0.5f, length += 0.5f) {
            float a = alpha + s / r1;
            p += 0.5f * glm::vec2(-std::cos(a), std::sin(a));
            up.push_back(p);
        }
        while (length < inrunLength) {
            p += 1.0f * glm::vec2(-std::cos(gamma), std::sin(gamma));
            up.push_back(p);
            length += 1;
        }
        h.inrun.assign(up.rbegin(), up.rend());
        glm::vec2 gate = h.inrun.front();
        glm::vec2 downhill = glm::normalize(h.inrun[1] - h.inrun[0]);
        h.hill->initialPosition =
            gate + glm::vec2(-downhill.y, downhill.x) * (JumpConstants::BodyColliderRadius + 0.02f);

        // The landing hill: 3 m below the edge, steepening to 36 degrees, flattening past HS.
        glm::vec2 q(0, -3);
        for (float x = 0; x <= 220; x += 1) {
            h.slope.push_back(q);
            float a;
            if (x < 45)
                a = 36 * std::sin(0.5f * 3.14159265f * x / 45);
            else if (x < 105)
                a = 36 - 2.0f * (x - 45) / 60;
            else if (x < 180)
                a = 34 * (1 - (x - 105) / 75);
            else
                a = 0;
            q += glm::vec2(1, -std::tan(a * deg));
        }
        h.hill->takeOffEdge = {0, 0};
        h.hill->bounceStart = {-JumpConstants::BounceStartPointOffset, 0};
        h.hill->bounceEnd = {JumpConstants::BounceEndPastEdge, 0};
        h.hill->finish = h.slope.back();
        h.hill->kPoint = 70;
        h.hill->hillSize = 80;
        for (const glm::vec2& s : h.slope) h.hill->measurementLine.emplace_back(s.x, s.y, 0);
        return h;
    }

    // Names the layers again: a fixture may have reset them since Build.
    void Spawn() const {
        NameLayers();
        GameObject* track = GameObject::Create("Tor");
        track->SetTag("Track&Flight");
        track->SetLayer(LayerMask::NameToLayer("Track&Flight"));
        auto* edge = track->AddComponent<EdgeCollider2D>();
        edge->SetPoints(inrun);
        edge->SetSharedMaterial(PhysicsMaterial2D{JumpConstants::TrackFriction, 0});

        GameObject* ground = GameObject::Create("Slope");
        ground->SetTag("Ground");
        ground->SetLayer(LayerMask::NameToLayer("Ground"));
        ground->AddComponent<EdgeCollider2D>()->SetPoints(slope);

        GameObject* prog = GameObject::Create("Prog");
        prog->SetTag("Prog");
        prog->transform.SetPosition({0.05f, 1.5f, 0});
        auto* trigger = prog->AddComponent<BoxCollider2D>();
        trigger->SetSize({0.1f, 3});
        trigger->SetIsTrigger(true);
    }
};
