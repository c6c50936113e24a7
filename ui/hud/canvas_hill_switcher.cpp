// The play canvas's switcher between the hills of the played venue: a press starts the game again
// on the next hill at once, and only once the presses have stopped is that hill loaded, so a
// quick run of presses loads the last one alone.
#include "ui/hud/canvas_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/scenes/manage_level.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/theme_controller.h"
#include "ui/dialogs/dialog_manager.h"

#include <string>

namespace {

int VenueHillCount() {
    return HillOpened::current_complex ? static_cast<int>(HillOpened::current_complex->hills.size()) : 0;
}

// The hill the current game plays: the one built until a switch starts the game on another.
const HillData* GameHill() {
    const ::GameModel* game = GameModeManager::GameModel.get();
    const HillData* hill = game ? game->GetCurrentHill() : nullptr;
    return hill ? hill : HillOpened::GetCurrentHill();
}

Text* SwitcherText(GameObject* switcher) {
    const auto& children = switcher ? switcher->transform.Children() : std::vector<Transform*>{};
    return children.empty() ? nullptr : children[0]->Owner().GetComponent<Text>();
}

}  // namespace

void CanvasManager::WireHillSwitcher() {
    GameObject* switcher = HillSwitcher.Get();
    if (!switcher) return;
    switcher->transform.SetLocalScale(glm::vec3(1));
    const auto& label = switcher->transform.Children();
    if (label.empty()) return;
    const auto& buttons = label[0]->Children();
    for (size_t i = 0; i < buttons.size() && i < 2; ++i) {
        Button* button = buttons[i]->Owner().GetComponent<Button>();
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self = Ref<CanvasManager>(this), up = i == 0] {
            Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
            if (CanvasManager* canvas = self.Get()) canvas->SwitchCurrentHill(up);
        });
    }
}

void CanvasManager::RefreshCurrentHillText(bool after_change) {
    Text* text = SwitcherText(HillSwitcher.Get());
    const HillData* hill = GameHill();
    if (!text || !hill) return;
    text->SetText(std::to_string(hill->HID + 1) + " / " + std::to_string(VenueHillCount()));
    // The number sits on its own plate, where the theme's text colour reads.
    text->SetColor(ColorsLibrary::FromPacked(after_change ? ColorsLibrary::red : ThemeController::GetTextColor()));
}

void CanvasManager::SwitchCurrentHill(bool IsUp) {
    const HillData* played = GameHill();
    const ::GameModel* game = GameModeManager::GameModel.get();
    const int count = VenueHillCount();
    if (!played || !game || count <= 0) return;
    int hill = played->HID + (IsUp ? 1 : -1);
    if (hill >= count) hill = 0;
    if (hill < 0) hill = count - 1;
    if (hill == played->HID) {
        RefreshCurrentHillText(false);
        return;
    }
    try {
        // The played hill's record and the game go when the new game starts.
        const GameMode mode = game->GetCurrentGameMode();
        const DataModel::HillType type = played->hill_type;
        const int cid = played->CID;
        const HillModel model = game->model_type;
        GameModeManager::StartGame(mode, type, cid, hill, nullptr, model);
    } catch (const NoHillsPicked&) {
        return;
    }
    RefreshCurrentHillText(true);
    StopAllCoroutines();
    StartCoroutine(SwitchHillRoutine(hill));
}

Routine CanvasManager::SwitchHillRoutine(int hill) {
    co_await WaitForSeconds(SwitchHillDelay);
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->ShowSimpleWaitDialog("");
    co_await WaitForSeconds(SwitchHillDialogDelay);
    const ::GameModel* game = GameModeManager::GameModel.get();
    const GameMode mode = game ? game->GetCurrentGameMode() : GameMode::NONE;
    if (ManageLevel* level = ManageLevel::Find()) {
        if (mode == GameMode::ONLINE)
            level->LoadHillOnline(hill);
        else if (mode == GameMode::CREATOR_TESTING)
            level->LoadHillCreated();
        else
            level->BackToHome();
    }
    RefreshCurrentHillText(false);
    if (GameObject* venue = GameObject::Find(HillComplexManager::ObjectName))
        if (auto* manager = venue->GetComponent<HillComplexManager>())
            manager->RefreshHill(false, false, InitializationPhase::CLEAN);
    co_await NextFrame();
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->CloseAllDialogs();
}
