// The banner strip a screen puts at its top: the message card "InformationDialog" (its
// "Background" and the text under "Objects") sliding in and out by the states "MessageHidden",
// "MessageShow" and "MessageHide", driven by its MessagesManager. It spans the parent's top within
// the screen's margins, `height` tall.
#pragma once

#include "engine/ui/ui_node.h"

UiNode BuildBanner(UiNode parent, float height = 220, float fontSize = 38);
