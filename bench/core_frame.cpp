// One headless frame of 10,000 objects, each with a component that updates.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public Component {
public:
    void Update() override {
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + glm::vec3(Time::DeltaTime(), 0, 0));
    }
};

void BM_FrameOf10000Updates(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10000; ++i) GameObject::Create("Object")->AddComponent<Spinner>();
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10000Updates)->Unit(benchmark::kMicrosecond);

}  // namespace
