/*
 * Builds the camera pad in code and ties it to the universal camera. Build lays out the same cross
 * of buttons twice, with a mode button under them; Start then runs OnOpen, which finds those
 * buttons again by path, so the group and button names in Build must match the paths there. Held
 * buttons call UniversalCameraController directly. The mode button's text and colour follow the
 * control's type, which Update compares each frame with the type last shown.
 */
#include "ui/widgets/camera_pad.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "presentation/cameras/universal_camera_controller.h"
#include "ui/buttons/button_extended.h"
#include "ui/widgets/screen_header.h"

#include <array>
#include <functional>

namespace {

using Direction = UniversalCameraController::Direction;
using CamType = UniversalCameraControl::CamType;

// The name becomes the object's name and so the last part of the path given to Hold; the label is
// only what the player reads.
struct PadButton {
    const char* name;
    const char* label;
    glm::vec2 place;
};
// A cross of arrows with + and - beside it, in units of the pad's cell.
constexpr std::array<PadButton, 6> Cross = {{{"UP", "^", {1, 2}},
                                             {"RIGHT", ">", {2, 1}},
                                             {"DOWN", "v", {1, 0}},
                                             {"LEFT", "<", {0, 1}},
                                             {"+", "+", {3, 2}},
                                             {"-", "-", {3, 0}}}};
constexpr float Cell = 110;

// Binds an action to the button at a path below the pad. A missing pad or button is skipped
// without a word, and a button without ButtonExtended gets one here, so Build need not add it.
void Hold(GameObject* pad, const char* path, std::function<void(int)> action) {
    GameObject* button = pad ? pad->FindChild(path) : nullptr;
    if (!button) return;
    auto* held = button->GetComponent<ButtonExtended>();
    if (!held) held = button->AddComponent<ButtonExtended>();
    held->AddListener(std::move(action), true);
}

}  // namespace

UiNode CameraPad::Build(UiNode canvas) {
    UiNode pad = canvas.Node(ObjectName).Anchor({1, 0}).Pivot({1, 0}).Position(-ScreenHeader::Margin, 260);
    // The two crosses stacked over the mode's button, each clear of the one below.
    pad.Size(4 * Cell, 8 * Cell);
    pad.Object()->AddComponent<CameraPad>();
    const glm::vec4 card = ScreenHeader::CardColour();
    // Each group hangs down from its top edge. LOOK takes 880 to 495 and MOVE 495 to 110, each 3.5
    // cells of 110 high, which leaves the lowest cell to the mode button, 99 high.
    for (const auto& [group, top] : {std::pair{"LOOK", 8 * Cell}, std::pair{"MOVE", 4.5f * Cell}}) {
        UiNode cross = pad.Node(group).Anchor({0, 0}).Pivot({0, 1}).Position(0, top).Size(4 * Cell, 3.5f * Cell);
        cross.Label("Title", group, 30)
            .Anchor({0, 1})
            .Pivot({0, 1})
            .Size(4 * Cell, 0.5f * Cell)
            .Color(ScreenHeader::TextColour());
        for (const PadButton& b : Cross) {
            UiNode button = cross.Button(b.name, b.label, card, 48).Anchor({0, 0}).Pivot({0, 0});
            // Places count from the cross's lower left corner, and each button is 8 smaller than
            // its cell to leave a gap. The "+" at {3, 2} spans 330 to 432 across and 220 to 322
            // up, just below the title, which starts at 330.
            button.Position(b.place.x * Cell, b.place.y * Cell).Size(Cell - 8, Cell - 8);
            button.Find("Text").Color(ScreenHeader::TextColour());
        }
    }
    // Dark words on the mode's colour, which RefreshCamTypeText paints.
    UiNode reset = pad.Button("RESET", "FREE CAM", card, 32).Anchor({0, 0}).Pivot({0, 0}).Size(4 * Cell, 0.9f * Cell);
    reset.Find("Text").Color(glm::vec4(0.1f, 0.1f, 0.1f, 1));
    return pad;
}

