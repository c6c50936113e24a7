// A small creator scene for the profile points: a venue of one plain hill open, "Main Camera"
// looking at the profile from the side, and "HillCreator" with the points and a stand-in for the
// creator controller that records its refresh cycles and writes the hill from the points, as the
// real cycle begins. Drags are played by injected touches.
#pragma once

#include "creator/points/hill_creator_points.h"
#include "creator/points/point_manager.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_module.h"
#include "foundation/helpers/colors_library.h"
#include "hill/venue/hill_opened.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/store_fixture.h"

#include <vector>

class PointsRecordingController : public CreatorController {
public:
    struct Refresh {
        bool fromPoints;
        bool refreshSimulation;
    };
    void RefreshHillView(bool was_call_from_points, bool refreshSimulation, bool) override {
        refreshes.push_back({was_call_from_points, refreshSimulation});
        if (auto* points = GetComponent<HillCreatorPoints>()) points->SetBeziersAndPointsFromHCPoints();
    }
    void SwitchHillCreatorView(HCView, bool) override {}
    HCView GetCreatorViewType() const override { return HCView::HILL; }
    void RecalculatecameraPass() override {}
    void AmITouchingAButton(bool) override {}
    void StopScroll() override {}
    void StartScroll() override {}
    void RevertPropertiesValues() override {}
    void TriggerBlock(const PropertyKey&, float) override {}
    glm::vec4 GetColor(ColorPickerType, int) const override { return {0, 0, 0, 1}; }
    void SetColor(ColorPickerType, int, glm::vec4, bool) override {}

    std::vector<Refresh> refreshes;
};

// The plain test hill with its in-run base and both columns set.
inline HillData PointsTestHill() {
    HillData hill = ProfiledHill();
    hill.inrun.base_position = Vector2S(-30, -20);
    hill.column1.pos1 = Vector2S(-60, 30);
    hill.column1.pos2 = Vector2S(-50, 20);
    hill.column2.pos1 = Vector2S(-30, 10);
    hill.column2.pos2 = Vector2S(-20, 0);
    return hill;
}

class PointsSceneTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        engine->AddModule<InputModule>();
        UiModule::Get();
        HillComplexData venue = SmallVenue(1);
        venue.hills[0] = PointsTestHill();
        HillOpened::current_complex = venue;
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform.SetPosition({20, 60, -220});
        camera = cameraObject->AddComponent<Camera>();
        // Wide enough to show the whole profile on a portrait screen.
        camera->fieldOfView = 100;
        GameObject* creatorObject = GameObject::Create(HillCreatorPoints::ObjectName);
        controller = creatorObject->AddComponent<PointsRecordingController>();
        points = BuildCreatorPoints(*creatorObject);
        points->CreatePoints();
        points->SetPointsPositionsOnStart();
        engine->RunFrames(2);
    }

    HillData& Hill() { return *HillOpened::current_hill_mutable(); }
    glm::vec2 Local(PointType type) const { return glm::vec2(points->GetPointPosition(type)); }
    PointManager* Point(PointType type) const { return points->points.at(type).Get()->GetComponent<PointManager>(); }
    glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }

    // Presses on the point, draws the finger along `delta` in the plane over a few frames, lifts it.
    void Drag(PointType type, glm::vec2 delta, bool release = true) {
        const glm::vec3 start = points->GetPointTransform(type)->Position();
        const glm::vec2 from = ScreenOf(start);
        Input::InjectTouch(0, TouchPhase::BEGAN, from);
        engine->RunFrames(1);
        constexpr int Moves = 4;
        for (int i = 1; i <= Moves; ++i) {
            const float share = static_cast<float>(i) / Moves;
            Input::InjectTouch(0, TouchPhase::MOVED, ScreenOf(start + glm::vec3(delta * share, 0)));
            engine->RunFrames(1);
        }
        if (!release) return;
        Input::InjectTouch(0, TouchPhase::ENDED, ScreenOf(start + glm::vec3(delta, 0)));
        engine->RunFrames(1);
    }

    Camera* camera = nullptr;
    PointsRecordingController* controller = nullptr;
    HillCreatorPoints* points = nullptr;
};
