#include "app/scenes/scene_builders.h"

#include "online/chat/chat_screen.h"

// The global chat; the per-scene schedule asks for its first page once it has loaded.
void BuildChatScene(Scene& scene) {
    BuildManagers(scene);
    ChatScreen::Build();
}
