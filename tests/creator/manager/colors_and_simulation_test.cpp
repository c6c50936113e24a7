// The creator's colours and its simulate button on a venue built in the creator scene: a colour
// cell writes its field and turns the live camera to the part it paints; with no venue built the
// colours read black and nothing is written. The button is red until the hill holds simulation
// results for its current hash; a saved result reaches the store at once and turns it green.
#include "tests/creator/manager/creator_scene_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "hill/venue/hill_opened.h"
#include "jumper/simulation/simulation_controller.h"
#include "presentation/cameras/universal_camera_control.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

using View = HillCreatorLiveViewCamera::CameraView;

// The tests work on hill 0 of a stored venue made from built-in venue 6, and look at the open
// venue's own data rather than at a copy.
class CreatorOnHillTest : public CreatorSceneTest {
protected:
    void SetUp() override {
        CreatorSceneTest::SetUp();
        // The base SetUp has to come first, since it registers the scenes this loads.
        // OpenInCreator returns only after the creator scene has run some frames.
        OpenInCreator(StoreCreatorVenue(6), 0);
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use
        // Controller() without checking it again.
        ASSERT_NE(Controller(), nullptr);
    }
    static HillData& Hill() { return *HillOpened::current_hill_mutable(); }
    static glm::vec3 CameraTarget() {
        // This is the position the camera has been told to take, so a turn can be checked right
        // after the call, with no frames run.
        return GameObject::Find("Main Camera")->GetComponent<UniversalCameraControl>()->position_to_set;
    }
    static glm::vec3 ViewPosition(View view) {
        // The expected position is worked out from the open hill, so the checks hold no fixed
        // coordinates that would change with the venue's shape.
        return HillCreatorLiveViewCamera::GetViewProperties(view, HillCreatorLiveViewManager::OpenHill()).position;
    }
    static HillCreatorLiveViewManager* Live() {
        return GameObject::Find(HillCreatorObjectName)->GetComponent<HillCreatorLiveViewManager>();
    }
};

TEST_F(CreatorOnHillTest, AColourCellWritesItsFieldAndTurnsTheLiveCamera) {
    const glm::vec4 red(1, 0, 0, 1);
    // If the two views shared a position, the second camera check below would pass even with a
    // camera that never moved.
    ASSERT_NE(ViewPosition(View::SLOPE_MID), ViewPosition(View::SLOPE_HS));
    Controller()->SetColor(ColorPickerType::INDI1, 0, red, true);
    EXPECT_EQ(Hill().slope.indicatorsColors.at(1).Color(), red);
    EXPECT_EQ(Controller()->GetColor(ColorPickerType::INDI1, 0), red);
    EXPECT_EQ(CameraTarget(), ViewPosition(View::SLOPE_MID));
    // The change waits as a delayed call on the live view instead of rebuilding the hill at once.
    EXPECT_TRUE(Live()->IsInvoking(HillCreatorLiveViewManager::ChangeMadeName));
    // With the last argument false the camera still turns, here from SLOPE_MID to SLOPE_HS.
    Controller()->SetColor(ColorPickerType::INDI2, 0, red, false);
    EXPECT_EQ(CameraTarget(), ViewPosition(View::SLOPE_HS));
}

TEST_F(CreatorOnHillTest, EveryCellKindReadsWhatItWrites) {
    // The red part t / 32 differs for each type, and these fractions are exact in a float, so the
    // colours can be compared with ==. A cell that reads another cell's field shows up as the
    // wrong red.
    for (int t = 0; t < 32; ++t) {
        const auto type = static_cast<ColorPickerType>(t);
        const glm::vec4 colour(t / 32.0f, 0.5f, 0.25f, 1);
        Controller()->SetColor(type, 0, colour, false);
        // SLOPE_STAIRS is the exception: it reads back the in-run's colour, whatever was just set
        // for it.
        if (type == ColorPickerType::SLOPE_STAIRS)
            EXPECT_EQ(Controller()->GetColor(type, 0), Hill().inrun.color.Color());
        else
            EXPECT_EQ(Controller()->GetColor(type, 0), colour) << t;
    }
    // 13 / 32 is the red written at t = 13, so that type paints background colour 4, and no later
    // type in the loop overwrites it.
    EXPECT_EQ(HillOpened::current_complex->background.colors.at(4).Color(), glm::vec4(13 / 32.0f, 0.5f, 0.25f, 1));
}

TEST_F(CreatorOnHillTest, WithNoVenueBuiltColoursReadBlackAndWriteNothing) {
    // A copy taken before the clearing, to compare with after the write that must do nothing.
    const glm::vec4 before = Hill().inrun.color.Color();
    HillOpened::ClearNullHill();
    EXPECT_EQ(Controller()->GetColor(ColorPickerType::IN_RUN, 0), glm::vec4(0, 0, 0, 1));
    Controller()->SetColor(ColorPickerType::IN_RUN, 0, {1, 1, 1, 1}, true);
    EXPECT_EQ(Hill().inrun.color.Color(), before);
}

class SimulateButtonTest : public CreatorOnHillTest {
protected:
    void SetUp() override {
        CreatorOnHillTest::SetUp();
        // The hill screen's own button.
        button = GameObject::Find(HillCreatorManager::SimulateButtonName);
        // Desc() and Colour() follow these pointers unchecked, so a missing button or label has to
        // stop the test here.
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->GetComponent<Button>(), nullptr);
        ASSERT_NE(button->transform.Find("Desc"), nullptr);
    }
    std::string Desc() const { return button->transform.Find("Desc")->Owner().GetComponent<Text>()->GetText(); }
    glm::vec4 Colour() const { return button->GetComponent<UiImage>()->Color(); }
    GameObject* button = nullptr;
};

