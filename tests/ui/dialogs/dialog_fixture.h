// A headless engine with input, the settings store, the dialog template and a "_Manager" with its
// dialog manager, and taps on named dialog buttons fed through the input module.
#pragma once

#include "engine/core/templates.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/manage_level.h"
#include "tests/ui/ui_fixture.h"
#include "ui/dialogs/confirmation_dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_template.h"

#include <string>

class DialogTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Templates::Register("Prefabs/CanvasDialog", BuildDialogTemplate);
        manager = GameObject::Create(ManageLevel::ObjectName)->AddComponent<DialogManager>();
        Frame();
    }

    void Frame(int count = 1) { engine->RunFrames(count); }
    // The centre of a node of the pending dialog, in screen pixels.
    glm::vec2 CentreOf(std::string_view path) const {
        const auto corners = Node(path).Rect().GetWorldCorners();
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    }
    // Press and release; the release frame is when the button answers.
    void Tap(glm::vec2 at) {
        Input::InjectTouch(0, TouchPhase::BEGAN, at);
        Frame();
        Input::InjectTouch(0, TouchPhase::ENDED, at);
        Frame();
    }
    void TapButton(std::string_view path) { Tap(CentreOf(path)); }
    UiNode Node(std::string_view path) const {
        return UiNode(manager->pendingDialog.Get()).Find(std::string("DialogPanel/") + std::string(path));
    }
    std::string LabelOf(std::string_view path) const { return Node(path).Get<Text>()->GetText(); }
    // The question or message of the pending dialog's panel; "" without one.
    std::string Shown(const char* panel = "ConfirmationDialog") const {
        GameObject* dialog = manager->pendingDialog.Get();
        GameObject* desc = dialog ? dialog->FindChild(std::string("DialogPanel/") + panel + "/Objects/Desc") : nullptr;
        return desc ? desc->GetComponent<Text>()->GetText() : "";
    }
    void Confirm() {
        TapButton("ConfirmationDialog/Objects/ButtonConfirm");
        Frame();
    }
    int DialogsOnScreen() const { return static_cast<int>(GameObject::FindGameObjectsWithTag("Dialog", true).size()); }

    DialogManager* manager = nullptr;
};
