// MessagesManager: the banner strip of a screen. It reads the stored banner list (written by the
// online services), keeps what applies to this build and platform, orders it by importance and
// shows the messages in turn, each for its own time and in its priority's colours; a tap moves on
// (ImageOnClick). Offline it shows the built-in message on the limits of offline play; either way
// the online services show or hide their offline sign to match (ServiceHooks::setOfflineIndicator).
#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"
#include "ui/banners/banner_messages.h"

#include <glm/glm.hpp>

#include <vector>

class MessagesManager : public Component {
public:
    static constexpr const char* QuantityKey = "MessageTopHeaderQuantity";
    static constexpr const char* RecordKey = "MessageTopHeader";
    static constexpr const char* HiddenState = "MessageHidden";
    static constexpr const char* ShowState = "MessageShow";
    static constexpr const char* HideState = "MessageHide";

    std::vector<MessageTopHeader> messages;
    glm::vec4 bck_default{214 / 255.f, 214 / 255.f, 214 / 255.f, 1},
        font_default{192 / 255.f, 192 / 255.f, 192 / 255.f, 1};
    glm::vec4 bck_default_dark{17 / 255.f, 17 / 255.f, 17 / 255.f, 1},
        font_default_dark{60 / 255.f, 60 / 255.f, 60 / 255.f, 1};
    glm::vec4 bck_important{201 / 255.f, 221 / 255.f, 213 / 255.f, 1},
        font_important{68 / 255.f, 204 / 255.f, 192 / 255.f, 1};
    glm::vec4 bck_important_dark{9 / 255.f, 58 / 255.f, 38 / 255.f, 1},
        font_important_dark{28 / 255.f, 123 / 255.f, 114 / 255.f, 1};
    glm::vec4 bck_very_important{1, 195 / 255.f, 155 / 255.f, 1},
        font_very_important{206 / 255.f, 121 / 255.f, 64 / 255.f, 1};
    glm::vec4 bck_very_important_dark{130 / 255.f, 55 / 255.f, 6 / 255.f, 1},
        font_very_important_dark{204 / 255.f, 87 / 255.f, 10 / 255.f, 1};
    glm::vec4 bck_priority{221 / 255.f, 201 / 255.f, 201 / 255.f, 1},
        font_priority{204 / 255.f, 68 / 255.f, 68 / 255.f, 1};
    glm::vec4 bck_priority_dark{144 / 255.f, 27 / 255.f, 22 / 255.f, 1},
        font_priority_dark{72 / 255.f, 23 / 255.f, 23 / 255.f, 1};
    int currentPlatformIndex = -1;
    int iterator = 0;
    bool messagesRunning = false;

    void Start() override;

    void RefreshMessages();
    void Run();
    void RunMessage();
    void Show();
    void Hide();
    void HideNow();
    void NextMessage();
    static MessageTopHeader ReadMessage(int number);

private:
    bool InState(const char* state) const;
    void Paint(const MessageTopHeader& message);
};

// The click receiver on the banner's picture: a tap shows the next message of every banner.
class ImageOnClick : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEventData& data) override;
};
