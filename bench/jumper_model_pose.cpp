// The posed jumper's share of a headless frame: the player's jumper in flight with its model
// (clips, procedural pose, waving skis, random arm moves, followers) against the same jumper
// without it. Target, with the gameplay cameras: under 0.5 ms of CPU a frame together.
#include "bench/scratch_folder.h"
#include "competition/control/opponents_data.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "foundation/player/profile_loaded.h"
#include "jumper/model/animation_control.h"
#include "jumper/model/jumper_model.h"
#include "jumper/physics/jumper_body.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "tests/jumper/synthetic_hill.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void FlyingJumperFrame(benchmark::State& state, bool withModel) {
    const std::filesystem::path folder = ScratchFolder("model");
    std::unique_ptr<Store> store = Store::Open(folder);
    Store::SetCurrent(store.get());
    {
        Engine engine({.headless = true, .frameTime = 1.0f / 60});
        SyntheticHill h = SyntheticHill::Build();
        h.Spawn();
        ProfileLoaded::ResetupSkiJumper();
        GameObject* root = JumperBody::CreatePlayer(nullptr, *h.hill, {});
        GameObject* body = root->FindChild(JumperObjectNames::Body);
        body->GetComponent<SkiJumperProperties>()->SetPlayerType(PlayerType::PLAYER, ProfileLoaded::Get());
        GameObject* skin = withModel ? JumperModel::Add(*root, OpponentsData::GetColorSet()) : nullptr;
        engine.RunFrames(2);
        auto* sm = body->GetComponent<StateManager>();
        for (State s : {State::STATE_SLIDE, State::STATE_PREBOUNCE, State::STATE_BOUNCE, State::STATE_FLYING})
            sm->SetState(s, true);
        engine.RunFrames(60);  // past the flight's first half second, so the arms move too
        for (auto _ : state) {
            engine.RunFrame();
            sm->OverrideStateTime(1);
        }
        if (skin) benchmark::DoNotOptimize(skin->GetComponent<AnimationControl>()->angleToChange);
    }
    Store::SetCurrent(nullptr);
    store.reset();
    std::filesystem::remove_all(folder);
}

void BM_FlyingJumperFrameWithModel(benchmark::State& state) { FlyingJumperFrame(state, true); }
void BM_FlyingJumperFrameWithoutModel(benchmark::State& state) { FlyingJumperFrame(state, false); }
BENCHMARK(BM_FlyingJumperFrameWithModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlyingJumperFrameWithoutModel)->Unit(benchmark::kMicrosecond);

}  // namespace
