// A new creator venue made by a player's finger alone, from the home menu to a jump on it and
// back after a restart: the creator's card, "+ NEW VENUE", a tapped template and the answer to
// the copy question; the K point, the in-run length and the in-run's colour changed through the
// hill's property cells; simulate-and-save until "SAVED"; the back key to the venue list, where
// the venue is; a training jump on it from the home menu that lands and scores; and after a
// restart the venue, as changed, still listed and stored with valid results. The key screens are
// drawn by the real renderer under "creator-e2e/" in the working directory.
#include "app/game_app.h"
#include "app/scripted/jump_driver.h"
#include "competition/match/match_model.h"
#include "creator/manager/hill_creator_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/build/hill_properties.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "tests/support/creator_steps.h"
#include "tests/support/game_run_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/grid/creator_all_view_screen.h"
#include "ui/grid/hill_picker_data.h"
#include "ui/grid/levels_screen.h"
#include "ui/grid/populate_grid.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Step = TouchStep;

int ActiveScene() { return SceneManager::GetActiveScene().BuildIndex(); }

bool Shown(GameObject* object) { return object && object->ActiveInHierarchy(); }

// The first descendant of `root` of that name, shown or not; without a root, the scene's shown
// object of that name (the creator also keeps its screens for the other orientation, hidden).
GameObject* Named(const std::string& name, GameObject* root = nullptr) {
    if (!root) return GameObject::Find(name);
    for (Transform* child : root->transform.Children()) {
        if (child->Owner().Name() == name) return &child->Owner();
        if (GameObject* found = Named(name, &child->Owner())) return found;
    }
    return nullptr;
}

Step TapNamed(std::string name) {
    return TapAt([name] { return CentreOf(Named(name)); });
}

Step Pause(int frames) {
    return [frames](int frame) { return frame >= frames; };
}

// The phone's back key.
Step BackKey() {
    return [](int frame) {
        if (frame == 0) Input::InjectKey(KeyCode::ESCAPE, true);
        if (frame == 1) Input::InjectKey(KeyCode::ESCAPE, false);
        return frame >= 20;
    };
}

bool Inside(glm::vec2 point, const GameObject* area) {
    const auto corners = area->GetComponent<RectTransform>()->GetWorldCorners();
    return point.x > corners[0].x && point.x < corners[2].x && point.y > corners[0].y && point.y < corners[2].y;
}

// Drags the list under the object found by `target` a little at a time, as a finger would, until
// the object lies wholly or well inside the list's viewport. The finger rests before it lifts, so
// the list does not fly on.
Step ScrollIntoView(std::function<GameObject*()> target) {
    auto drag = std::make_shared<std::optional<std::pair<glm::vec2, glm::vec2>>>();
    auto start = std::make_shared<int>(0);
    return [target, drag, start](int frame) {
        constexpr int Moves = 20, Rest = 40, Settle = 40;
        GameObject* object = target();
        auto* scroll = object ? object->GetComponentInParent<ScrollRect>() : nullptr;
        GameObject* viewport = scroll ? scroll->GetGameObject().FindChild("Viewport") : nullptr;
        if (!viewport || frame > 1200) {
            ADD_FAILURE() << "the list did not bring its item into view";
            return true;
        }
        if (!*drag) {
            const glm::vec2 at = CentreOf(object);
            const glm::vec2 middle = CentreOf(viewport);
            const auto corners = viewport->GetComponent<RectTransform>()->GetWorldCorners();
            const float reach = 0.35f * (corners[2].y - corners[0].y);
            const auto item = object->GetComponent<RectTransform>()->GetWorldCorners();
            const bool whole = item[0].y >= corners[0].y && item[2].y <= corners[2].y;
            if (whole || std::abs(at.y - middle.y) < reach) return true;
            const float by = std::clamp(middle.y - at.y, -1.5f * reach, 1.5f * reach);
            *drag = std::pair{middle - glm::vec2(0, by / 2), middle + glm::vec2(0, by / 2)};
            *start = frame;
        }
        const int f = frame - *start;
        const auto [from, to] = **drag;
        if (f == 0) Input::InjectTouch(0, TouchPhase::BEGAN, from);
        if (f > 0 && f <= Moves) Input::InjectTouch(0, TouchPhase::MOVED, glm::mix(from, to, float(f) / Moves));
        if (f > Moves && f <= Moves + Rest) Input::InjectTouch(0, TouchPhase::MOVED, to);
        if (f == Moves + Rest + 1) Input::InjectTouch(0, TouchPhase::ENDED, to);
        if (f >= Moves + Rest + Settle) drag->reset();
        return false;
    };
}

