// The dialog fixture with the window templates and the back-key chain on "_Manager", and helpers
// to open clean windows and tap their parts.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/navigation/gestures_control.h"
#include "ui/widgets/timer.h"
#include "ui/windows/custom_window_empty_clean_manager.h"
#include "ui/windows/custom_window_template.h"

#include <string>

// Tests derived from this act on a window through three steps: open it with OpenClean, find a
// point to tap with CentreOfPart or send PressBack, then compare OpenWindows with the expected
// count.
class WindowTest : public DialogTest {
protected:
    // In the home scene, where the back key works (the start-up scenes ignore it).
    void SetUp() override {
        // The base fixture is set up first, and the scene has to be registered before LoadScene
        // can name it.
        DialogTest::SetUp();
        RegisterWindowTemplates();
        SceneManager::Register(ScenesNumeration::HomeScene, "Home", [](Scene&) {
            GameObject* object = GameObject::Create(ManageLevel::ObjectName);
            object->AddComponent<DialogManager>();
            object->AddComponent<Timer>();
            object->AddComponent<GesturesControl>();
        });
        SceneManager::LoadScene(ScenesNumeration::HomeScene);
        Frame();
        // Looked up after the load and one frame, so that both pointers refer to the components
        // added by the scene's builder above.
        manager = DialogManager::Find();
        back = GesturesControl::Find();
    }

    // Uses an empty RectTransform as the content and runs one frame before returning. The result
    // is null when no window was made, so check it before passing it on.
    GameObject* OpenClean(std::string title, CustomWindow::Action onClose = {}, glm::vec2 size = {0, 0}) {
        UiNode content(GameObject::Create("Content"));
        content.Object()->AddComponent<RectTransform>();
        Transform* root = CustomWindowEmptyCleanManager::InstantiateWindowWith(
            content, size, title, "", std::move(onClose), {}, true, {0, 0}, {0, 0});
        Frame();
        return root ? &root->Owner() : nullptr;
    }
    static CustomWindow* WindowOf(GameObject* root) { return root->GetComponentInChildren<CustomWindow>(true); }
    // Averages two opposite corners: (100, 200) and (300, 260) give (200, 230). The path is
    // relative to "Canvas/Window/All/" and must exist, because the lookup is dereferenced
    // unchecked.
    glm::vec2 CentreOfPart(GameObject* root, std::string_view path) const {
        const auto corners = root->FindChild(std::string("Canvas/Window/All/") + std::string(path))
                                 ->GetComponent<RectTransform>()
                                 ->GetWorldCorners();
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    }
    // Press and release each get their own frame, so the key is up again before a second call.
    void PressBack() {
        Input::InjectKey(KeyCode::ESCAPE, true);
        Frame();
        Input::InjectKey(KeyCode::ESCAPE, false);
        Frame();
    }
    static int OpenWindows() {
        int open = 0;
        // A closed window can still be found by its tag until it is really destroyed, so those
        // with a pending destroy request count as 0.
        for (GameObject* root : GameObject::FindGameObjectsWithTag(CustomWindow::WindowTag, true))
            open += root->IsDestroyRequested() ? 0 : 1;
        return open;
    }

    GesturesControl* back = nullptr;
};
