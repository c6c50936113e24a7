// One value change through a creator property cell, as a press of its plus or minus button makes
// it: stepped, clamped and rounded by the gate length's definition, written into the largest
// built-in venue's played hill, shown in the cell (label, lit background), and the hill hash
// compared with the one its stored test jumps carry, as the rebuild's check does. The registry
// holds one entry, the hill's gate length, as its in-run table registers it. Target: under 50 us.
#include "app/process_state.h"
#include "bench/largest_played_hill.h"
#include "bench/scratch_folder.h"
#include "creator/controls/button_advanced.h"
#include "creator/controls/creator_cell_hooks.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_CreatorValueChange(benchmark::State& state) {
    const std::filesystem::path folder = ScratchFolder("value-change");
    std::unique_ptr<Store> store = Store::Open(folder);
    Store::SetCurrent(store.get());
    LargestHill largest = FindLargestPlayedHill();
    {
        Engine engine;
        UiModule::Get();
        Screen::SetSize(1080, 1920);
        GameObject* creator = GameObject::Create(HillCreatorObjectName);
        const PropertyKey key{ItemParentType::INRUN, ItemType::GATE_LENGTH, 0};
        HillData& hill = largest.hill;
        HillCreatorVariablesStorage::SaveVariable(
            key, [&hill]() -> UntypedValue { return hill.inrun.gate_length; },
            [&hill](const UntypedValue& value) {
                hill.inrun.gate_length = std::get<float>(value);
                return ChangeOutcome::CHANGED;
            });
        // The controls need a controller to reach the registry; this one steers nothing.
        struct Controller : CreatorCellsController {
            void AmITouchingAButton(bool) override {}
            void StopScroll() override {}
            void StartScroll() override {}
            void RevertPropertiesValues() override {}
            void TriggerBlock(const PropertyKey&, float) override {}
            glm::vec4 GetColor(ColorPickerType, int) const override { return glm::vec4(0, 0, 0, 1); }
            void SetColor(ColorPickerType, int, glm::vec4, bool) override {}
        };
        auto* controller = creator->AddComponent<Controller>();
        UiNode cell = UiNode::Canvas("CanvasProperties").Image("Cell").Size(1000, 160);
        cell.Object()->AddComponent<Text>();
        auto* plus = cell.Button("Plus", "+").Object()->AddComponent<ButtonAdvanced>();
        auto* minus = cell.Button("Minus", "-").Object()->AddComponent<ButtonAdvanced>();
        plus->AddListener(key, true, controller, HCMP::Get(HCMP::PropertiesType::GATE_LENGTH));
        minus->AddListener(key, false, controller, HCMP::Get(HCMP::PropertiesType::GATE_LENGTH));
        bool up = true;
        bool simulated = true;
        for (auto _ : state) {
            (up ? plus : minus)->RunButtonAction();
            up = !up;
            simulated = largest.hill.CalculateHash() == largest.hill.simulation_data.hash;
            benchmark::DoNotOptimize(simulated);
        }
        state.counters["HS"] = static_cast<double>(largest.hill.construction.hill_size);
    }
    ResetProcessState();
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CreatorValueChange)->Unit(benchmark::kMicrosecond);

}  // namespace
