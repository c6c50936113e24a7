// One headless frame of 10,000 objects, each with a component that updates; and the frame in which a
// holder of 20,000 objects of one name goes, each told of its end, as a scene's forest goes with it.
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

class Ending : public Component {
public:
    void OnDestroy() override { ++ended; }
    static inline int ended = 0;
};

void BM_FrameDestroyingAHolderOf20000(benchmark::State& state) {
    constexpr int Count = 20000;
    Engine engine;
    const int endedBefore = Ending::ended;
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* holder = GameObject::Create("Holder");
        for (int i = 0; i < Count; ++i) GameObject::Create("Tree", holder)->AddComponent<Ending>();
        engine.RunFrame();
        state.ResumeTiming();
        Destroy(holder);
        engine.RunFrame();
    }
    if (Ending::ended - endedBefore != state.iterations() * Count)
        state.SkipWithError("not every object was destroyed");
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_FrameDestroyingAHolderOf20000)->Unit(benchmark::kMillisecond);

}  // namespace
