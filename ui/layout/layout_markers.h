// Markers that layouts may carry; nothing reads them yet, and they have no behaviour of their own.
#pragma once

#include "engine/core/component.h"

class DontScaleMe : public Component {};
class LineFixerManager : public Component {};