TEST_F(SimulateButtonTest, StaleResultsAskForASimulationAndASavedOneIsStored) {
    // No calculated hash is expected to equal this text, so CheckHashes, which repaints the
    // button, must pick the red state.
    Hill().simulation_data.hash = "stale";
    Controller()->CheckHashes();
    EXPECT_EQ(Desc(), "SIMULATE\n& SAVE");
    EXPECT_EQ(Colour(), ColorsLibrary::FromPacked(ColorsLibrary::red));
    button->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(Controller()->GetCreatorViewType(), HCView::SIMULATION);

    SimulationData result;
    // The hash has to be that of the hill as it stands now; an edit between this line and the save
    // would leave the result stale.
    result.hash = Hill().CalculateHash();
    Controller()->SaveSimulationResult(result);
    // The venue is read back through the loader, so the check covers what was stored and not just
    // the open venue in memory.
    const HillComplexData stored =
        HillLoaderXml::LoadComplex(HillCreatorManager::CurrentCID, DataModel::HillType::CREATOR, true);
    ASSERT_FALSE(stored.hills.empty());
    EXPECT_TRUE(stored.hills[0].HasValidSimulationData());

    Controller()->CheckHashes();
    EXPECT_EQ(Desc(), "SAVED");
    EXPECT_EQ(Colour(), ColorsLibrary::FromPacked(ColorsLibrary::green));
    // On a green button the press opens a dialog instead of starting a simulation. The view is
    // still SIMULATION below only because the first press switched to it and nothing has switched
    // back.
    button->GetComponent<Button>()->onClick.Invoke();
    for (int i = 0; i < 3; ++i) engine->RunFrame();
    EXPECT_FALSE(GameObject::FindGameObjectsWithTag(DialogManager::DialogTag).empty());
    EXPECT_EQ(Controller()->GetCreatorViewType(), HCView::SIMULATION);
}

// The whole road from a press of the red button: the simulation screen, the jumper's controller
// flying its runs until two agree, the result in the store and the hill view saying "SAVED".
TEST_F(SimulateButtonTest, APressSimulatesTheHillAndReturnsToTheHillViewSaved) {
    Hill().simulation_data.hash = "stale";
    Controller()->CheckHashes();
    button->GetComponent<Button>()->onClick.Invoke();
    ASSERT_EQ(HillCreatorManager::cur_view, HCView::SIMULATION);
    // The limit of 60 * 600 = 36000 makes a simulation that never settles fail the test instead of
    // hanging it.
    EXPECT_TRUE(engine->RunUntil([] { return HillCreatorManager::cur_view == HCView::HILL; }, 60 * 600));
    EXPECT_EQ(Desc(), "SAVED");
    const HillComplexData stored =
        HillLoaderXml::LoadComplex(HillCreatorManager::CurrentCID, DataModel::HillType::CREATOR, true);
    ASSERT_FALSE(stored.hills.empty());
    EXPECT_TRUE(stored.hills[0].HasValidSimulationData());
}

TEST_F(CreatorOnHillTest, ATerrainBoxFollowsTheVenuesTerrain) {
    // The flag is set on the open venue directly, and SwitchHCMode then brings the box in line
    // with it: six tagged faces with terrain on, no box with terrain off.
    HillOpened::current_complex->terrain.enabled = 1;
    HillOpened::current_complex->terrain.world_box_base_level = -100;
    Controller()->SwitchHCMode();
    GameObject* box = GameObject::Find(HillCreatorManager::TerrainCubeName);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform.Children().size(), 6u);
    for (Transform* face : box->transform.Children())
        EXPECT_EQ(face->Owner().Tag(), HillCreatorManager::AdvancedItemsTag);
    HillOpened::current_complex->terrain.enabled = 0;
    Controller()->SwitchHCMode();
    // A frame runs before the lookup so that the removal of the old box has taken effect.
    engine->RunFrame();
    EXPECT_EQ(GameObject::Find(HillCreatorManager::TerrainCubeName), nullptr);
}

// The bottom is the base level, and the top is 512 above the base or above 0, whichever is higher:
// base 50 gives 562, while base -100 still gives 512.
TEST(TerrainBox, TopAndBottomFollowTheBaseLevel) {
    struct Case {
        float base, top, bottom;
    } cases[] = {{-100, 512, -100}, {50, 562, 50}, {0, 512, 0}};
    for (const Case& c : cases) {
        const auto faces = HillCreatorManager::TerrainBox(1000, c.base, 10);
        EXPECT_EQ(std::string(faces[0].name), "TCP_T");
        EXPECT_FLOAT_EQ(faces[0].position.y, c.top) << c.base;
        EXPECT_FLOAT_EQ(faces[2].position.y, c.bottom) << c.base;
        // Face 1 takes its height from the third argument, 10, and not from the base level.
        EXPECT_FLOAT_EQ(faces[1].position.y, 10);
        // The side walls span bottom to top.
        EXPECT_FLOAT_EQ(faces[3].scale.y, c.top - c.bottom);
        EXPECT_FLOAT_EQ(faces[3].position.y, (c.top + c.bottom) / 2);
    }
}

}  // namespace
