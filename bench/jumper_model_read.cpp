// Reading the jumper's model file (78 KB of JSON: meshes and nodes) and its clips, as the first
// play-scene frame of every start does; the texts are read from disk once, outside the timing.
#include "engine/anim/animation_clip.h"
#include "engine/core/resources.h"
#include "engine/render/model_file.h"
#include "jumper/model/jumper_model.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_JumperModelParse(benchmark::State& state) {
    const std::string text = Resources::ReadText(JumperModel::ModelResource).value_or("");
    for (auto _ : state) {
        std::optional<ModelData> model = ModelFile::Parse(text);
        if (!model) state.SkipWithError("the model did not read");
        benchmark::DoNotOptimize(model);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JumperModelParse)->Unit(benchmark::kMicrosecond);

void BM_JumperClipsParse(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const std::string& path : Resources::List("Animations/Jumper"))
        if (path != JumperModel::ControllerResource) texts.push_back(Resources::ReadText(path).value_or(""));
    for (auto _ : state) {
        for (const std::string& text : texts) {
            std::optional<AnimationClip> clip = AnimationClip::Parse(text);
            if (!clip) state.SkipWithError("a clip did not read");
            benchmark::DoNotOptimize(clip);
        }
    }
    state.counters["clips"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_JumperClipsParse)->Unit(benchmark::kMicrosecond);

}  // namespace
