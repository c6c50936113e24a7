/*
 * Clears the hint now showing, then stores the setting that HintsManager reads before it shows
 * another.
 */
#include "ui/tutorial/hints_disabler.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_animator.h"
#include "foundation/settings/global_variables.h"
#include "ui/tutorial/hints_manager.h"

void HintsDisabler::DisableHints() {
    // The state check keeps repeated calls from restarting the turn-off state.
    if (GameObject* rewind = GameObject::Find(HintsManager::RewindName))
        if (auto* animator = rewind->GetComponent<UiAnimator>())
            if (!animator->IsInState(HintsManager::TurnOffState)) animator->Play(HintsManager::TurnOffState);
    GlobalVariables::SetSettings(SettingsType::HINTS_ON, 0);
}
