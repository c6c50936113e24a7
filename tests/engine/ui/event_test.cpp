/*
 * Feeds touches, mouse and keys into Input, lets frames run, and checks which object the event
 * system hit and what it was sent. The base fixture supplies the frame, tap and drag helpers; a
 * recorder component logs handler calls in order, and click counters stand in where only the
 * number matters. Injected input takes effect when a frame runs, so the injections are followed by
 * a frame before anything is expected. Positions are screen pixels: {540, 960} is the centre,
 * where a node without a position of its own lies.
 */
#include "ui_test_support.h"

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

#include <string>
#include <vector>

namespace {

// Records every pointer event it receives, by name.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
public:
    // Not owned, and it must be set before the first event arrives. Recorders may share one log,
    // which is how the order of events across objects is checked.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(GetGameObject().Name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

class EventTest : public UiTest {
protected:
    // The listener keeps a reference to the counter, so the caller's variable must outlive any
    // click on the button.
    UiNode ClickCounter(UiNode parent, std::string name, int& clicks) {
        UiNode node = parent.Button(std::move(name), "");
        node.Get<Button>()->onClick.AddListener([&clicks] { ++clicks; });
        return node;
    }
    // Updates the canvases first, so a change made just before the call counts without running a
    // frame. Gives the name of the frontmost hit, or an empty string when nothing is hit.
    std::string TopHit(glm::vec2 at) {
        Canvas::ForceUpdateCanvases();
        auto hits = EventSystem::Current().RaycastAll(at);
        return hits.empty() ? "" : hits.front().gameObject->Name();
    }
};

TEST_F(EventTest, TopmostHitByCanvasOrderThenHierarchy) {
    UiNode low = UiNode::Canvas("Low", 10);
    UiNode high = UiNode::Canvas("High", 32763);
    UiNode middle = UiNode::Canvas("Middle", 29991);
    low.Image("LowImage").Size(400, 400);
    // Centred at 540 + 300 = 840 and so covering x from 740 to 940, this image misses the first
    // test point, while LowImage, covering 340 to 740, misses the second.
    middle.Image("MiddleImage").Size(200, 200).Position(300, 0);
    UiNode first = high.Image("First").Size(100, 100);
    high.Image("Second").Size(100, 100);
    Canvas::ForceUpdateCanvases();

    const auto hits = EventSystem::Current().RaycastAll({540, 960});
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.gameObject->Name());
    // The highest canvas comes first although it was created second; inside it the later sibling
    // precedes the earlier one.
    EXPECT_EQ(names, (std::vector<std::string>{"Second", "First", "LowImage"}));
    // A later sibling is on top; moving it first puts the other on top.
    first.Object()->transform.SetAsLastSibling();
    EXPECT_EQ(TopHit({540, 960}), "First");
    EXPECT_EQ(TopHit({540 + 300, 960}), "MiddleImage");
    EXPECT_EQ(TopHit({10, 10}), "");
    EXPECT_TRUE(EventSystem::Current().RaycastAll({540, 960}).front().canvas == high.Get<Canvas>());
}

TEST_F(EventTest, HiddenEdgeOnAndNonTargetGraphicsAreNotHit) {
    UiNode canvas = UiNode::Canvas("Canvas");
    canvas.Image("Below").Size(600, 600);
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table can capture nothing and reach the
        // parent through the node they are given.
        void (*hide)(UiNode&);
    } cases[] = {
        {"scale 0", [](UiNode& n) { n.Scale(0); }},
        {"x-scale 0",
         [](UiNode& n) {
             n.Object()->transform.SetLocalScale({0, 1, 1});
         }},
        {"parent at scale 0", [](UiNode& n) { n.Object()->Parent()->transform.SetLocalScale(glm::vec3(0)); }},
        {"edge-on about y",
         [](UiNode& n) {
             // A quarter turn about y leaves the rectangle no width as seen on the screen.
             n.Object()->transform.SetLocalEulerAngles({0, -90, 0});
         }},
        {"raycast target off", [](UiNode& n) { n.Get<Graphic>()->raycastTarget = false; }},
        {"inactive", [](UiNode& n) { n.Active(false); }},
    };
    for (const Case& c : cases) {
        UiNode holder = canvas.Node("Holder").Size(300, 300);
        UiNode top = holder.Image("Top").Size(300, 300);
        // Shows that the node can be hit before it is hidden; without this, a node that was never
        // hit would pass the next check.
        EXPECT_EQ(TopHit({540, 960}), "Top") << c.name;
        c.hide(top);
        EXPECT_EQ(TopHit({540, 960}), "Below") << c.name;
        // Clears this case's nodes away, so the next one starts with just Below under its own
        // pair.
        holder.Object()->SetActive(false);
    }
    // Turned only part of the way it still takes taps.
    UiNode tilted = canvas.Image("Tilted").Size(300, 300);
    // At 60 degrees the width seen is 300 * cos 60 = 150, which still covers the centre.
    tilted.Object()->transform.SetLocalEulerAngles({0, -60, 0});
    EXPECT_EQ(TopHit({540, 960}), "Tilted");
}

