/*
 * Keeps the chat list in step with the board: Populate empties this object and rebuilds it from
 * templates, one row per message plus markers, or a notice when there are no messages. The page
 * count lives in the store under ChatPagesKey; Awake resets it, LoadMore raises it, and Populate
 * reads it to decide whether to offer more. LoadMore only clears the list and asks for messages,
 * so the list stays empty until the next Populate or ShowNotice. Start must have run before
 * Populate, which uses the text colour, last read ID and loading indicator it fetches.
 */
#include "online/chat/populate_chat.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "foundation/timing/extensions.h"
#include "online/chat/chat_notifier.h"
#include "online/chat/chat_replies.h"
#include "online/sync/synchronization.h"
#include "presentation/themes/theme_controller.h"
#include "ui/dialogs/wait_animation_properties.h"

#include <string>

namespace {

constexpr float ContentExtraHeight = 80;
constexpr float RowExtraHeight = 100;
constexpr float SmallestTitleSize = 32;
constexpr float LightThemeShade = 0.4f;

int StoredPages() { return Store::Current().GetInt(Synchronization::ChatPagesKey); }

// Null passes straight through, so a failed Find or Instantiate can be handed in and callers test
// only the result.
Text* LabelOf(GameObject* object) { return object ? object->GetComponent<Text>() : nullptr; }

// A label of the row's first five, in their order: id, name, content, date, user id.
Text* RowLabel(GameObject& row, size_t index) {
    const auto& children = row.transform.Children();
    return index < children.size() ? LabelOf(&children[index]->Owner()) : nullptr;
}

void SetSize(GameObject& object, float width, float height) {
    if (auto* rect = object.GetComponent<RectTransform>()) rect->SetSizeDelta({width, height});
}

}  // namespace

glm::vec4 PopulateChat::OwnNameColour() {
    // Only red, green and blue are scaled, so a channel of 0.5 becomes 0.2 on the light theme;
    // alpha is set to 1 because scaling it too would make the name see-through.
    const glm::vec4 green = ColorsLibrary::FromPacked(ColorsLibrary::green);
    // The palette's green reads on the dark backdrop; on the light one only a deep shade of it does.
    return ThemeController::IsDarkModeOn() ? green : glm::vec4(glm::vec3(green) * LightThemeShade, 1);
}

void PopulateChat::Awake() { Store::Current().SetInt(Synchronization::ChatPagesKey, 1); }

void PopulateChat::Start() {
    textColor = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    // Taken once and kept: Populate itself reports messages as read to ChatNotifier, while the
    // marker belongs where the player had stopped when the screen opened.
    last_saved_ID = ChatNotifier::GetLastReadID();
    loading_circle = GameObject::Find(LoadingObject);
}

void PopulateChat::Clear() {
    for (Transform* child : GetGameObject().transform.Children()) Destroy(&child->Owner());
}

void PopulateChat::ShowLoading(bool shown) {
    if (GameObject* circle = loading_circle.Get()) circle->SetActive(shown);
}

void PopulateChat::AddMessage(const ChatMessage& message) {
    GameObject* row = Templates::Instantiate(ChatPrefab, &GetGameObject());
    if (!row) return;
    // The order must match the order in which BuildRow creates its labels, as each text finds its
    // label by position alone.
    const std::string texts[] = {std::to_string(message.ID), message.name, message.content,
                                 ChatReplies::ShownDate(message.date), message.UID};
    for (size_t i = 0; i < std::size(texts); ++i) {
        Text* label = RowLabel(*row, i);
        if (!label) continue;
        // Another player's words, shown as typed: a tag in them is text, not markup.
        label->richText = false;
        label->SetText(texts[i]);
        label->SetColor(textColor);
    }
    // Has to follow the loop, which paints every label in textColor and would overwrite the
    // player's own colour.
    if (Text* name = RowLabel(*row, 1); name && message.UID == GlobalVariables::GetUIDR())
        name->SetColor(OwnNameColour());
    if (Text* content = RowLabel(*row, 2)) {
        // The width goes in first because the preferred height depends on where the lines wrap at
        // 980. A text measured at 50 then gets a content label 130 high and a row 150 high.
        SetSize(content->GetGameObject(), RowWidth, 0);
        const float height = content->PreferredHeight();
        SetSize(content->GetGameObject(), RowWidth, height + ContentExtraHeight);
        SetSize(*row, RowWidth, height + RowExtraHeight);
    }
}

