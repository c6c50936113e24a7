/*
 * Rebinds a row's button to one user at a time. Add drops the earlier listeners before it checks
 * the id, so a reused row cannot open its previous user, and a too short id leaves the button
 * silent.
 */
#include "ui/widgets/add_uid_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "foundation/games/service_hooks.h"
#include "presentation/sound/jukebox.h"

void AddUIDButton::Awake() {
    if (auto* button = GetGameObject().GetComponent<Button>()) button->onClick.RemoveAllListeners();
}

void AddUIDButton::Add(const std::string& uid) {
    auto* button = GetGameObject().GetComponent<Button>();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (uid.size() < ShortestUid) return;
    button->onClick.AddListener([] { Jukebox::PlaySound(SoundsLibrary::BTN_DEF); });
    button->onClick.AddListener([uid] { ServiceHooks::Current().getUserInfo(uid); });
}
