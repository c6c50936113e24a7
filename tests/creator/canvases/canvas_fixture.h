// The creator's canvases built on a headless scene: "HillCreator" with a controller that records
// what the canvas buttons ask of it, the cells' controller and live view of the cell tests, the
// canvas manager wired as the creator set-up wires it, and a dialog manager to answer.
#pragma once

#include "creator/canvases/canvas_links.h"
#include "creator/canvases/creator_canvases_layout.h"
#include "creator/canvases/hill_creator_canvas_manager.h"
#include "engine/ui/button.h"
#include "tests/creator/controls/cell_fixture.h"
#include "tests/ui/dialogs/dialog_fixture.h"

#include <string>
#include <vector>

class CanvasRecordingController : public CreatorController {
public:
    std::vector<HCView> views;
    std::vector<bool> hillSwitches;
    std::vector<std::string> hillNames, complexNames;
    std::vector<std::vector<PropertyKey>> randomized;
    int helps = 0, lives = 0, complexViews = 0, modelViews = 0;

    void RefreshHillView(bool, bool, bool) override {}
    void SwitchHillCreatorView(HCView type, bool) override { views.push_back(type); }
    HCView GetCreatorViewType() const override { return views.empty() ? HCView::HILL : views.back(); }
    void SwitchCurrentHill(bool IsUp) override { hillSwitches.push_back(IsUp); }
    std::string SetHillNamePass(std::string_view text) override { return hillNames.emplace_back(text); }
    std::string SetComplexNamePass(std::string_view text) override { return complexNames.emplace_back(text); }
    void OpenHelp() override { ++helps; }
    void SwitchLive() override { ++lives; }
    void SwitchComplexView(Transform*) override { ++complexViews; }
    void SwitchModelView(Transform*) override { ++modelViews; }
    void RandomizeProperties(std::vector<PropertyKey> keys) override { randomized.push_back(std::move(keys)); }
    void RecalculatecameraPass() override {}
    // The cells' side is answered by the cell tests' controller on the same object.
    void AmITouchingAButton(bool) override {}
    void StopScroll() override {}
    void StartScroll() override {}
    void RevertPropertiesValues() override {}
    void TriggerBlock(const PropertyKey&, float) override {}
    glm::vec4 GetColor(ColorPickerType, int) const override { return glm::vec4(0, 0, 0, 1); }
    void SetColor(ColorPickerType, int, glm::vec4, bool) override {}
};

class CreatorCanvasTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        cells = FakeCreator::Create();
        GameObject* creator = GameObject::Find(HillCreatorObjectName);
        controller = creator->AddComponent<CanvasRecordingController>();
        BuildCreatorCanvases(*creator);
        canvases = creator->GetComponent<HillCreatorCanvasManager>();
        // As the creator set-up does it on a first build.
        Frame();
        canvases->SwitchHillCreatorViewAll(true);
        canvases->CallItAwake();
        Frame(2);
    }

    static GameObject* Named(std::string_view name) { return GameObject::Find(name, true); }
    static Button* ButtonNamed(std::string_view name) {
        GameObject* object = Named(name);
        return object ? object->GetComponent<Button>() : nullptr;
    }
    // The button's click, as a tap on it runs it.
    static void Click(std::string_view name) {
        Button* button = ButtonNamed(name);
        ASSERT_NE(button, nullptr) << name;
        button->onClick.Invoke();
    }
    static bool Shown(std::string_view name) { return Named(name)->ActiveSelf(); }

    FakeCreator cells;
    CanvasRecordingController* controller = nullptr;
    HillCreatorCanvasManager* canvases = nullptr;
};
