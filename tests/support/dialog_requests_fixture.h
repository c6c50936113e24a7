// DialogRequestsTest: the game's client against a started local test server, on a phone screen with
// the dialog service, for the requests that answer the player in dialogs (the online hills, the
// asset store). Two accounts are seeded: the player's and another player's ("u2").
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/settings/global_variables.h"
#include "online/sync/synchronization.h"
#include "tests/engine/net/pump_frames.h"
#include "tests/support/local_server.h"
#include "tests/support/online_service_objects.h"
#include "tests/support/store_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_template.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

class DialogRequestsTest : public EngineStoreTest {
protected:
    static constexpr const char* Uid = "dev 7_123456";
    static constexpr const char* Did = "dev+7";

    void SetUp() override {
        EngineStoreTest::SetUp();
        engine->AddModule<InputModule>();
        UiModule::Get();
        Screen::SetSize(1080, 1920);
        engine->SetFrameTime(1.0f / 60);
        GlobalVariables::SetServerConfig(ReadServerConfig(local.ConfigFile()).config);
        GlobalVariables::SetOffline(false);
        GlobalVariables::SetUIDR(Uid);
        GlobalVariables::SetDeviceUID(Did);
        ProfileLoaded::SJP_default.MSP.name = "ANN & CO";
        MakeEmptyScenesWithTheirController();
        Templates::Register("Prefabs/CanvasDialog", BuildDialogTemplate);
        dialogs = GameObject::Create(ManageLevel::ObjectName)->AddComponent<DialogManager>();
        synchronization = MakeServerCom();
        InstallOnlineServices();
        engine->RunFrame();
        local.server.SeedAccount({.uid = Uid, .did = Did}, {.coins = 0});
        local.server.SeedAccount({.uid = "u2", .did = "d2"}, {.coins = 0});
    }
    void TearDown() override {
        GlobalVariables::SetOffline(false);
        EngineStoreTest::TearDown();
    }
    // Every request answered, then the pause before the screen changes on the game clock, then what
    // the pause's end sent; the information dialogs shown meanwhile are kept, since they close by
    // themselves.
    void Settle() {
        shown.clear();
        const auto watch = [this] {
            const std::string text = OpenInformation();
            if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        };
        engine->RunFrames(2);
        ASSERT_TRUE(PumpFramesUntil(*engine, [&] {
            watch();
            return !HttpClient::Find() || HttpClient::Find()->InFlight() == 0;
        }));
        const double until = Time::GameTime() + synchronization->waitTime + 0.5;
        while (Time::GameTime() < until) {
            engine->RunFrame();
            watch();
        }
        ASSERT_TRUE(PumpUntilRequestsEnd(*engine));
    }
    std::string OpenInformation() const {
        GameObject* dialog = dialogs->pendingDialog.Get();
        if (!dialog) return "";
        Text* text = UiNode(dialog).Find("DialogPanel/InformationDialog/Objects/Desc").Get<Text>();
        return text ? text->GetText() : "";
    }
    // The last information the last Settle showed; a refusal must be the only one.
    std::string Dialog() const { return shown.empty() ? "" : shown.back(); }
    LocalServer::RequestLogRow LastRequest(std::string_view script) const {
        const std::vector<LocalServer::RequestLogRow> log = local.server.RequestLog();
        for (auto row = log.rbegin(); row != log.rend(); ++row)
            if (row->script == script) return *row;
        ADD_FAILURE() << script;
        return {};
    }

    LocalServerRun local;
    std::vector<std::string> shown;
    DialogManager* dialogs = nullptr;
    Synchronization* synchronization = nullptr;
};
