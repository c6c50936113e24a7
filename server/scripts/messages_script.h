// messages.php: the banner messages, one LF line of eight TAB fields per banner (enabled, message,
// message_PL, showtime, priority, build_min, build_max, banned_platforms). It takes no parameters.
#pragma once

#include "server/scripts/script.h"

namespace LocalServer {

ScriptAnswer GetMessages(const ScriptContext& context);

}  // namespace LocalServer
