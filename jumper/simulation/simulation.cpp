/*
 * Creates a set of test jumpers from a list of configurations, starts them together and gathers
 * their landings. A configuration's position in the list is also its slot in Sims and distances,
 * and the landing callback uses it to find all three. Create has to store the hill before the
 * jumpers are made, and PlaY then starts them. Each landing goes through ReportDistance, which
 * runs the completion action once every configuration has finished. GetDistances can be asked at
 * any time and fills the gaps with estimates, while Update steers the global clock for the full
 * set.
 */
#include "jumper/simulation/simulation.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/trail_renderer.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/helpers/common_functions.h"
#include "jumper/physics/body_controller.h"
#include "jumper/physics/jump_hill.h"
#include "jumper/physics/jumper_body.h"
#include "jumper/physics/values_meter.h"
#include "jumper/simulation/sim_control.h"
#include "jumper/simulation/sim_figure.h"
#include "jumper/simulation/sim_trigger.h"
#include "jumper/simulation/simulation_layers.h"
#include "jumper/simulation/simulation_range.h"
#include "jumper/states/state_manager.h"

#include <algorithm>
#include <exception>

namespace {

constexpr float BounceTransition = 0.75f;

// The palettes hold red in the lowest byte and alpha in the highest.
ColorS FromPalette(uint32_t c) {
    // Shifts the wanted byte down, masks it and scales it to 0..1: 0xFF0000FF gives red 1, green
    // 0, blue 0 and alpha 1, an opaque red.
    const auto channel = [c](int shift) { return static_cast<float>((c >> shift) & 0xFFu) / 255.0f; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

SimData Configured(WindIndex wind, SimIndex sim, ControlParameters controls) {
    // A wind and strength without an entry falls back to a default SimData.
    SimData data = SimulationDataStructure::GetSim(wind, sim).value_or(SimData());
    if (sim == SimIndex::MIN) controls.profile = SimulationProfile(0, 0, 0, 0);
    data.SetControls(controls);
    return data;
}

ControlParameters Controls(int position, float angleEnd, ColorS colour, bool trails) {
    return ControlParameters(position, JumpConstants::TakeOffEndAngle, angleEnd, BounceTransition, 1, colour.r,
                             colour.g, colour.b, colour.a, trails);
}

// These winds serve three purposes: the hill creator's set, the weak jumpers of the full set, and
// the choice of which winds draw trails.
constexpr WindIndex Diagonals[] = {WindIndex::WIND_A100_D0, WindIndex::WIND_A100_D4, WindIndex::WIND_A100_D8,
                                   WindIndex::WIND_A100_D12};

// The take-off thresholds (metres before and after the take-off point where the clock slows) by
// the first test jumper's speed in km/h: the faster, the further out.
std::pair<float, float> Thresholds(float kmh) {
    // The limits are exclusive: 99 km/h gives 10 and 20 m, while exactly 100 km/h gives 15 and 30
    // m.
    if (kmh < 30) return {5, 10};
    if (kmh < 50) return {5, 12.5f};
    if (kmh < 75) return {7.5f, 15};
    if (kmh < 100) return {10, 20};
    if (kmh < 150) return {15, 30};
    if (kmh < 175) return {15, 40};
    return {20, 50};
}

}  // namespace

ColorS Simulation::GetColor(WindIndex wind) {
    switch (wind) {
    case WindIndex::WIND_A100_D0: return FromPalette(ColorsLibrary::green);
    case WindIndex::WIND_A100_D4: return FromPalette(ColorsLibrary::yellow);
    case WindIndex::WIND_A100_D8: return FromPalette(ColorsLibrary::orange);
    case WindIndex::WIND_A100_D12: return FromPalette(ColorsLibrary::red);
    case WindIndex::MAIN: return FromPalette(ColorsLibrary::pink);
    default: return FromPalette(ColorsLibrary::gray);
    }
}

bool Simulation::GetTrailsON(WindIndex wind) {
    return std::find(std::begin(Diagonals), std::end(Diagonals), wind) != std::end(Diagonals);
}

void Simulation::SetTimeScale(float value) { Time::SetTimeScale(value); }

std::vector<SimData> Simulation::Configurations(SimulationVariant variant) {
    std::vector<SimData> sims;
    const ColorS white = FromPalette(ColorsLibrary::white);
    switch (variant) {
    case SimulationVariant::HILL_CREATOR:
        for (WindIndex wind : Diagonals) {
            // The size before the push is the index the new element will get. ReportDistance
            // relies on this match to store a landing in the right slot.
            const int position = static_cast<int>(sims.size());
            sims.push_back(Configured(wind, SimIndex::MAX, Controls(position, -1, GetColor(wind), true)));
        }
        break;
    case SimulationVariant::PLAY_MODE: {
        const ColorS none = FromPalette(ColorsLibrary::transparent);
        sims.push_back(Configured(WindIndex::MAIN, SimIndex::MAX, Controls(0, -1, none, false)));
        sims.push_back(Configured(WindIndex::MAIN, SimIndex::MIN, Controls(1, -1, none, false)));
        break;
    }
    case SimulationVariant::FULL:
        // Three flying angles per wind; the pair keeps the longest of the three.
        for (int w = 0; w < WindDataProperties::PresetCount; ++w) {
            // Each wind takes three consecutive positions: wind 2 with the second angle sits at 2
            // * 3 + 1 = 7. The weak jumpers follow after the last wind.
            const auto wind = static_cast<WindIndex>(w);
            for (float angleEnd : {0.0f, -1.0f, 0.2f}) {
                const int position = static_cast<int>(sims.size());
                sims.push_back(
                    Configured(wind, SimIndex::MAX, Controls(position, angleEnd, GetColor(wind), GetTrailsON(wind))));
            }
        }
        for (WindIndex wind : Diagonals) {
            const int position = static_cast<int>(sims.size());
            sims.push_back(Configured(wind, SimIndex::MIN, Controls(position, -1, white, false)));
        }
        break;
    case SimulationVariant::SINGLE:
        sims.push_back(Configured(WindIndex::MAIN, SimIndex::MIN, Controls(0, -1, white, false)));
        break;
    }
    return sims;
}

void Simulation::Create(const JumpHill& playedHill, SimulationVariant variant, SimulationType type,
                        std::function<void()> onFinished) {
    // Populate reads the hill and makes no jumpers while it is null, so it has to be set before
    // CreateSims runs.
    hill = &playedHill;
    simulationType = type;
    simulationVariant = variant;
    callOnFinished = std::move(onFinished);
    CreateSims(Configurations(variant));
}

void Simulation::CreateSims(std::vector<SimData> configurations) {
    simsDataHolder = std::move(configurations);
    distances.assign(simsDataHolder.size(), 0);
    const GameModel* game = GameModeManager::GameModel.get();
    // In other games no jumpers are made: on a new simulation Count() stays 0, the loops over the
    // jumpers do nothing, and GetDistances answers with the fallback range.
    if (game && game->IsGameModeWithSimulation()) Populate();
}

void Simulation::Populate() {
    SD = SimulationData();
    finished = false;
    Sims.assign(simsDataHolder.size(), Ref<GameObject>());
    if (!hill) return;
    SimulationLayers::Apply();
    for (size_t i = 0; i < simsDataHolder.size(); ++i) {
        const SimData& data = simsDataHolder[i];
        GameObject* sim =
            JumperBody::Create(&GetGameObject(), PlayerType::SIMULATION, *hill, data.wind_index,
                               SkiJumperProperties::SkillFactors::AtLevels(data.c_parameters.profile.props));
        sim->SetName(" SIM " + std::to_string(i));
        SimFigure::Attach(*sim, data.c_parameters.color);
        sim->GetComponent<SimControl>()->SetProperties(data.c_parameters);
        // Captures the position, not the jumper, and looks the jumper up again after the report,
        // since the completion action runs inside ReportDistance and the jumper may be gone by
        // then.
        sim->GetComponent<SimTrigger>()->onLanded = [this, i](float distance) {
            ReportDistance(simsDataHolder[i], distance);
            GameObject* landed = Sims[i].Get();
            if (!landed) return;
            // The distance is already recorded, so a one-time jumper can go; its slot stays, and
            // Sim returns null for it.
            if (simulationType == SimulationType::ONE_TIME) return Destroy(landed);
            // A repeatable test jumper hides and keeps its flight drawn until it flies again.
            landed->transform.SetLocalScale(glm::vec3(0));
            TrailRenderer* trail = SimFigure::Trail(*landed);
            if (trail) trail->emitting = false;
            landed->GetComponent<SimControl>()->ReRunChilds();
            const SimData& configuration = simsDataHolder[i];
            if (trail)
                SimFigure::CopyTrails(trail->GetGameObject(), configuration.index, configuration.c_parameters.color);
        };
        sim->GetComponent<StateManager>()->ResetState(false);
        Sims[i] = Ref<GameObject>(sim);
    }
}

GameObject* Simulation::Sim(int position) const {
    if (position < 0 || position >= Count()) return nullptr;
    GameObject* sim = Sims[static_cast<size_t>(position)].Get();
    // A jumper whose destruction has been requested counts as gone, so no loop touches it in the
    // meantime.
    return sim && !sim->IsDestroyRequested() ? sim : nullptr;
}

void Simulation::PlaY() {
    for (int i = 0; i < Count(); ++i) {
        if (GameObject* sim = Sim(i)) {
            auto* body = sim->GetComponent<BodyController>();
            body->StopRigidbody();
            body->ResetJump();
        }
    }
    // A second loop, so that every jumper is stopped and reset before the first one is started,
    // and the push-off delays all begin in the same frame.
    for (int i = 0; i < Count(); ++i) {
        if (GameObject* sim = Sim(i)) sim->GetComponent<SimControl>()->PlaySim();
    }
}

void Simulation::SetSimsPosition() {
    for (int i = 0; i < Count(); ++i) {
        if (GameObject* sim = Sim(i)) sim->GetComponent<BodyController>()->SetOnGatePosition();
    }
}

void Simulation::ReportDistance(const SimData& configuration, float distance) {
    const int index = configuration.c_parameters.internal_index;
    // A position outside the current list is dropped without a trace in the results.
    if (index < 0 || index >= static_cast<int>(simsDataHolder.size())) return;
    distances[static_cast<size_t>(index)] = distance;
    SD.AddResult(SimulationResult::OfPreset(configuration.wind_index, configuration.sim_index, distance));
    simsDataHolder[static_cast<size_t>(index)].c_parameters.finished = true;
    // A repeatable jumper's later landings still update its distance and the results, but the
    // completion action does not run again until Populate clears the flag.
    if (!IsSimulationCompleted() || finished) return;
    // Set before the action runs, so that a landing reported from inside it cannot start it a
    // second time.
    finished = true;
    if (!callOnFinished) return;
    try {
        callOnFinished();
    } catch (const std::exception& e) {
        // The exception stops here and does not reach the landing jumper's callback; whoever
        // started the run reads the text from completionError.
        completionError = e.what();
        Log::Error("ERROR: " + completionError);
    }
}

bool Simulation::IsSimulationCompleted() const {
    // all_of is true for an empty list, so without the first test a simulation with no
    // configurations would count as completed.
    return !simsDataHolder.empty() && std::all_of(simsDataHolder.begin(), simsDataHolder.end(),
                                                  [](const SimData& d) { return d.c_parameters.finished; });
}

std::vector<float> Simulation::ShootAll() const {
    std::vector<float> shots(Sims.size(), 0);
    for (int i = 0; i < Count(); ++i) {
        // A jumper that exists but is not flying, or whose line misses the hill, gives -1, so
        // callers have to treat zero and below as no prediction.
        if (GameObject* sim = Sim(i)) shots[static_cast<size_t>(i)] = sim->GetComponent<SimControl>()->Shoot();
    }
    return shots;
}

std::vector<float> Simulation::GetDistances() {
    const int k = hill ? hill->kPoint : 0;
    const int hs = hill ? hill->hillSize : 0;
    const std::array<float, 2> fallback = SimulationRange::Fallback(k, hs);
    if (Sims.empty()) {
        distances = {fallback[0], fallback[1]};
    } else {
        const std::vector<float> shots = ShootAll();
        for (size_t i = 0; i < distances.size(); ++i) {
            if (distances[i] > 0) continue;
            // With distances {120, 0} and shots {-1, 115}, the first entry keeps its landing and
            // the second takes 115, so the result is {115, 120}. The filled-in value is stored,
            // and later calls reuse it until a landing replaces it.
            distances[i] = shots[i] > 0 ? shots[i] : CommonFunctions::RandomRange(fallback[0], fallback[1]);
        }
    }
    // Sorts a copy, because distances itself has to stay in position order for ReportDistance.
    std::vector<float> sorted = distances;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

void Simulation::Update() {
    if (simulationVariant == SimulationVariant::FULL && timeScaleSteeringEnabled) SteerTimeScale();
}

void Simulation::SteerTimeScale() {
    bool first = true;
    for (int i = 0; i < Count(); ++i) {
        GameObject* sim = Sim(i);
        if (!sim) continue;
        const auto* meter = sim->GetComponent<ValuesMeter>();
        // Progress and thresholds come from the jumper at position 0 alone; once it is gone, both
        // keep their last values.
        if (first && i == 0) {
            progress = meter->GetRelativeDistanceFromGateToEnd();
            std::tie(dist1_threshold, dist2_threshold) = Thresholds(meter->GetVelocityKmH());
        }
        first = false;
        const float d = meter->GetDistanceToThreshold();
        // Positive d lies before the take-off point, negative d past it. With thresholds 10 and
        // 20, d = 6 or -6 gives 0.2, d = -15 gives 0.5, and d = -25 leaves the decision to the
        // next jumper.
        if (std::abs(d) < dist1_threshold) return SetTimeScale(0.2f);
        if (d < 0 && std::abs(d) < dist2_threshold) return SetTimeScale(0.5f);
        // A jumper still further away than the first threshold ends the search, and the clock runs
        // at full speed whatever the later ones do.
        if (d > dist1_threshold) break;
    }
    SetTimeScale(1);
}

// The time scale is global and outlives this component, so a simulation removed during slow motion
// would otherwise leave the whole game slowed.
void Simulation::OnDestroy() { SetTimeScale(1); }