// The shown grid item of a hill, in the grid under `gridRoot`.
GameObject* GridItemOf(GameObject* gridRoot, const HillPick& pick) {
    if (!gridRoot) return nullptr;
    for (auto* data : gridRoot->GetComponentsInChildren<HillPickerData>(false))
        if (data->data.pick == pick && data->GetGameObject().transform.LocalScale().x > 0)
            return &data->GetGameObject();
    return nullptr;
}

GameObject* CreatorListItem(const HillPick& pick) {
    return GridItemOf(
        GameObject::Find(std::string(CreatorAllViewScreen::CanvasName) + "/" + CreatorAllViewScreen::PlayerGridPath),
        pick);
}

// The three values the test changes, as the hill has them.
struct EditedValues {
    int k = 0;
    float length = 0;
    ColorS colour;
};

EditedValues ValuesOf(const HillData& hill) {
    return {hill.construction.k_point, hill.inrun.startLength, hill.inrun.color};
}

// What the test saw of the hill before and after its changes.
struct Edited {
    EditedValues before, after;
};

bool SameColour(const ColorS& a, const ColorS& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class CreatorTemplateVenueTest : public InstalledGameTest {
protected:
    void SetUp() override {
        InstalledGameTest::SetUp();
        options.frames = 60 * 60 * 5;
        out = PicturesIn("creator-e2e", "template_last_frame.png");
    }

    void Play(std::deque<Step> steps) {
        EXPECT_EQ(PlayFromHome(options, std::move(steps)), 0u) << "steps were not reached";
    }

    std::filesystem::path out;
};

// A finger held on a point for `frames`, then lifted, and time for the screen to answer.
Step HoldAt(std::function<glm::vec2()> where, int frames) {
    auto at = std::make_shared<glm::vec2>();
    return [where, at, frames](int frame) {
        if (frame == 0) Input::InjectTouch(0, TouchPhase::BEGAN, *at = where());
        if (frame > 0 && frame < frames) Input::InjectTouch(0, TouchPhase::STATIONARY, *at);
        if (frame == frames) Input::InjectTouch(0, TouchPhase::ENDED, *at);
        return frame >= frames + 30;
    };
}

GameObject* PlusOf(const std::string& cell) { return Named("Value+", Named(cell)); }

// The cell's "+" tapped `taps` times, once the cell is scrolled into view.
void TapPlus(std::deque<Step>& steps, const std::string& cell, int taps) {
    steps.push_back(ScrollIntoView([cell] { return Named(cell); }));
    for (int i = 0; i < taps; ++i) steps.push_back(TapAt([cell] { return CentreOf(PlusOf(cell)); }));
}

Step OpenTab(int index) {
    return TapAt([index] {
        GameObject* params = GameObject::Find("CanvasParams");
        return CentreOf(Named("Tab" + std::to_string(index), Named("SectionPicker", params)));
    });
}

TEST_F(CreatorTemplateVenueTest, ANewVenueFromATemplateIsEditedSavedJumpedAndKeptAfterARestart) {
    int venuesBefore = -1, venuesAfter = -1;
    std::deque<Step> steps = OpenCreatorListFromHome();
    steps.push_back([&](int) {
        venuesBefore = HillLoaderXml::GetComplexesNumber(DataModel::HillType::CREATOR);
        return true;
    });
    steps.push_back(TapAt([] {
        return CentreOf(UiNode(GameObject::Find(CreatorAllViewScreen::CanvasName))
                            .Find(CreatorAllViewScreen::NewVenuePath)
                            .Object());
    }));
    GameObject* templateGrid = nullptr;
    steps.push_back(WaitFor([&] {
        if (ActiveScene() != ScenesNumeration::CreatorScene || HillCreatorManager::cur_view != HCView::TEMPLATE)
            return false;
        for (PopulateGrid* grid : GameObject::FindObjectsOfType<PopulateGrid>())
            if (grid->GetGameObject().ActiveInHierarchy() &&
                !grid->GetGameObject().GetComponentsInChildren<HillPickerData>().empty())
                templateGrid = &grid->GetGameObject();
        return templateGrid != nullptr;
    }));
    steps.push_back(Pause(30));
    steps.push_back(ScreenPicture(out / "template_grid.png"));
    // The shown template of the smallest hill: its simulation is the shortest.
    std::string templateName;
    steps.push_back(TapAt([&] {
        HillPickerData* smallest = nullptr;
        auto* scroll = templateGrid->GetComponentInParent<ScrollRect>();
        GameObject* viewport = scroll ? scroll->GetGameObject().FindChild("Viewport") : nullptr;
        for (auto* data : templateGrid->GetComponentsInChildren<HillPickerData>())
            if (data->data.pick && (!viewport || Inside(CentreOf(&data->GetGameObject()), viewport)) &&
                (!smallest || data->data.hs < smallest->data.hs))
                smallest = data;
        if (!smallest) return glm::vec2(0);
        templateName = smallest->data.name.value_or("");
        return CentreOf(&smallest->GetGameObject());
    }));
    steps.push_back(WaitFor([] {
        DialogManager* dialogs = DialogManager::Find();
        return dialogs && dialogs->PendingPanel() && Shown(Named("ButtonSelect2", dialogs->pendingDialog.Get()));
    }));
    steps.push_back(Pause(30));
    steps.push_back(ScreenPicture(out / "copy_question.png"));
    std::string singleLabel;
    steps.push_back([&](int) {
        GameObject* answer = Named("ButtonSelect2", DialogManager::Find()->pendingDialog.Get());
        singleLabel = answer->FindChild("Text")->GetComponent<Text>()->GetText();
        return true;
    });
    // The second answer: a single hill.
    steps.push_back(TapAt([] { return CentreOf(Named("ButtonSelect2", DialogManager::Find()->pendingDialog.Get())); }));
    std::optional<HillPick> venue;
    steps.push_back(WaitFor([&] {
        if (HillCreatorManager::cur_view != HCView::HILL || HillCreatorManager::CurrentCID < 0) return false;
        venue = HillPick(DataModel::HillType::CREATOR, HillCreatorManager::CurrentCID, HillCreatorManager::CurrentHID);
        return true;
    }));
    steps.push_back(Pause(60));
    steps.push_back(ScreenPicture(out / "new_venue_hill_screen.png"));

    Edited edited;
    steps.push_back([&](int) {
        edited.before = ValuesOf(*HillOpened::current_hill());
        return true;
    });
    steps.push_back(TapNamed("ScreenParams"));
    steps.push_back(WaitFor([] { return HillCreatorManager::cur_view == HCView::HILL_PARAMETERS; }));
    steps.push_back(OpenTab(6));
    TapPlus(steps, "K_PointValue", 3);
    steps.push_back(ScreenPicture(out / "landing_page.png"));
    steps.push_back(OpenTab(1));
    // The in-run's start grows by a hundredth a step: a held "+" repeats, faster the longer.
    steps.push_back(ScrollIntoView([] { return Named("START_LENGTH"); }));
    steps.push_back(HoldAt([] { return CentreOf(PlusOf("START_LENGTH")); }, 180));
    steps.push_back(ScrollIntoView([] { return Named("ColorPickerNajazd"); }));
    steps.push_back(TapNamed("ColorPickerNajazd"));
    steps.push_back(WaitFor([] { return Shown(Named("SaturationValue")); }));
    // A strong colour: full saturation and value, a third of the way round the hue.
    steps.push_back(TapAt([] {
        const auto corners = Named("SaturationValue")->GetComponent<RectTransform>()->GetWorldCorners();
        return glm::mix(glm::vec2(corners[0]), glm::vec2(corners[2]), glm::vec2(0.95f, 0.95f));
    }));
    steps.push_back(TapAt([] {
        const auto corners = Named("Hue")->GetComponent<RectTransform>()->GetWorldCorners();
        return glm::mix(glm::vec2(corners[0]), glm::vec2(corners[2]), glm::vec2(0.5f, 0.33f));
    }));
    steps.push_back(ScreenPicture(out / "colour_picker.png"));
    steps.push_back(TapNamed("CloseButton"));
    steps.push_back(Pause(60));
    steps.push_back(ScreenPicture(out / "in_run_page.png"));
    steps.push_back([&](int) {
        edited.after = ValuesOf(*HillOpened::current_hill());
        return true;
    });
    steps.push_back(TapNamed("ParamsBack"));
    steps.push_back(WaitFor([] { return HillCreatorManager::cur_view == HCView::HILL; }));
    steps.push_back(Pause(60));
    steps.push_back(TapAt(
        [] { return CentreOf(GameObject::Find(std::string("Canvas/") + HillCreatorManager::SimulateButtonName)); }));
    steps.push_back(WaitFor([] { return HillCreatorManager::cur_view == HCView::SIMULATION; }));
    steps.push_back(
        WaitFor([] { return HillCreatorManager::cur_view == HCView::HILL && SimulateButtonLine() == "SAVED"; }));
    steps.push_back(ScreenPicture(out / "saved_hill_screen.png"));
    steps.push_back(BackKey());
    bool listed = false;
    steps.push_back(WaitFor([] {
        return ActiveScene() == ScenesNumeration::CreatorAllView && GameObject::Find(CreatorAllViewScreen::CanvasName);
    }));
    steps.push_back(Pause(30));
    steps.push_back(ShowOwnHills());
    steps.push_back([&](int) {
        listed = venue && CreatorListItem(*venue);
        return true;
    });
    steps.push_back(ScreenPicture(out / "venue_list.png"));
    // Home, and the training list.
    steps.push_back(
        TapAt([] { return CentreOf(Named("BackButton", GameObject::Find(CreatorAllViewScreen::CanvasName))); }));
    steps.push_back(WaitFor([] { return ActiveScene() == ScenesNumeration::HomeScene && HomeMenuNode().Valid(); }));
    steps.push_back(Pause(60));
    // The pager stayed on the creator's card, the fifth: four pages back to training's.
    for (int page = 0; page < 4; ++page) steps.push_back(SwipeHomePagerBack(HomeMenu::PlayPagerPath));
    steps.push_back(TapHomePath(HomePlayCard(0)));
    steps.push_back(WaitFor([] { return GameObject::Find(LevelsScreen::CanvasName) != nullptr; }));
    steps.push_back(Pause(30));
    const auto trainingItem = [&venue]() -> GameObject* {
        return venue
                   ? GridItemOf(GameObject::Find(std::string(LevelsScreen::CanvasName) + "/" + LevelsScreen::GridPath),
                                *venue)
                   : nullptr;
    };
    steps.push_back(ScrollIntoView(trainingItem));
    steps.push_back(ScreenPicture(out / "training_list.png"));
    steps.push_back(TapAt([&] { return CentreOf(trainingItem()); }));
    std::optional<JumpDriver> driver;
    std::optional<HillPick> played;
    float length = -1, score = 0;
    bool leftGate = false;
    steps.push_back([&](int) {
        GameObject* sjrb = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        if (ActiveScene() != ScenesNumeration::PlayScene || !sjrb || !HillComplexManager::PlayedHill()) return false;
        if (!driver) {
            const HillData* hill = GameModeManager::GameModel->GetCurrentHill();
            played = HillPick(hill->hill_type, hill->CID, hill->HID);
            driver.emplace(CompetitionJump(HillComplexManager::PlayedHill()->jumpHill.bounceEnd.x));
        }
        driver->Step(*sjrb);
        const State state = sjrb->GetComponent<StateManager>()->GetCurrentState();
        leftGate = leftGate || state != State::STATE_GATE;
        if (!leftGate || state != State::STATE_ENDED) return false;
        MatchModel* match = GameModeManager::GameModel->match.get();
        CompetitorMember* player = match ? match->CompetitorsManager.GetPlayer() : nullptr;
        if (player && player->GetResultsCount() > 0) {
            length = player->GetResult(0).Length1;
            score = player->GetResult(0).Score1;
        }
        return true;
    });
    steps.push_back(Pause(60));
    steps.push_back(ScreenPicture(out / "training_jump.png"));
    Play(steps);

    EXPECT_EQ(singleLabel, PopulateGrid::CopySingle);
    ASSERT_TRUE(venue);
    EXPECT_EQ(edited.after.k, edited.before.k + 3);
    EXPECT_GT(edited.after.length, edited.before.length + 1);
    EXPECT_FALSE(SameColour(edited.after.colour, edited.before.colour));
    EXPECT_TRUE(listed);
    EXPECT_EQ(played, venue);
    EXPECT_GT(length, 10.0f);
    EXPECT_GT(score, 0.0f);

    // A restart: the venue is still in the creator's list, and stored as it was changed.
    ResetProcessState();
    bool listedAfterRestart = false;
    std::optional<HillComplexData> stored;
    bool storedValid = false;
    std::deque<Step> again = OpenCreatorListFromHome();
    again.push_back(ShowOwnHills());
    again.push_back([&](int) {
        listedAfterRestart = CreatorListItem(*venue) != nullptr;
        stored = HillLoaderXml::LoadComplex(venue->CID, DataModel::HillType::CREATOR, true);
        venuesAfter = HillLoaderXml::GetComplexesNumber(DataModel::HillType::CREATOR);
        storedValid = !stored->hills.empty() && stored->hills[0].HasValidSimulationData();
        return true;
    });
    again.push_back(ScreenPicture(out / "venue_list_after_restart.png"));
    Play(again);

    EXPECT_TRUE(listedAfterRestart);
    ASSERT_TRUE(stored && !stored->hills.empty());
    EXPECT_EQ(venuesAfter, venuesBefore + 1);
    const HillData& hill = stored->hills[0];
    EXPECT_EQ(hill.construction.hill_name, templateName);
    EXPECT_EQ(hill.construction.k_point, edited.after.k);
    EXPECT_FLOAT_EQ(hill.inrun.startLength, edited.after.length);
    EXPECT_TRUE(SameColour(hill.inrun.color, edited.after.colour));
    EXPECT_TRUE(storedValid);
}

}  // namespace
