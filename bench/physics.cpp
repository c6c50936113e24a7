// How long the 2D physics takes for one jump's worth of steps: a jumper-sized body (72 kg, circle
// of 0.3 m, frozen rotation, its own gravity force) sliding along a 2,000-point edge chain; and the
// rays a jumper's meter casts at such a chain standing as a hill's ground.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A valley 1 km long: 35 degrees steep at the start, flat at 500 m, rising beyond.
float ValleyHeight(float x) { return -0.7f * x + 0.0007f * x * x; }

class OwnGravity : public Component {
public:
    void FixedUpdate() override { GetComponent<Rigidbody2D>()->AddForce({0, -9.81f * 72}); }
};

void BM_JumperOnEdgeChain(benchmark::State& state) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    Physics2D::SetGravity({0, 0});
    std::vector<glm::vec2> points;
    for (int i = 0; i < 2000; ++i) points.emplace_back(0.5f * i, ValleyHeight(0.5f * i));
    GameObject* hill = GameObject::Create("Hill");
    auto* edge = hill->AddComponent<EdgeCollider2D>();
    edge->SetPoints(points);
    edge->SetSharedMaterial(PhysicsMaterial2D{0.05f, 0});

    GameObject* jumper = GameObject::Create("SJRB");
    auto* body = jumper->AddComponent<Rigidbody2D>();
    body->SetMass(72);
    body->SetLinearDrag(0.1f);
    body->SetFreezeRotation(true);
    jumper->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    jumper->AddComponent<OwnGravity>();

    glm::vec2 start(5, -0.7f * 5 + 0.0007f * 25 + 0.35f);
    for (auto _ : state) {
        body->SetPosition(start);
        body->SetVelocity({0, 0});
        engine.RunFrames(1000);
        benchmark::DoNotOptimize(body->Position());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_JumperOnEdgeChain)->Unit(benchmark::kMillisecond);

// Rays from 2 m above every 10 cm of the valley: straight down, and down across the slope.
void BM_RaysAtAStandingChain(benchmark::State& state) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    std::vector<glm::vec2> points;
    for (int i = 0; i < 2000; ++i) points.emplace_back(0.5f * i, ValleyHeight(0.5f * i));
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(8);
    ground->AddComponent<EdgeCollider2D>()->SetPoints(points);
    engine.RunFrame();
    const uint32_t mask = LayerMask::Of(8);
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < 10000; ++i) {
            const glm::vec2 above(0.1f * i, ValleyHeight(0.1f * i) + 2);
            hits += Physics2D::Raycast(above, {0, -1}, 10, mask).has_value();
            hits += Physics2D::Raycast(above, {0.6f, -0.8f}, 10, mask).has_value();
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_RaysAtAStandingChain)->Unit(benchmark::kMillisecond);

}  // namespace
