/*
 * Rotates the banner messages by a chain of timed calls. Start fills the list and Run schedules
 * RunMessage, which paints and shows one message and schedules Hide; Hide in turn schedules the
 * next RunMessage. The animator's current state guards each step, so a call that arrives at the
 * wrong moment does nothing. A tap goes through NextMessage, which cuts the wait short and joins
 * the same chain. The list, the iterator and messagesRunning are shared by all these steps.
 */
#include "ui/banners/messages_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_image.h"
#include "foundation/games/service_hooks.h"
#include "foundation/helpers/common_functions.h"
#include "foundation/settings/global_variables.h"
#include "presentation/themes/theme_controller.h"

#include <algorithm>
#include <string>

namespace {

// Cuts off the fraction, so 2.7 gives 2. Should the draw come out as n itself, SortByImportance
// clamps it.
int DrawBelow(int n) { return static_cast<int>(CommonFunctions::RandomRange(0, static_cast<float>(n))); }

}  // namespace

void MessagesManager::Start() {
    messagesRunning = false;
    // The built-in message skips cleaning and sorting, which would have nothing to remove or
    // reorder.
    if (GlobalVariables::IsOffline())
        messages.push_back(BannerMessages::OfflineBanner());
    else
        RefreshMessages();
    ServiceHooks::Current().setOfflineIndicator(GlobalVariables::IsOffline());
    // Offline the built-in message is there to be read, stored banners or not (a fresh install
    // has none).
    if (Store::Current().GetInt(QuantityKey) > 0 || GlobalVariables::IsOffline()) Run();
    // Overwriting the working colours after Run is still in time, since the first message is
    // painted a second later. The theme is read only here, so a later change does not recolour
    // this strip.
    if (ThemeController::IsDarkModeOn()) {
        bck_default = bck_default_dark, font_default = font_default_dark;
        bck_important = bck_important_dark, font_important = font_important_dark;
        bck_very_important = bck_very_important_dark, font_very_important = font_very_important_dark;
        bck_priority = bck_priority_dark, font_priority = font_priority_dark;
    }
}

// Records are numbered from 0: the first is stored under "MessageTopHeader0".
MessageTopHeader MessagesManager::ReadMessage(int number) {
    return BannerMessages::Parse(Store::Current().GetString(RecordKey + std::to_string(number)));
}

// Cleaning comes before sorting so that only messages that can be shown take part in the shuffle.
// The iterator is left alone; RunMessage brings it back into range if the list got shorter.
void MessagesManager::RefreshMessages() {
    const int quantity = Store::Current().GetInt(QuantityKey);
    messages.clear();
    for (int i = 0; i < quantity; ++i) messages.push_back(ReadMessage(i));
    currentPlatformIndex = GlobalVariables::GetCurrentPlatformIndex();
    BannerMessages::CleanMessages(messages, currentPlatformIndex, GlobalVariables::GetBuildIndex());
    BannerMessages::SortByImportance(messages, DrawBelow);
}

void MessagesManager::Run() {
    // The flag is set by RunMessage and not here, so two calls within the second schedule two
    // turns; the first one to find the card hidden cancels the other.
    if (!messagesRunning) Invoke("RunMessage", 1, [this] { RunMessage(); });
}

bool MessagesManager::InState(const char* state) const {
    const UiAnimator* animator = GetComponent<UiAnimator>();
    return animator && animator->IsInState(state);
}

void MessagesManager::RunMessage() {
    messagesRunning = true;
    // A card still on screen or sliding keeps its message, and the turn is dropped without being
    // rescheduled.
    if (!InState(HiddenState)) return;
    // Clears whatever is still scheduled, so that only one chain of calls goes on from here.
    CancelInvoke();
    StopAllCoroutines();
    // A refresh may have emptied or shortened the list since the last message: nothing to show
    // ends the rotation until the next Run, and the turn restarts from the top.
    if (messages.empty()) {
        messagesRunning = false;
        return;
    }
    if (iterator >= static_cast<int>(messages.size())) iterator = 0;
    const MessageTopHeader message = messages[iterator];
    // Advanced before the message is shown, so the next turn moves on however this one ends. With
    // three messages, 2 wraps to 0.
    iterator = (iterator + 1) % static_cast<int>(messages.size());
    if (message.enabled != "1") return;
    Paint(message);
    Show();
    // A show time of "5" hides the card after 6 s, and the next message follows 2 s later. Zero or
    // unreadable text schedules no Hide, so the message stays until it is tapped.
    const int showtime = static_cast<int>(ParseInt(message.showtime).value_or(0));
    if (showtime > 0) Invoke("Hide", static_cast<float>(showtime + 1), [this] { Hide(); });
}

void MessagesManager::Paint(const MessageTopHeader& m) {
    // The message_PL text needs at least two bytes to be used; the offline message leaves it empty
    // and so appears in its main text under any language setting.
    const bool polish = GlobalVariables::GetSettings(SettingsType::LANGUAGE) == 1 && m.message_PL.size() >= 2;
    GameObject* objects = GetGameObject().FindChild("InformationDialog/Objects");
    Text* label = objects ? objects->GetComponentInChildren<Text>() : nullptr;
    GameObject* background = GetGameObject().FindChild("InformationDialog/Background");
    UiImage* picture = background ? background->GetComponent<UiImage>() : nullptr;
    if (label) label->SetText(polish ? m.message_PL : m.message);
    const auto paint = [&](glm::vec4 back, glm::vec4 font) {
        if (picture) picture->SetColor(back);
        if (label) label->SetColor(font);
    };
    // Any other priority text leaves the colours of the previous message in place.
    if (m.priority == "0") paint(bck_default, font_default);
    if (m.priority == "1") paint(bck_important, font_important);
    if (m.priority == "2") paint(bck_very_important, font_very_important);
    if (m.priority == "3") paint(bck_priority, font_priority);
}

void MessagesManager::Show() {
    if (InState(HiddenState)) GetComponent<UiAnimator>()->Play(ShowState);
}

void MessagesManager::Hide() {
    if (!InState(ShowState)) return;
    GetComponent<UiAnimator>()->Play(HideState);
    Invoke("RunMessage", 2, [this] { RunMessage(); });
}

void MessagesManager::HideNow() {
    if (!InState(ShowState)) return;
    GetComponent<UiAnimator>()->Play(HideState);
    // Leaves time for the 0.35 s slide to end and the hidden state to begin, which RunMessage
    // insists on.
    Invoke("RunMessage", 0.6f, [this] { RunMessage(); });
}

// Works only while a message is showing, so further taps during the slide are ignored. The pending
// timed Hide is dropped first, leaving HideNow's short wait as the one scheduled call.
void MessagesManager::NextMessage() {
    if (!InState(ShowState)) return;
    CancelInvoke();
    StopAllCoroutines();
    HideNow();
}

void ImageOnClick::OnPointerClick(PointerEventData&) {
    for (MessagesManager* banner : GameObject::FindObjectsOfType<MessagesManager>()) banner->NextMessage();
}
