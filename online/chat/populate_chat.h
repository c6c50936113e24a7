// PopulateChat: the chat screen's list of messages, on the content of its scroll view. Each reply
// of the board rebuilds it: a "LOAD MORE MESSAGES" marker first while fewer than 6 pages are
// loaded, then the messages oldest first, with a "NEW MESSAGES" marker after the last one the
// player had read when the screen opened. Names and texts come from other players, so they are
// shown as written, never read as markup.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "online/chat/chat_message.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

class GameObject;

class PopulateChat : public Component {
public:
    static constexpr const char* RowTemplate = "Chat/ChatRow";
    static constexpr const char* MarkerTemplate = "Chat/ChatIndicator";
    static constexpr const char* NoticeTemplate = "Chat/ChatNotice";
    static constexpr const char* TitleObject = "TitleShoutbox";
    static constexpr const char* LoadingObject = "CanvasCircleAnimation";
    static constexpr const char* LoadMoreTitle = "LOAD MORE MESSAGES";
    static constexpr const char* NewMessagesTitle = "NEW MESSAGES";
    static constexpr const char* EmptyBoardText = "NO MESSAGES YET";
    static constexpr const char* BannedText = "YOU ARE BANNED FROM THE CHAT";
    static constexpr int MaxPagesOffered = 5;
    static constexpr float RowWidth = 980;

    std::string ChatPrefab = RowTemplate;
    std::string ChatIndicator = MarkerTemplate;
    glm::vec4 textColor{1};
    int last_saved_ID = -1;
    Ref<GameObject> loading_circle;

    // The screen starts with its first page.
    void Awake() override;
    void Start() override;

    void AddMessage(const ChatMessage& message);
    // Shows the server's time from the reply's first record in the title.
    void SetTime(std::string_view record);
    void LoadMore();
    void Populate(const std::vector<ChatMessage>& messages, bool isInit);
    // The player's own name on the board: the palette's green, in a shade that reads on the theme.
    static glm::vec4 OwnNameColour();
    // One line instead of the list, the loading indicator hidden: the empty board, or the ban.
    void ShowNotice(const std::string& text);

private:
    void Clear();
    void AddMarker(const std::string& title, bool loadsMore);
    void ShowLoading(bool shown);
};
