// The event system reaches 2D colliders in the world through a camera's Physics2DRaycaster: the
// nearest collider under the pointer takes the press, canvases stay above them, and a collider
// scaled to nothing, on a masked layer or without a raycaster on the camera is not hit.
#include "engine/ui/physics2d_raycaster.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "ui_test_support.h"

#include <string>
#include <vector>

namespace {

// Writes the object's name and the event to a log it does not own. The pointer must be set before
// the first press, which Box does as it adds the component.
class DownRecorder : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back(GetGameObject().Name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back(GetGameObject().Name() + ":up"); }
};

class Physics2DRaycasterTest : public UiTest {
protected:
    Physics2DRaycasterTest() {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        // Ten units in front of z 0, so among the boxes a smaller z means nearer to the camera.
        cameraObject->transform.SetPosition({0, 0, -10});
        cameraObject->AddComponent<Camera>();
        raycaster = cameraObject->AddComponent<Physics2DRaycaster>();
    }
    GameObject* Box(const std::string& name, glm::vec3 position) {
        GameObject* box = GameObject::Create(name);
        box->transform.SetPosition(position);
        box->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        box->AddComponent<DownRecorder>()->log = &log;
        return box;
    }
    std::string TopHit(glm::vec2 at) {
        // Canvas nodes are hit by their laid out rects, so a canvas built just now needs a layout
        // before the raycast.
        Canvas::ForceUpdateCanvases();
        auto hits = EventSystem::Current().RaycastAll(at);
        // The first hit is the topmost. front() needs a list with something in it, hence the
        // check.
        return hits.empty() ? "" : hits.front().gameObject->Name();
    }

    Physics2DRaycaster* raycaster = nullptr;
    std::vector<std::string> log;
};

TEST_F(Physics2DRaycasterTest, TheNearestColliderUnderThePointerTakesThePress) {
    // Both boxes are 2 wide and cover x 0, where the middle of the screen looks: Far spans -1 to 1
    // and Near -0.5 to 1.5. Near is 10 from the camera and Far 11.
    Box("Far", {0, 0, 1});
    Box("Near", {0.5f, 0, 0});
    EXPECT_EQ(TopHit({540, 960}), "Near");
    EXPECT_EQ(TopHit({20, 20}), "");
    Tap({540, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"Near:down", "Near:up"}));
}

TEST_F(Physics2DRaycasterTest, CanvasesStayAboveColliders) {
    Box("Box", {0, 0, 0});
    UiNode canvas = UiNode::Canvas("Canvas");
    canvas.Image("Panel").Size(300, 300);
    EXPECT_EQ(TopHit({540, 960}), "Panel");
}

TEST_F(Physics2DRaycasterTest, HiddenMaskedOrUnwatchedCollidersAreNotHit) {
    GameObject* box = Box("Box", {0, 0, 0});
    box->transform.SetLocalScale(glm::vec3(0));
    EXPECT_EQ(TopHit({540, 960}), "");
    // Each step first restores what the one before took away, so only one cause at a time hides
    // the box.
    box->transform.SetLocalScale(glm::vec3(1));
    box->SetLayer(5);
    raycaster->eventMask = ~LayerMask::Of(5);
    EXPECT_EQ(TopHit({540, 960}), "");
    raycaster->eventMask = Physics2D::DefaultRaycastLayers;
    EXPECT_EQ(TopHit({540, 960}), "Box");
    raycaster->SetEnabled(false);
    EXPECT_EQ(TopHit({540, 960}), "");
}

}  // namespace