TEST_F(EventTest, WorldCanvasIsHitAlongTheMainCameraRay) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // Ten units in front of the sign, so the ray through the screen's centre meets the 4 by 4
    // board while the one near the corner passes beside it.
    cameraObject->transform.SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>();
    UiNode sign = UiNode::Canvas("WorldSign");
    sign.Get<Canvas>()->renderMode = RenderMode::WORLD_SPACE;
    sign.Size(4, 4);
    sign.Image("Board").Stretch();
    EXPECT_EQ(TopHit({540, 960}), "Board");
    EXPECT_EQ(TopHit({20, 20}), "");
    // Turned a quarter about y, the board lies along the central ray and presents no face to it.
    sign.Object()->transform.SetEulerAngles({0, 90, 0});
    EXPECT_EQ(TopHit({540, 960}), "");
}

TEST_F(EventTest, ClickNeedsDownAndUpOnTheSameTarget) {
    UiNode canvas = UiNode::Canvas("Canvas");
    std::vector<std::string> log;
    // Offsets of -300 and 300 from the centre at 540 put A at x = 240 and B at x = 840, the points
    // touched below.
    UiNode a = canvas.Image("A").Size(200, 200).Position(-300, 0);
    UiNode b = canvas.Image("B").Size(200, 200).Position(300, 0);
    a.Object()->AddComponent<Recorder>()->log = &log;
    b.Object()->AddComponent<Recorder>()->log = &log;
    Frame();

    Tap({240, 960});
    // The touch ends with the tap, so A also gets an exit: a lifted finger no longer hovers over
    // anything.
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
    log.clear();
    // Down on A, up on B: A gets its up but nobody a click. (The drag threshold is passed, yet
    // neither takes drags, so the press stays with A.)
    Input::InjectTouch(0, TouchPhase::BEGAN, {240, 960});
    Frame();
    Input::InjectTouch(0, TouchPhase::MOVED, {840, 960});
    Frame();
    Input::InjectTouch(0, TouchPhase::ENDED, {840, 960});
    Frame(2);
    // Hover and press are tracked separately: exit and enter follow the finger from A to B, while
    // the up goes to A, which took the down.
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}));
}

TEST_F(EventTest, MouseHoversAndClicksThroughItsButton) {
    UiNode canvas = UiNode::Canvas("Canvas");
    int clicks = 0;
    auto* button = ClickCounter(canvas, "Settings", clicks).Size(300, 100).Get<Button>();
    Input::InjectMouseMove({540, 960});
    Frame(2);
    EXPECT_EQ(button->CurrentState(), SelectionState::HIGHLIGHTED);
    Input::InjectMouseButton(0, true, {540, 960});
    Frame(2);
    EXPECT_EQ(button->CurrentState(), SelectionState::PRESSED);
    Input::InjectMouseButton(0, false, {540, 960});
    Frame(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentState(), SelectionState::HIGHLIGHTED);
    Input::InjectMouseMove({5, 5});
    Frame(2);
    // The click left the button selected. Hovering hid that state, and it shows once the pointer
    // moves away.
    EXPECT_EQ(button->CurrentState(), SelectionState::SELECTED);
}

TEST_F(EventTest, ClickGoesToTheHandlerAboveTheHitChild) {
    UiNode canvas = UiNode::Canvas("Canvas");
    int clicks = 0;
    UiNode button = ClickCounter(canvas, "Play", clicks).Size(400, 150);
    Frame();
    // The label "Text" over the button is no raycast target: the tap lands on the button.
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    // A raycast-target child without handlers passes the click up to the button.
    UiNode icon = button.Image("Icon").Size(50, 50);
    Frame();
    EXPECT_EQ(TopHit({540, 960}), "Icon");
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);
    PointerEventData data;
    // The icon has no click handler, so the call climbs to its parent button and reports that one
    // was found.
    EXPECT_TRUE(EventSystem::ForwardClick(icon, data));
    EXPECT_EQ(clicks, 3);
    // The search goes upward only: the canvas has no handler above it, and the button beneath it
    // is not considered.
    EXPECT_FALSE(EventSystem::ForwardClick(canvas, data));
}

TEST_F(EventTest, PersistentListenersSurviveRemoveAllListeners) {
    UiNode canvas = UiNode::Canvas("Canvas");
    auto* button = canvas.Button("HomeButton", "HOME").Get<Button>();
    std::vector<std::string> calls;
    button->onClick.AddPersistentListener([&] { calls.push_back("template"); });
    button->onClick.AddListener([&] { calls.push_back("code"); });
    button->onClick.AddPersistentListener([&] { calls.push_back("template 2"); });
    button->onClick.Invoke();
    // Persistent listeners run first, in the order they were added, even though the code listener
    // was added before the second of them.
    EXPECT_EQ(calls, (std::vector<std::string>{"template", "template 2", "code"}));
    calls.clear();
    button->onClick.RemoveAllListeners();
    button->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"template", "template 2"}));
    // The two counts are separate: this one leaves out the persistent listeners that are still
    // attached.
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
    EXPECT_EQ(button->onClick.PersistentListenerCount(), 2u);
}

