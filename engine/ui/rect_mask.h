// RectMask: clips the drawing and the pointer hits of everything below it to its own rectangle;
// the viewport of a scroll view carries one.
#pragma once

#include "engine/core/component.h"

class RectMask : public Component {};
