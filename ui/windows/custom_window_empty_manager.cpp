/*
 * Fills an empty window with what the caller supplies and queues the work to run when it closes.
 * Objects and profiles first go through ReplaceOthers; the name field does not, and it opens one
 * layer higher. For a profile, the data is made current before the view is built, and the close
 * list is assembled around the caller's actions: a save, where there is one, in front and a reload
 * of the player's own profile at the end. RunCloseActions walks that list in order, so an action's
 * position decides which profile state it sees.
 */
#include "ui/windows/custom_window_empty_manager.h"

#include "competition/lists/competitor_lists.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "foundation/player/list_loaded.h"
#include "foundation/player/profile_loaded.h"
#include "jumper/model/animation_control.h"
#include "jumper/model/player_properties_manager.h"
#include "ui/buttons/input_field_manager.h"

#include <exception>

void CustomWindowEmptyManager::OpenObject(GameObject* obj, ActionList _runOnClose) {
    // A replaced window still runs its close actions, so that what it edited is kept.
    ReplaceOthers(*this);
    // Set each time, because the same window object may have shown a profile before.
    window_type = CustomWindowEmptyType::UKNOWN;
    SetLayer(*Root(GetGameObject()), ObjectLayer);
    if (RectTransform* rect = WindowRect()) rect->SetSizeDelta(WindowSize);
    HideTitles();
    runOnClose = std::move(_runOnClose);
    AddGOToContent(obj);
}

CustomWindowEmptyManager* CustomWindowEmptyManager::OpenOwnProfile() {
    return OpenProfileOf(ListLoaded::defaultListID, ProfileLoaded::defaultProfileID, {});
}

// The manager component sits on the template's "Window" node, not on its root, hence the search
// through the children. Returns null when the template or the component cannot be had, and then
// runOnClose is dropped without being run.
CustomWindowEmptyManager* CustomWindowEmptyManager::OpenProfileOf(int listID, int playerID, ActionList runOnClose) {
    GameObject* root = Templates::Instantiate(TemplatePath);
    auto* window = root ? root->GetComponentInChildren<CustomWindowEmptyManager>() : nullptr;
    if (window) window->OpenProfileView(listID, playerID, std::move(runOnClose));
    return window;
}

void CustomWindowEmptyManager::OpenProfileView(int listID, int playerID, ActionList _runOnClose) {
    // Saved before the caller's actions run, so that they see the stored profile.
    _runOnClose.insert(_runOnClose.begin(), [listID, playerID] { ProfileLoaded::SaveSkiJumper(listID, playerID); });
    ProfileLoaded::LoadSkiJumper(listID, playerID, true);
    ProfileLoaded::LoadSkiJumperCopyTo(listID, playerID, true);
    // Only the player's own list has read-only slots here: its default slot can be edited, its
    // other slots cannot, and every slot of another list can.
    const bool readOnly = listID == ListLoaded::defaultListID && playerID != ProfileLoaded::defaultProfileID;
    ShowProfile(readOnly, std::move(_runOnClose));
}

void CustomWindowEmptyManager::OpenProfileView(const SkiJumperProfile& profile, bool readOnly, ActionList _runOnClose) {
    if (!readOnly) {
        // The two numbers are copied out because the close action runs long after this call, when
        // the caller's profile may be gone.
        const int listID = profile.listID, playerID = profile.profileID;
        _runOnClose.insert(_runOnClose.begin(), [listID, playerID] { ProfileLoaded::SaveSkiJumper(listID, playerID); });
    }
    ProfileLoaded::SetCurrent(profile);
    ShowProfile(readOnly, std::move(_runOnClose));
}

void CustomWindowEmptyManager::ShowProfile(bool readOnly, ActionList _runOnClose) {
    // Must come before runOnClose is assigned and the view is built, so that the windows being
    // replaced finish their own close work first.
    ReplaceOthers(*this);
    window_type = CustomWindowEmptyType::PROFILE;
    SetLayer(*Root(GetGameObject()), ObjectLayer);
    if (RectTransform* rect = WindowRect()) rect->SetSizeDelta(WindowSize);
    HideTitles();
    // The own profile goes back to what is stored once the window has saved the one shown.
    _runOnClose.push_back(
        [] { ProfileLoaded::LoadSkiJumper(ListLoaded::defaultListID, ProfileLoaded::defaultProfileID, true); });
    runOnClose = std::move(_runOnClose);
    GameObject* view = Templates::Instantiate(ProfileViewTemplate);
    // The close actions are already in place here, so a window left without a view still runs them
    // on closing.
    if (!view) return;
    AddGOToContent(view);
    if (GameObject* blocker = view->FindChild("SJPCanvas/Blocker")) blocker->SetActive(readOnly);
    SetReadOnlyMode(readOnly, view);
    // These searches run after the view has been attached, so that its outfit and animation
    // components are refreshed along with any others in the scene.
    for (auto* outfit : GameObject::FindObjectsOfType<PlayerPropertiesManager>()) outfit->RefreshSJP();
    for (auto* animation : GameObject::FindObjectsOfType<AnimationControl>()) animation->RefreshProfileView(true);
}

