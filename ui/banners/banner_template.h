// The banner strip a screen puts at its top: the message card "InformationDialog" (its
// "Background" and the text under "Objects") sliding in and out by the states "MessageHidden",
// "MessageShow" and "MessageHide", driven by its MessagesManager.
#pragma once

#include "engine/ui/ui_node.h"

UiNode BuildBanner(UiNode parent);
