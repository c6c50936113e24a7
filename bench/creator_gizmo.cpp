// One frame of dragging the arrange gizmo along its X arrow over a venue whose 99 free-object slots
// are all filled: the pointer's ray against the drag plane, the axis move, and the headless frame
// in which the gizmo keeps its size and window twice. Target: under 1 ms.
#include "app/process_state.h"
#include "bench/scratch_folder.h"
#include "creator/arrange/hc_arrange_manager.h"
#include "creator/manager/creator_view_state.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/scene_manager.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "foundation/settings/global_variables.h"
#include "hill/venue/hill_opened.h"
#include "terrain/forest/free_objects_generator.h"
#include "terrain/objects/terrain_objects_helper.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

namespace {

void BM_GizmoDragFrame(benchmark::State& state) {
    // Clears what an earlier benchmark in the same process may have left in the global state.
    ResetProcessState();
    const std::filesystem::path folder = ScratchFolder("gizmo");
    std::unique_ptr<Store> store = Store::Open(folder);
    Store::SetCurrent(store.get());
    {
        Engine engine{EngineOptions{}};
        TerrainObjectsHelper::EnsureLoaded();
        GlobalVariables::SetSettings(SettingsType::FREEOBJECTS_COUNT_MAX, 7);
        CreatorViewState::cur_view = HCView::TERRAIN_ARRANGE;
        HillOpened::current_complex.emplace();
        // A reference into current_complex, valid as long as that venue is not replaced.
        TerrainProperties& terrain = HillOpened::current_complex->terrain;
        terrain.Init(true);
        const std::string tree = "BrokenVector/LowPolyTreePack/Prefabs/";
        // Takes whichever prefab comes first in the pack, so no single prefab name has to exist.
        const std::string name = TerrainObjectsHelper::obj->at(tree).begin()->first;
        // Lays the objects out in rows of ten, 10 units apart: k = 44 lands at (40, 0, 40).
        for (int k = 0; k < TerrainPropertiesVariables::objectsPrefabsCount; ++k) {
            (*terrain.objects_prefabs)[k] = {tree, name};
            (*terrain.objects_prefabs_params)[k].position = Vector3S(10.0f * (k % 10), 0, 10.0f * (k / 10));
        }
        GameObject* camera = GameObject::Create("Main Camera");
        camera->AddComponent<Camera>();
        camera->transform.SetPosition({40, 60, -80});
        camera->transform.SetEulerAngles({30, 0, 0});
        GameObject* generator = GameObject::Create(HCArrangeManager::TerrainGeneratorName);
        GameObject* chunk = GameObject::Create("TerrainChunk", generator);
        generator->AddComponent<FreeObjectsGenerator>()->Generate(FloatMap::Square(2))->SetParent(chunk, false);
        BuildArrangeTools(SceneManager::GetActiveScene());
        GameObject* helper = GameObject::Find(CreatorHelperObjectName);
        auto* tools = helper->GetComponent<HCArrangeManager>();
        // The arrows have to be spawned on an object before the gizmo can be taken from
        // tools->arrows below.
        tools->SpawnArrowsBy(tools->FindObjectTransformOfAID(44));
        ArrangeObjectArrowsManager& gizmo = *tools->arrows.Get();
        // The drag starts once, outside the loop, so the iterations time the moves and not the
        // picking.
        gizmo.PickedArrow(Axis::X);
        // Limits the ray to the drag planes, so the objects in the venue cannot stop it.
        const uint32_t planes = LayerMask::GetMask({"Hill_Arrange_Planes"});
        const Camera& view = *camera->GetComponent<Camera>();
        int frame = 0;
        for (auto _ : state) {
            // The pointer swings between x = 240 and x = 840, and one full swing takes about 126
            // frames. The gizmo therefore keeps moving but stays within a bounded stretch however
            // many iterations run.
            const float sweep = std::sin(static_cast<float>(frame++) * 0.05f);
            const Ray ray = view.ScreenPointToRay({540 + 300 * sweep, 960});
            // A ray that misses the planes moves nothing, but the frame below still runs and is
            // timed.
            if (const auto hit = Physics::Raycast(ray, Physics::Infinity, planes)) gizmo.MoveMeNew(Axis::X, hit->point);
            engine.RunFrame();
            benchmark::DoNotOptimize(gizmo.GetGameObject().transform.LocalScale());
        }
    }
    ResetProcessState();
    // The current store is a plain pointer to the object freed on the next line, so it is cleared
    // first.
    Store::SetCurrent(nullptr);
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GizmoDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