// Works one way on the controls: passing false hides the "READ ONLY" label but does not make
// disabled controls interactable again. A fresh view is therefore needed to go from read-only to
// editable.
void CustomWindowEmptyManager::SetReadOnlyMode(bool isON, GameObject* profileView) {
    if (GameObject* subtitle = GetGameObject().FindChild("All/ReadOnlySubTitle"))
        subtitle->transform.SetLocalScale(glm::vec3(isON ? 1 : 0));
    if (!isON || !profileView) return;
    for (Selectable* control : profileView->GetComponentsInChildren<Selectable>(true)) control->SetInteractable(false);
    // The pass above also disabled the section tabs, so they are switched back on after it; a
    // read-only profile can still be browsed section by section.
    if (GameObject* tabs = profileView->FindChild("SJPCanvas/ProfileSectionPicker"))
        for (Button* tab : tabs->GetComponentsInChildren<Button>(true)) tab->SetInteractable(true);
}

// Scales the labels to zero and leaves them in the hierarchy, so child order and lookups by name
// keep working.
void CustomWindowEmptyManager::HideTitles() {
    for (const char* label : {"Title", "Subtitle"})
        if (GameObject* part = allItemsHolder ? allItemsHolder->FindChild(label) : nullptr)
            part->transform.SetLocalScale(glm::vec3(0));
}

void CustomWindowEmptyManager::ChangeListName(int listID, ActionList _runOnClose,
                                              std::function<void(const std::string&)> _runOnEndEdit) {
    OpenNameField(CompetitorsListManager::GetCLISTName(listID), std::move(_runOnClose), std::move(_runOnEndEdit));
}

// The list number is ignored: a new list has no name to look up, so the field starts blank.
void CustomWindowEmptyManager::OpenAddNewList(int, ActionList _runOnClose,
                                              std::function<void(const std::string&)> _runOnEndEdit) {
    OpenNameField("", std::move(_runOnClose), std::move(_runOnEndEdit));
}

// Leaves other windows open and relies on ListLayer (32763) being one above ObjectLayer (32762) to
// appear over a profile or object window.
void CustomWindowEmptyManager::OpenNameField(const std::string& name, ActionList _runOnClose,
                                             std::function<void(const std::string&)> _runOnEndEdit) {
    HideTitles();
    SetLayer(*Root(GetGameObject()), ListLayer);
    if (RectTransform* rect = WindowRect()) rect->SetSizeDelta({1040, 300});
    runOnClose = std::move(_runOnClose);
    GameObject* field = Templates::Instantiate(NameFieldTemplate);
    if (!field) return;
    AddGOToContent(field);
    if (auto* rect = field->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, -210});
    // Has to follow AddGOToContent, which resets the scale to 1. The 640 by 70 field then shows at
    // 864 by 94.5, inside the 1040 by 300 window.
    field->transform.SetLocalScale(glm::vec3(1.35f));
    if (InputField* input = field->GetComponentInChildren<InputField>()) input->SetText(name);
    if (auto* manager = field->GetComponent<InputFieldManager>())
        manager->SetProperties(NameHint, std::move(_runOnEndEdit));
    // Moves the whole content area up 120, so together with the field's own -210 the field ends 90
    // below its anchor point.
    if (GameObject* content = GetGameObject().FindChild("All/Content"))
        if (auto* rect = content->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, 120});
}

// Does nothing when either the object or the content area is missing. Earlier content is not
// removed, so a second call adds beside it.
void CustomWindowEmptyManager::AddGOToContent(GameObject* obj) {
    GameObject* content = GetGameObject().FindChild("All/Content");
    if (!obj || !content) return;
    obj->SetParent(content, false);
    obj->transform.SetLocalScale(glm::vec3(1));
}

// The caller's actions depend on each other (a save, then what follows from it): the first that
// fails stops the rest.
void CustomWindowEmptyManager::RunCloseActions() {
    for (const Action& action : runOnClose) {
        if (!action) continue;
        try {
            action();
            Log::Info("Run FUNCTION OK");
        } catch (const std::exception& e) {
            Log::Error(std::string("Run FUNCTION ERR ") + e.what());
            return;
        }
    }
}
