// DepthComparison: how a fragment's depth is compared with what the depth buffer already holds;
// it is drawn when the comparison passes. ALWAYS ignores the buffer (drawn over everything).
#pragma once

enum class DepthComparison { NEVER, LESS, EQUAL, LESS_EQUAL, GREATER, NOT_EQUAL, GREATER_EQUAL, ALWAYS };
