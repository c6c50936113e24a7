// The canvases in the creator scene as the game loads it: a stored venue opens on the hill
// screen, and a player moves between the screens by tapping their buttons.
#include "creator/canvases/canvas_names.h"
#include "creator/canvases/hill_creator_canvas_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hill/venue/hill_opened.h"
#include "tests/creator/manager/creator_scene_fixture.h"

namespace {

// Taps go in as touches at a button's place on screen, so the buttons' position and hit testing
// are exercised along with what their clicks do.
class CreatorSceneCanvasesTest : public CreatorSceneTest {
protected:
    // Collects every active canvas, so comparing the result with a one-name list also proves that
    // the others are hidden.
    static std::vector<std::string> ShownCanvases() {
        std::vector<std::string> shown;
        for (const char* name : CreatorCanvasNames::Canvases)
            if (GameObject* canvas = GameObject::Find(name, true); canvas && canvas->ActiveSelf())
                shown.push_back(name);
        return shown;
    }
    void Tap(std::string_view button) {
        GameObject* object = GameObject::Find(button);
        ASSERT_NE(object, nullptr) << button;
        const auto corners = object->GetComponent<RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 are opposite, so their average is the centre: (0, 0) and (100, 40) give
        // (50, 20).
        const glm::vec2 at = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Input::InjectTouch(0, TouchPhase::BEGAN, at);
        // The press gets a frame of its own before the release, so the input code sees two
        // separate phases.
        engine->RunFrame();
        Input::InjectTouch(0, TouchPhase::ENDED, at);
        for (int i = 0; i < 3; ++i) engine->RunFrame();
    }
};

TEST_F(CreatorSceneCanvasesTest, APlayerTapsFromScreenToScreen) {
    OpenInCreator(StoreCreatorVenue(6), 0);
    ASSERT_NE(Controller(), nullptr);
    GameObject* creator = GameObject::Find(HillCreatorObjectName);
    ASSERT_NE(creator->GetComponent<HillCreatorCanvasManager>(), nullptr);
    EXPECT_EQ(ShownCanvases(), std::vector<std::string>{"Canvas"});
    // The registry wired the cells on the pages with the venue's values.
    EXPECT_FALSE(GameObject::Find("GateValue", true)->GetComponent<Text>()->GetText().empty());

    // Each row starts from the screen the row before it opened, so the order matters:
    // ScreenArrange is tapped on CanvasComplexParams, and ArrangeBack returns there, not to the
    // hill screen.
    struct Step {
        const char* tap;
        const char* shows;
        HCView view;
    } steps[] = {{"ScreenParams", "CanvasParams", HCView::HILL_PARAMETERS},
                 {"ParamsBack", "Canvas", HCView::HILL},
                 {"ScreenComplex", "CanvasComplexParams", HCView::COPLEX_PARAMETERS},
                 {"ScreenArrange", "CanvasArrange", HCView::TERRAIN_ARRANGE},
                 {"ArrangeBack", "CanvasComplexParams", HCView::COPLEX_PARAMETERS},
                 {"ComplexBack", "Canvas", HCView::HILL}};
    for (const Step& step : steps) {
        Tap(step.tap);
        EXPECT_EQ(ShownCanvases(), std::vector<std::string>{step.shows}) << "after " << step.tap;
        // The controller's view has to move together with the visible canvas.
        EXPECT_EQ(Controller()->GetCreatorViewType(), step.view) << "after " << step.tap;
    }
}

TEST_F(CreatorSceneCanvasesTest, TheNameFieldsShowTheStoredNamesAndWriteBackCleanedOnes) {
    OpenInCreator(StoreCreatorVenue(6), 0);
    ASSERT_NE(Controller(), nullptr);
    const auto Field = [](const char* name) { return GameObject::Find(name)->GetComponent<InputField>(); };
    Tap("ScreenParams");
    // Guards the comparison below, which two empty strings would also pass.
    EXPECT_FALSE(HillOpened::current_hill()->construction.hill_name.empty());
    EXPECT_EQ(Field(CreatorCanvasNames::HillNameField)->GetText(), HillOpened::current_hill()->construction.hill_name);
    // Setting the text is enough to write the name back; the exclamation mark is dropped, the
    // hyphen and capitals stay.
    Field(CreatorCanvasNames::HillNameField)->SetText("Gross-Titlis!");
    EXPECT_EQ(HillOpened::current_hill()->construction.hill_name, "Gross-Titlis");

    Tap("ParamsBack");
    Tap("ScreenComplex");
    // As with the hill, an empty name would make the comparison meaningless.
    EXPECT_FALSE(HillOpened::current_complex->complex_name.empty());
    EXPECT_EQ(Field(CreatorCanvasNames::ComplexNameField)->GetText(), HillOpened::current_complex->complex_name);
}

}  // namespace