void PopulateChat::SetTime(std::string_view record) {
    const std::optional<std::string> title = ChatReplies::ServerTimeTitle(record);
    // Without a readable time the title keeps whatever it showed before.
    if (!title) return;
    Text* label = LabelOf(GameObject::Find(TitleObject));
    if (!label) return;
    label->SetText(*title);
    // On one line beside the way back, however wide the screen's font makes the time.
    label->FitOnOneLine(label->Rect().Size().x, SmallestTitleSize);
}

void PopulateChat::AddMarker(const std::string& title, bool loadsMore) {
    GameObject* marker = Templates::Instantiate(ChatIndicator, &GetGameObject());
    if (!marker) return;
    if (GameObject* line = marker->FindChild("Line"))
        if (auto* image = line->GetComponent<UiImage>())
            image->SetColor(ColorsLibrary::FromPacked(ColorsLibrary::green));
    if (Text* label = LabelOf(marker->FindChild("Title"))) label->SetText(title);
    if (!loadsMore) return;
    if (auto* button = marker->GetComponent<Button>()) {
        // Emptied first so that a press runs LoadMore once, whatever listeners the instance came
        // with.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { LoadMore(); });
    }
}

void PopulateChat::Populate(const std::vector<ChatMessage>& messages, bool isInit) {
    Clear();
    ShowLoading(false);
    if (messages.empty()) {
        ShowNotice(EmptyBoardText);
    } else {
        // LoadMore has already raised the count by the time its reply is shown. At 5 stored pages
        // the marker still appears; pressing it makes 6, and the next build leaves it out.
        if (StoredPages() <= MaxPagesOffered) AddMarker(LoadMoreTitle, true);
        for (size_t i = 0; i < messages.size(); ++i) {
            AddMessage(messages[i]);
            // With IDs 7, 8, 9 and 8 last read, the marker lands between 8 and 9. With 9 last read
            // there is nothing newer, so the size test leaves it out; an ID not among the loaded
            // messages gives no marker either.
            if (i + 1 < messages.size() && messages[i].ID == last_saved_ID) AddMarker(NewMessagesTitle, false);
        }
    }
    ChatNotifier::MarkLastAsRead();
    // The list runs oldest first, so the back is the newest message. The empty test must come
    // first, since back() on an empty vector is undefined.
    if (!messages.empty() && messages.back().ID != -1 && GlobalVariables::CompareScene(ScenesNumeration::ChatScene))
        ChatNotifier::OverrideID(messages.back().ID);
    if (!isInit) return;
    GameObject* holder = GameObject::Find(Extensions::ObjectName);
    auto* extensions = holder ? holder->GetComponent<Extensions>() : nullptr;
    if (auto* scroll = GetGameObject().GetComponentInParent<ScrollRect>(); scroll && extensions)
        extensions->ForceScroll(*scroll, false);
}

void PopulateChat::ShowNotice(const std::string& text) {
    // Does its own clearing and hiding, so it can be called without a Populate before it.
    Clear();
    ShowLoading(false);
    GameObject* notice = Templates::Instantiate(NoticeTemplate, &GetGameObject());
    if (Text* label = LabelOf(notice)) label->SetText(text);
}

void PopulateChat::LoadMore() {
    Clear();
    // Raised before the request goes out, so that Populate already sees the new count when it
    // handles the reply.
    Store::Current().SetInt(Synchronization::ChatPagesKey, StoredPages() + 1);
    ShowLoading(true);
    for (WaitAnimationProperties* wait : GameObject::FindObjectsOfType<WaitAnimationProperties>()) wait->ShowAnim();
    if (Synchronization* synchronization = Synchronization::Find()) synchronization->GetChatMessages(true);
}
