// ChatScreen: the chat scene's screen "CanvasChat": the header with the way back and the title
// "TitleShoutbox", the board's list under a loading indicator, and the send field (hidden until the
// first list is built): across the bottom in portrait, beside the board on the right in landscape.
// It also registers the list's row, marker and notice templates.
#pragma once

class GameObject;

namespace ChatScreen {

constexpr const char* CanvasName = "CanvasChat";
constexpr const char* ListPath = "Board/Fit/Scroll/Viewport/Content";
constexpr const char* FieldPath = "SendBar";
constexpr int CharacterLimit = 200;

void RegisterTemplates();
// Laid out for the current screen's orientation in the current theme.
GameObject* Build();

}  // namespace ChatScreen