// Run this once per pad, as Start does: it adds listeners and removes none, so a second call would
// bind the mode button twice.
void CameraPad::OnOpen() {
    UniversalCameraController::FindObjects();
    GameObject& pad = GetGameObject();
    Hold(&pad, "LOOK/UP", [](int step) { UniversalCameraController::LookAtDir(Direction::UP, step, 0); });
    Hold(&pad, "LOOK/RIGHT", [](int step) { UniversalCameraController::LookAtDir(Direction::RIGHT, step, 0); });
    Hold(&pad, "LOOK/DOWN", [](int step) { UniversalCameraController::LookAtDir(Direction::DOWN, step, 0); });
    Hold(&pad, "LOOK/LEFT", [](int step) { UniversalCameraController::LookAtDir(Direction::LEFT, step, 0); });
    // The same two signs act differently by group: here they zoom, with UP and DOWN as the
    // direction, while under MOVE they travel FORWARD and BACKWARD.
    Hold(&pad, "LOOK/+", [](int step) { UniversalCameraController::Zoom(Direction::UP, step); });
    Hold(&pad, "LOOK/-", [](int step) { UniversalCameraController::Zoom(Direction::DOWN, step); });
    Hold(&pad, "MOVE/UP", [](int step) { UniversalCameraController::MoveDir(Direction::UP, step); });
    Hold(&pad, "MOVE/RIGHT", [](int step) { UniversalCameraController::MoveDir(Direction::RIGHT, step); });
    Hold(&pad, "MOVE/DOWN", [](int step) { UniversalCameraController::MoveDir(Direction::DOWN, step); });
    Hold(&pad, "MOVE/LEFT", [](int step) { UniversalCameraController::MoveDir(Direction::LEFT, step); });
    Hold(&pad, "MOVE/+", [](int step) { UniversalCameraController::MoveDir(Direction::FORWARD, step); });
    Hold(&pad, "MOVE/-", [](int step) { UniversalCameraController::MoveDir(Direction::BACKWARD, step); });
    ResetTr = pad.FindChild("RESET");
    if (GameObject* reset = ResetTr.Get()) {
        if (auto* button = reset->GetComponent<Button>()) button->onClick.AddListener([this] { ResetFunction(); });
        reset->transform.SetLocalScale(glm::vec3(1));
    }
    // Written both ways: opening the pad in the creator scene enables the control, and opening it
    // in any other scene disables it.
    if (UniversalCameraControl* ucc = UniversalCameraController::Control())
        ucc->is_enabled = GlobalVariables::CompareScene(ScenesNumeration::CreatorScene);
    // Replaces the placeholder words given in Build. With no control yet it changes nothing, and
    // Update draws the label once there is one.
    RefreshCamTypeText();
}

void CameraPad::ResetFunction() {
    if (UniversalCameraControl* ucc = UniversalCameraController::Control()) ucc->ResetFunction();
    RefreshCamTypeText();
}

void CameraPad::Update() {
    const UniversalCameraControl* ucc = UniversalCameraController::Control();
    // An empty optional differs from every value, so the first frame with a control refreshes the
    // label even if nothing has been shown before.
    if (ucc && shown != ucc->type) RefreshCamTypeText();
}

void CameraPad::RefreshCamTypeText() {
    const UniversalCameraControl* ucc = UniversalCameraController::Control();
    GameObject* reset = ResetTr.Get();
    if (!ucc || !reset) return;
    // Recorded only after both the control and the button were found; recording it earlier would
    // stop Update from trying again.
    shown = ucc->type;
    // White and this text stand for every type other than LOCKED and FREE.
    const char* text = "DEFAULT CAM";
    glm::vec4 colour = ColorsLibrary::FromPacked(ColorsLibrary::white);
    if (ucc->type == CamType::LOCKED) {
        text = "LOCKED CAM";
        colour = ColorsLibrary::FromPacked(ColorsLibrary::green);
    } else if (ucc->type == CamType::FREE) {
        text = "FREE CAM";
        colour = ColorsLibrary::FromPacked(ColorsLibrary::red);
    }
    if (GameObject* label = reset->FindChild("Text"))
        if (auto* t = label->GetComponent<Text>()) t->SetText(text);
    if (auto* image = reset->GetComponent<UiImage>()) image->SetColor(colour);
}
