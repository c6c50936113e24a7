/*
 * Turns a tap on a leaderboard row into a request for that user's info, through the current
 * service hooks.
 */
#include "profile/statistics/button_manager_v5.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/games/service_hooks.h"

void ButtonManagerv5::Start() {
    if (Button* button = GetComponent<Button>()) button->onClick.AddListener([this] { OpenUserStatsWindow(); });
}

// The id is read at the tap, so the row may be filled or changed after Start has bound the button.
void ButtonManagerv5::OpenUserStatsWindow() {
    GameObject* uid = GetGameObject().FindChild("UID");
    Text* label = uid ? uid->GetComponent<Text>() : nullptr;
    // A row the page left empty belongs to nobody.
    if (!label || label->GetText().empty()) return;
    ServiceHooks::Current().getUserInfo(label->GetText());
}
