// The UI's per-frame cost on a busy screen: laying out and building the draw list of a canvas of
// 500 elements (a scrolling list of 250 rows, each a picture with a label).
#include "engine/core/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_draw_lists.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Needs an Engine made beforehand, which both callers keep alive while they use the returned
// pointer; they do not delete the canvas themselves.
Canvas* BuildScreen() {
    Screen::SetSize(1080, 1920);
    UiNode canvas = UiNode::Canvas("CanvasBench");
    UiNode list = canvas.ScrollView("Scroll View").Stretch(20, 20, 20, 200);
    UiNode content = list.Find("Viewport/Content");
    content.Get<VerticalLayoutGroup>()->spacing = 8;
    for (int i = 0; i < 250; ++i) {
        // At 90 high with gaps of 8, the 250 rows come to 250 × 90 + 249 × 8 = 24,492, far taller
        // than the 1920 screen, so most of the list lies outside the view.
        UiNode row = content.Image("Row", {0.2f, 0.3f, 0.4f, 1}).Size(0, 90);
        // The length is in bold tags, so the labels carry rich text: row 7 shows JUMPER 7 and a
        // bold 107.5 m.
        row.Label("Name", "JUMPER " + std::to_string(i) + " <b>" + std::to_string(100 + i) + ".5 m</b>", 40,
                  TextAnchor::MIDDLE_LEFT)
            .Stretch(20, 0, 20, 0);
    }
    return canvas.Get<Canvas>();
}

void BM_UiLayout500(benchmark::State& state) {
    Engine engine;
    Canvas* canvas = BuildScreen();
    // Nothing changes between passes, so from the second one on this lays out a canvas that
    // already has its layout.
    for (auto _ : state) canvas->UpdateLayout({1080, 1920});
}
BENCHMARK(BM_UiLayout500)->Unit(benchmark::kMicrosecond);

void BM_UiDrawList500(benchmark::State& state) {
    Engine engine;
    Canvas* canvas = BuildScreen();
    // Done once, untimed: the mesh is built from the positions this gives the elements.
    canvas->UpdateLayout({1080, 1920});
    UiMesh mesh;
    DrawList2D list;
    for (auto _ : state) {
        // Both buffers are reused from pass to pass. Emptied here, they hold one screen at a time,
        // and the quads counter is that of a single pass.
        mesh.Clear();
        list.Clear();
        BuildCanvasMesh(*canvas, mesh);
        AppendMesh(mesh, list, UiModule::Get().Textures());
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["quads"] = double(mesh.quads.size());
}
BENCHMARK(BM_UiDrawList500)->Unit(benchmark::kMicrosecond);

}  // namespace
