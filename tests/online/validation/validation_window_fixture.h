// Validation windows against the local test server, headless on the game's clock: the canvas and
// the template as the game registers them, "ServerCOM" with the component that keeps the session
// key, the player's ids and build, and frames of a chosen schedule. After each frame the fixture
// waits until the server has answered what was sent, so that the game clock only runs between
// replies, except for the requests a test lets a slow server keep past the client's time-out.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/net/http_client.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/settings/global_variables.h"
#include "online/account/server_communication.h"
#include "online/validation/validation_manager.h"
#include "online/validation/validation_window_template.h"
#include "server/scripts/script_table.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/local_server.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <string>

class ValidationWindowTest : public EngineStoreTest {
public:
    static constexpr int BuildIndex = 40;
    static constexpr const char* Uid = "dev7_123456_2026-12-29_07:40:00";
    static constexpr const char* Did = "dev7";

protected:
    explicit ValidationWindowTest(LocalServer::ServerConfig config = {})
        : local(LocalServerRun::Transport::Http, std::move(config)) {}

    void SetUp() override {
        EngineStoreTest::SetUp();
        log = std::make_unique<LogCapture>();
        GlobalVariables::SetServerConfig(ReadServerConfig(local.ConfigFile()).config);
        store->SetInt("VERSION_BUILD_INDEX", BuildIndex);
        GlobalVariables::SetUIDR(Uid);
        GlobalVariables::SetDeviceUID(Did);
        keys = GameObject::Create("ServerCOM")->AddComponent<ServerCommunication>();
        MakeValidationCanvas(*GameObject::Create(ValidationManager::CanvasName));
        Templates::Register(ValidationManager::TemplatePath, BuildValidationWindowTemplate);
    }
    void TearDown() override {
        // What the window said on its way, for a test that failed.
        if (HasFailure())
            for (const std::string& line : log->Lines()) std::cerr << line << '\n';
        log.reset();
        EngineStoreTest::TearDown();
    }

    // A start-up window whose success list counts its runs.
    ValidationManager* StartWindow() {
        ValidationManager* window = ValidationManager::Create();
        if (!window) return nullptr;
        window->SetMode(ValidationMode::START);
        window->FunctionsToRunAfterValidation({}, {[this] { ++passes; }}, {[this] { ++failures; }});
        return window;
    }

    void Frame() {
        engine->SetFrameTime(schedule.Next());
        engine->RunFrame();
        AnswerWhatWasSent();
    }
    void AnswerWhatWasSent() {
        HttpClient* client = HttpClient::Find();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (client && client->InFlight() > lateRequests && std::chrono::steady_clock::now() < giveUp) client->Poll();
    }
    // Frames until `done`, at most `seconds` of the game's clock; false when it never came.
    bool RunUntil(const std::function<bool()>& done, float seconds = 60) {
        const double until = Time::GameTime() + seconds;
        while (!done()) {
            if (Time::GameTime() > until) return false;
            Frame();
        }
        return true;
    }
    bool RunFor(float seconds) {
        const double until = Time::GameTime() + seconds;
        while (Time::GameTime() < until) Frame();
        return true;
    }

    int Handshakes() const {
        int count = 0;
        for (const std::string& script : local.Scripts()) count += script == LocalServer::Scripts::Validation;
        return count;
    }
    int Replies() const { return static_cast<int>(log->LinesAfter("VALIDATION Validation RESPONSING ").size()); }

    static GameObject* Part(ValidationManager& window, const char* path) {
        return window.GetGameObject().FindChild(path);
    }
    static std::string TextOf(ValidationManager& window, const char* path) {
        GameObject* part = Part(window, path);
        return part ? part->GetComponent<Text>()->GetText() : "";
    }
    static bool Shown(GameObject* part) { return part && part->transform.LocalScale().x > 0; }
    // The numbers of the buttons on screen.
    static std::set<int> ShownButtons(ValidationManager& window) {
        std::set<int> shown;
        for (int number : {1, 2, 3, 4, 6})
            if (Shown(Part(window, ("Holder/Button" + std::to_string(number)).c_str()))) shown.insert(number);
        return shown;
    }
    static void Click(ValidationManager& window, int button) {
        Part(window, ("Holder/Button" + std::to_string(button)).c_str())->GetComponent<Button>()->SimulateClick();
    }

    LocalServerRun local;
    FrameSchedule schedule = FrameSchedule::Fixed(1.0f / 60);
    // How many requests may stay unanswered while the frames run on.
    size_t lateRequests = 0;
    std::unique_ptr<LogCapture> log;
    ServerCommunication* keys = nullptr;
    int passes = 0;
    int failures = 0;
};
