// The four looks every screen picture is rendered in: portrait 1080 x 1920 and landscape
// 1920 x 1080, each in the light and the dark theme, with their test names and file suffixes.
#pragma once

#include <gtest/gtest.h>
#include <glm/glm.hpp>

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

inline std::string ScreenLookName(const ::testing::TestParamInfo<ScreenLook>& look) {
    return std::string(look.param.Portrait() ? "Portrait" : "Landscape") + (look.param.dark ? "Dark" : "Light");
}
