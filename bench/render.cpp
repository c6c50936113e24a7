// One 1080 x 1920 frame of a 200,000-triangle lit scene on the real GLES renderer (SDL's
// offscreen driver), with and without the shadow map and the pixelation pass, every triangle in
// view (the counter says how many were drawn). Reading one pixel back makes each measured frame
// wait until the GPU has finished it. Mesa's software rasteriser is given a fixed number of
// threads and the CPU column sums all of them, so the figure means the same on any machine.
#include "app/process_state.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace {

// A wavy grid of `across` x `along` squares (two triangles each) with vertex colours.
std::shared_ptr<Mesh> Terrain(int across, int along, float size) {
    auto mesh = Mesh::Create();
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec4> colors;
    std::vector<int> triangles;
    for (int z = 0; z <= along; ++z)
        for (int x = 0; x <= across; ++x) {
            float fx = x * size / across, fz = z * size / along;
            vertices.push_back({fx, std::sin(fx * 0.7f) * std::cos(fz * 0.5f), fz});
            colors.push_back({0.3f + 0.5f * x / across, 0.6f, 0.3f + 0.5f * z / along, 1.0f});
        }
    for (int z = 0; z < along; ++z)
        for (int x = 0; x < across; ++x) {
            int a = z * (across + 1) + x, b = a + 1, c = a + across + 1, d = c + 1;
            triangles.insert(triangles.end(), {a, c, d, a, d, b});
        }
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

void RenderScene(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Read once, when the first context is made.
    setenv("LP_NUM_THREADS", "8", 1);
    bool shadows = state.range(0) != 0;
    bool pixelation = state.range(1) != 0;
    ResetProcessState();
    Engine engine;
    Window* window = engine.AddModule<Window>(WindowOptions{"bench", 1080, 1920, false, true});
    GlRenderer* renderer = engine.AddModule<GlRenderer>(*window);
    if (!renderer->Ready()) {
        state.SkipWithError("no GLES context");
        return;
    }
    RenderSettings::fog = true;
    RenderSettings::fogEndDistance = 400.0f;
    RenderSettings::shadowDistance = shadows ? 250.0f : 0.0f;

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // Straight down from high enough that the 100 m square fits the portrait frame's width.
    cameraObject->transform.SetPosition({50.0f, 160.0f, 50.0f});
    cameraObject->transform.SetEulerAngles({90.0f, 0.0f, 0.0f});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->effects.pixelation = pixelation;
    camera->effects.pixelSize = 4.0f;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform.SetEulerAngles({50.0f, 30.0f, 0.0f});
    sun->AddComponent<Light>()->shadows = LightShadows::SOFT;

    // 100 tiles of 2,000 triangles: 200,000 in all.
    auto material = Material::Create("Lit/VertexColor");
    for (int i = 0; i < 100; ++i) {
        GameObject* tile = GameObject::Create("Tile");
        tile->transform.SetPosition({(i % 10) * 10.0f, 0.0f, (i / 10) * 10.0f});
        auto* r = tile->AddComponent<MeshRenderer>();
        r->SetMesh(Terrain(40, 25, 10.0f));
        r->SetMaterial(material);
    }
    engine.RunFrame();
    state.counters["triangles"] = renderer->LastFrameStats().triangles;
    for (auto _ : state) {
        engine.RunFrame();
        benchmark::DoNotOptimize(renderer->ReadPixels(0, 0, 1, 1));
    }
}

BENCHMARK(RenderScene)
    ->ArgNames({"shadows", "pixelation"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
