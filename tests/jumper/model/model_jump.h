// The player's jumper on the headless synthetic hill with its model shown (or not), the attempt
// started, and a scripted jump played frame by frame: the model's tests pose it through a real
// jump of touches.
#pragma once

#include "app/process_state.h"
#include "app/scripted/jump_driver.h"
#include "competition/control/opponents_data.h"
#include "engine/store/store.h"
#include "foundation/helpers/common_functions.h"
#include "foundation/player/profile_loaded.h"
#include "jumper/control/movement_control.h"
#include "jumper/model/animation_control.h"
#include "jumper/model/jumper_model.h"
#include "jumper/states/state_manager.h"
#include "tests/jumper/synthetic_hill.h"
#include "tests/support/player_at_gate.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

struct ModelJump {
    explicit ModelJump(bool withModel, std::function<void(Engine&)> addModules = nullptr) {
        ResetProcessState();
        // The posture's lift draws from the game's generator: the same draws for every run.
        CommonFunctions::SeedRandom(16);
        folder = std::filesystem::temp_directory_path() / ("skijump-model-" + std::to_string(std::random_device{}()));
        store = Store::Open(folder);
        Store::SetCurrent(store.get());
        player = std::make_unique<PlayerAtGate>();
        hill = SyntheticHill::Build();
        if (addModules) addModules(player->engine);
        hill.hill->wind.SetMainWind(0, 0, LockWindState::STATIC);
        hill.Spawn();
        player->CreateJumper(*hill.hill);
        ProfileLoaded::ResetupSkiJumper();
        player->body->GetComponent<SkiJumperProperties>()->SetPlayerType(PlayerType::PLAYER, ProfileLoaded::Get());
        if (withModel) {
            skin = JumperModel::Add(*player->root, OpponentsData::GetColorSet());
            animation = skin ? skin->GetComponent<AnimationControl>() : nullptr;
        }
        player->control->rateJump = [this](const JumpReport& r) { report = r; };
        player->StartAttempt();
    }
    ~ModelJump() {
        player.reset();
        ResetProcessState();
        store.reset();
        std::filesystem::remove_all(folder);
    }

    // A jump off the synthetic hill: the take-off just before the edge, the landing tap (or
    // taps; none lets the jumper fall) a good second before touchdown.
    JumpScript Script(int landingTaps = 1) const {
        JumpScript script;
        script.takeOffAt = hill.hill->bounceStart.x - 0.5f;
        script.landingTaps = landingTaps;
        script.landingDue = [landingTaps](const Flight& f) {
            return landingTaps > 0 && (f.state == State::STATE_FLYING || f.state == State::STATE_LANDING) &&
                   f.sinking > 0 && f.height < 4.5f;
        };
        return script;
    }

    // Plays `script`, calling `onFrame` after each frame, until it returns true or 40 s pass.
    void Play(const JumpScript& script, const std::function<bool()>& onFrame) {
        JumpDriver driver(script);
        player->engine.RunUntil(
            [&] {
                driver.Step(*player->body);
                return onFrame();
            },
            60 * 40);
    }

    State CurrentState() const { return player->states->GetCurrentState(); }

    std::filesystem::path folder;
    std::unique_ptr<Store> store;
    SyntheticHill hill;
    std::unique_ptr<PlayerAtGate> player;
    GameObject* skin = nullptr;
    AnimationControl* animation = nullptr;
    std::optional<JumpReport> report;
};
