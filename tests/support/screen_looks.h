// The four looks every screen picture is rendered in: portrait 1080 x 1920 and landscape
// 1920 x 1080, each in the light and the dark theme, with their test names, printouts and file
// suffixes; and the check that a part of a screen keeps out of the safe margin.
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <ostream>
#include <string>

struct ScreenLook {
    glm::ivec2 size;
    bool dark;

    bool Portrait() const { return size.y > size.x; }
    // "_portrait_light.png" and the like.
    std::string FileSuffix() const {
        return std::string(Portrait() ? "_portrait" : "_landscape") + (dark ? "_dark" : "_light") + ".png";
    }
};

inline auto AllScreenLooks() {
    return ::testing::Values(ScreenLook{{1080, 1920}, false}, ScreenLook{{1080, 1920}, true},
                             ScreenLook{{1920, 1080}, false}, ScreenLook{{1920, 1080}, true});
}

inline void PrintTo(const ScreenLook& look, std::ostream* os) {
    *os << look.size.x << 'x' << look.size.y << (look.dark ? " dark" : " light");
}

inline std::string ScreenLookName(const ::testing::TestParamInfo<ScreenLook>& look) {
    return std::string(look.param.Portrait() ? "Portrait" : "Landscape") + (look.param.dark ? "Dark" : "Light");
}

// Everything a player reads or touches lies inside the 48-unit safe margin of a `size` screen.
inline void ExpectInsideSafeMargin(const GameObject* node, glm::ivec2 size, const std::string& what) {
    ASSERT_TRUE(node) << what;
    const auto corners = node->GetComponent<RectTransform>()->GetWorldCorners();
    const float margin = 47.0f * static_cast<float>(std::min(size.x, size.y)) / 1080.0f;
    EXPECT_GE(corners[0].x, margin) << what;
    EXPECT_GE(corners[0].y, margin) << what;
    EXPECT_LE(corners[2].x, size.x - margin) << what;
    EXPECT_LE(corners[2].y, size.y - margin) << what;
}