TEST_F(EventTest, SimulatedClickRespectsInteractableButInvokeDoesNot) {
    UiNode canvas = UiNode::Canvas("Canvas");
    int clicks = 0;
    auto* button = ClickCounter(canvas, "Buy", clicks).Size(300, 100).Get<Button>();
    Frame();
    button->SetInteractable(false);
    button->SimulateClick();
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    // Invoke runs the listeners whatever the button's state, so code that calls it directly must
    // check for itself whether the button is interactable.
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    button->SimulateClick();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventTest, ButtonColourFollowsItsState) {
    UiNode canvas = UiNode::Canvas("Canvas");
    UiNode node = canvas.Button("Tab", "TAB").Size(300, 100);
    auto* button = node.Get<Button>();
    button->colors.normalColor = {0, 1, 0, 1};
    button->colors.pressedColor = {1, 0, 0, 1};
    button->colors.disabledColor = {0, 0, 1, 1};
    // With no fade the new colour is reached at once, which allows the exact comparisons below.
    button->colors.fadeDuration = 0;
    auto* image = node.Get<Graphic>();
    Frame();
    EXPECT_EQ(image->Tint(), glm::vec4(0, 1, 0, 1));
    Input::InjectTouch(0, TouchPhase::BEGAN, {540, 960});
    Frame(2);
    EXPECT_EQ(button->CurrentState(), SelectionState::PRESSED);
    EXPECT_EQ(image->Tint(), glm::vec4(1, 0, 0, 1));
    Input::InjectTouch(0, TouchPhase::ENDED, {540, 960});
    Frame(2);
    button->SetInteractable(false);
    Frame();
    EXPECT_EQ(image->Tint(), glm::vec4(0, 0, 1, 1));
    // Pressed last, it is the selected object; with a fade the colour gets there over the fade's
    // real time.
    button->colors.fadeDuration = 0.1f;
    button->colors.selectedColor = {1, 1, 0, 1};
    button->SetInteractable(true);
    EXPECT_EQ(button->CurrentState(), SelectionState::SELECTED);
    Frame(3);
    // The fade runs from disabled blue (0, 0, 1) to selected yellow (1, 1, 0), so green climbs
    // from 0 to 1 and shows how far it has got: part of the way after three frames, finished after
    // six more.
    EXPECT_GT(image->Tint().g, 0.2f);
    EXPECT_LT(image->Tint().g, 0.8f);
    Frame(6);
    EXPECT_EQ(image->Tint(), glm::vec4(1, 1, 0, 1));
    button->transition = SelectableTransition::NONE;
    Frame(9);
    // Without a transition the button stops colouring its graphic, and the tint returns to white.
    EXPECT_EQ(image->Tint(), glm::vec4(1));
}

TEST_F(EventTest, DraggingAListCancelsTheClickOfTheButtonUnderTheFinger) {
    UiNode canvas = UiNode::Canvas("Canvas");
    UiNode scroll = canvas.ScrollView("Scroll View").Size(800, 1000);
    UiNode content = scroll.Find("Viewport/Content");
    int clicks = 0;
    // Ten rows of 200 make at least 2000 units in a view 1000 high, so there is room to scroll.
    // The rows share one counter, so it does not matter which of them a tap lands on.
    for (int i = 0; i < 10; ++i) ClickCounter(content, "Row", clicks).Size(0, 200);
    Frame();
    Drag({540, 900}, {540, 1100});
    EXPECT_EQ(clicks, 0);
    // The finger moved 200, but only more than 100 is required, which leaves room for movement
    // used up before the drag begins.
    EXPECT_GT(content.Rect().AnchoredPosition().y, 100);
    Tap({540, 1000});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventTest, PointerOverUiAndBackKey) {
    UiNode canvas = UiNode::Canvas("Canvas");
    canvas.Image("Panel").Size(200, 200);
    int backs = 0;
    EventSystem::Current().BackKeyPressed().Add([&] { ++backs; });
    Input::InjectTouch(0, TouchPhase::BEGAN, {540, 960});
    Frame();
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUI(0));
    Input::InjectTouch(0, TouchPhase::MOVED, {5, 5});
    Frame();
    // The touch is still down and began on the panel; the answer follows where the finger is now,
    // not where it was pressed.
    EXPECT_FALSE(EventSystem::Current().IsPointerOverUI(0));
    Input::InjectTouch(0, TouchPhase::ENDED, {5, 5});
    Input::InjectKey(KeyCode::ESCAPE, true);
    Frame(2);
    Input::InjectKey(KeyCode::ESCAPE, false);
    Frame();
    // The key was held for two frames and then released, yet it counts once: neither holding nor
    // releasing reports it again.
    EXPECT_EQ(backs, 1);
}

}  // namespace
