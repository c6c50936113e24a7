// The global chat's requests, run on "ServerCOM" so that a scene change does not end them.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/chat/chat_message.h"
#include "online/chat/chat_notifier.h"
#include "online/chat/chat_replies.h"
#include "online/chat/populate_chat.h"
#include "online/chat/send_chat_message.h"
#include "online/gamedata/game_data_symchronized.h"
#include "online/replies/reply_records.h"
#include "online/requests/address_table.h"
#include "online/requests/request_parameters.h"
#include "online/sync/request_frame.h"
#include "online/sync/synchronization.h"
#include "ui/dialogs/dialog_manager.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lists = std::vector<PopulateChat*>;
using Fields = std::vector<::SendChatMessage*>;

Lists OpenLists() { return GameObject::FindObjectsOfType<PopulateChat>(); }
Fields OpenFields() { return GameObject::FindObjectsOfType<::SendChatMessage>(); }

// A timer that the game has no timers for counts as run out, so that nothing waits for ever.
bool RunOut(const Timers* timers, TimerType type) { return !timers || timers->IsTimerGo(type); }
void StartTimer(Timers* timers, TimerType type) {
    if (timers) timers->AcivateTimer(type);
}

// The start-up decides whether the game plays online and registers the player, so the polls wait
// for it to end; and no poll interrupts a jump.
bool HoldsChatPolls() {
    return GlobalVariables::IsPlayScene() || GlobalVariables::GetActiveSceneBuildIndex() < ScenesNumeration::HomeScene;
}

// The player's ids go to the server but never into the log: the address up to its query.
void LogAddress(const std::string& address) { Log::Info("Sync post_url: " + address.substr(0, address.find('?'))); }

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// One script request as a routine's child: the reply, or why there is none.
struct ChatExchange {
    std::string reply;
    bool failed = false;
};

void ShowRefusal(const std::string& reason) {
    if (DialogManager* dialogs = DialogManager::Find())
        dialogs->ShowSimpleDialog(ChatReplies::RefusalText(reason), false, true);
}

}  // namespace

void Synchronization::GetChatNotification() {
    if (!GlobalVariables::IsOffline()) StartCoroutine(GetChatNotificationIE());
}

Routine Synchronization::GetChatNotificationIE() {
    if (GameDataSymchronized::IsChatBanned()) co_return;
    while (!RunOut(timers.Get(), TimerType::CHAT_NOTIFICATION)) co_await NextFrame();
    // No poll during a jump; the first frame after it polls whatever the timer says.
    while (HoldsChatPolls()) {
        StartTimer(timers.Get(), TimerType::CHAT_NOTIFICATION);
        co_await NextFrame();
    }
    if (GlobalVariables::IsOffline()) co_return;
    const std::string address = AddressTable::Links().getMessagesNotificationURL +
                                RequestParameters().Text("uid", GlobalVariables::GetUIDR()).Query();
    ChatExchange exchange;
    Routine request = SendScriptRequest(
        address, [&exchange](const std::string& reply) { exchange.reply = reply; },
        [&exchange] { exchange.failed = true; });
    co_await request;
    if (exchange.failed) {
        // The server may be back a little later: poll again, less often the longer it stays away.
        chatRetrySeconds =
            chatRetrySeconds == 0 ? ChatRetryFirstSeconds : std::min(2 * chatRetrySeconds, ChatRetryLongestSeconds);
        co_await WaitForSeconds(chatRetrySeconds);
        GetChatNotification();
        co_return;
    }
    chatRetrySeconds = 0;
    ProcessChatResponse(exchange.reply, false);
    StartTimer(timers.Get(), TimerType::CHAT_NOTIFICATION);
    GetChatNotification();
}

void Synchronization::GetChatMessages(bool isInit) {
    if (GlobalVariables::IsOffline()) return;
    if (GetChat) StopCoroutine(GetChat);
    GetChat = StartCoroutine(GetChatMessagesIE(isInit));
}

