#include "ui/widgets/notification_badge.h"

#include "engine/text/rich_text.h"
#include "engine/ui/text.h"
#include "foundation/helpers/colors_library.h"

namespace NotificationBadge {

UiNode Build(UiNode button, NotificationDot dot) {
    const glm::vec4 green = ColorsLibrary::FromPacked(ColorsLibrary::green);
    UiNode badge = button.Image(NotificationsManager::ObjectName(dot), green).Anchor({1, 1}).Pivot({1, 1});
    badge.Size(Size, Size).Position(-2, -2);
    // Dark on the bright green, which white would not stand out from.
    badge.Label("Count", Bold("1"), 32).Stretch().Color(glm::vec4(0, 0, 0, 1));
    badge.Scale(0);
    return badge;
}

}  // namespace NotificationBadge
