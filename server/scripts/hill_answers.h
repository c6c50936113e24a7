// The answers the online hills' scripts share: the RES record of an upload or a delete, and a
// refusal whose verdict names its reason.
#pragma once

#include "server/scripts/script.h"

#include <string_view>

namespace LocalServer {

ScriptAnswer HillAccepted();
ScriptAnswer HillRefused(std::string_view reason);

}  // namespace LocalServer