Routine Synchronization::GetChatMessagesIE(bool isInit) {
    while (!RunOut(timers.Get(), TimerType::REFRESH_CHAT)) co_await NextFrame();
    if (GameDataSymchronized::IsChatBanned()) {
        for (PopulateChat* list : OpenLists()) list->ShowNotice(PopulateChat::BannedText);
        co_return;
    }
    const std::string address = AddressTable::Links().getMessagesURL +
                                RequestParameters().Int("pages", Store::Current().GetInt(ChatPagesKey)).Query();
    LogAddress(address);
    ChatExchange exchange;
    Routine request = SendScriptRequest(
        address, [&exchange](const std::string& reply) { exchange.reply = reply; },
        [&exchange] { exchange.failed = true; });
    co_await request;
    if (!exchange.failed) {
        const std::vector<std::string_view> records = SplitRecords(exchange.reply, '\0');
        for (PopulateChat* list : OpenLists()) list->SetTime(records.front());
        // Between the server's time and the empty last record, the rows; an empty board has none
        // and is shown as empty, with the field to write the first message.
        std::vector<ChatMessage> messages;
        for (size_t i = 1; i + 1 < records.size(); ++i) messages.push_back(ChatMessage::FromRow(records[i]));
        for (PopulateChat* list : OpenLists()) list->Populate(messages, isInit);
        for (::SendChatMessage* field : OpenFields()) field->EnableChatField(true);
    }
    StartTimer(timers.Get(), TimerType::REFRESH_CHAT);
    GetChat = 0;
    if (GlobalVariables::CompareScene(ScenesNumeration::ChatScene) && Store::Current().GetInt(ChatPagesKey) == 1)
        GetChatMessages(false);
}

void Synchronization::SendChatMessage(const std::string& message) {
    if (GlobalVariables::IsOffline() || SendChat) return;
    SendChat = StartCoroutine(SendChatMessageIE(message));
}

Routine Synchronization::SendChatMessageIE(std::string message) {
    // The handle stays set: a player the game data bans sends nothing more in this run.
    if (GameDataSymchronized::IsChatBanned()) co_return;
    for (::SendChatMessage* field : OpenFields()) field->SetButtonActive(false);
    while (!RunOut(timers.Get(), TimerType::SEND_CHAT_MESSAGE)) co_await NextFrame();
    const std::string uid = GlobalVariables::GetUIDR();
    const std::string name = ProfileLoaded::SJP_default.MSP.name;
    const ChatMessage own(-1, name, message, UtcNow(), uid);
    const std::string address =
        AddressTable::Links().addMessageURL +
        RequestParameters().Text("uid", uid).Text("name", name).Text("content", message).Query();
    LogAddress(address);
    ChatExchange exchange;
    Routine request = SendScriptRequest(
        address, [&exchange](const std::string& reply) { exchange.reply = reply; },
        [&exchange] { exchange.failed = true; });
    co_await request;
    if (!exchange.failed) {
        // A post the server refused is not on the board: the player hears why instead.
        if (const std::optional<std::string> refusal = ChatReplies::Refusal(exchange.reply)) {
            ShowRefusal(*refusal);
        } else {
            ProcessChatResponse(exchange.reply, true);
            for (PopulateChat* list : OpenLists()) list->AddMessage(own);
        }
    }
    StartTimer(timers.Get(), TimerType::SEND_CHAT_MESSAGE);
    SendChat = 0;
    for (::SendChatMessage* field : OpenFields()) {
        field->ClearField();
        field->SetButtonActive(true);
    }
}

void Synchronization::ProcessChatResponse(std::string_view reply, bool isMyCommentAdded) {
    for (const int id : ChatReplies::ChatIds(reply)) {
        if (isMyCommentAdded)
            ChatNotifier::OverrideID(id);
        else
            ChatNotifier::CheckNotificationStatus(id);
    }
}
