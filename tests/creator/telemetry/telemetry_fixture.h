// A synthetic hill for the creator's telemetry: an in-run of a 31 degree ramp into an 11 degree
// table ending at the origin, and a landing profile of 45 and 30 degree pieces and a 4.2 degree
// out-run, with K 90 and HS 200. The telemetry window's content from its template on a headless
// portrait screen, and what its cells read.
#pragma once

#include "creator/telemetry/telemetry.h"
#include "creator/telemetry/telemetry_window_manager.h"
#include "creator/telemetry/telemetry_window_template.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "foundation/games/game_mode_manager.h"
#include "hill/geometry/in_run_data.h"
#include "hill/geometry/slope_data.h"
#include "hill/records/hill_data.h"
#include "tests/ui/ui_fixture.h"

#include <cmath>
#include <string>
#include <vector>

struct SyntheticTelemetryHill {
    HillData hill{true, DataModel::HillType::CREATOR, 1, 0, 1.28f};
    InRunData IRD;
    SlopeData SD;

    SyntheticTelemetryHill() {
        hill.construction.k_point = 90;
        hill.construction.hill_size = 200;
        const float table = std::tan(11 * 3.14159265f / 180);
        IRD.line = {{-80, 40}, {-40, 16}, {-10, 10 * table}, {-5, 5 * table}, {0, 0}};
        IRD.takeoffPoint = {0, 0, 0};
        IRD.takeoffAngle = -11;
        const float thirty = std::tan(30 * 3.14159265f / 180);
        SD.takeoffBase = {0, -3, 0};
        SD.lineFromTakeoff = {{0, -3, 0}, {40, -43, 0}, {120, -43 - 80 * thirty, 0}, {200, -95, 0}};
        SD.lowestPoint = {200, -95, 0};
    }
};

// The current game, in `mode`: the jumper's reports count only while it is the creator's.
inline void PlayGameOf(GameMode mode) { GameModeManager::GameModel = GameModel::Create(mode, nullptr, std::nullopt); }

class TelemetryWindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Telemetry::Install();
        TelemetryWindowManager::RegisterTemplate();
        PlayGameOf(GameMode::CREATOR_MODE);
    }

    // A window content in the scene, as the creator's telemetry button opens it.
    GameObject* Content() {
        if (!content) {
            GameObject* root = TelemetryWindowTemplate::Build(nullptr);
            content = root->FindChild(TelemetryWindowManager::ContentPath);
        }
        return content;
    }
    std::string Cell(const std::string& path) {
        GameObject* cell = Content()->FindChild(path);
        return cell ? cell->GetComponent<Text>()->GetText() : "(no " + path + ")";
    }
    std::string Caption(const std::string& path) {
        GameObject* cell = Content()->FindChild(path + "/Caption");
        return cell ? cell->GetComponent<Text>()->GetText() : "(no caption)";
    }
    std::string Jumps(int row, int cell) {
        return Cell("Section2/V" + std::to_string(row) + "/Value" + std::to_string(cell));
    }
    std::string HillFigure(int row) { return Cell("Section1/V" + std::to_string(row) + "/ValueManager"); }

    // The venue built in the creator, and the window filled as the creator's button opens it.
    void BuildInCreator(const SyntheticTelemetryHill& venue) {
        Telemetry::VenueBuilt(GameMode::CREATOR_MODE, &venue.hill, &venue.IRD, &venue.SD);
        Content()->GetComponent<TelemetryWindowManager>()->Fill(Telemetry::telemetry);
    }

    GameObject* content = nullptr;
};
