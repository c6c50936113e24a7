// NotificationBadge: the object that shows one notification dot (NotificationsManager), a green
// count badge at the top right of a button, hidden until its dot is switched on.
#pragma once

#include "engine/ui/ui_node.h"
#include "ui/widgets/notifications_manager.h"

namespace NotificationBadge {

// Small enough to sit in a tab's corner above its label.
constexpr float Size = 44;

UiNode Build(UiNode button, NotificationDot dot);

}  // namespace NotificationBadge
