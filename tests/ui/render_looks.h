// The four looks every screen picture is drawn in: portrait 1080x1920 and landscape 1920x1080, in
// the light and the dark theme, as test parameters with readable names.
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <string>

struct Look {
    glm::ivec2 size;
    bool dark;

    bool Portrait() const { return size.y > size.x; }
    // "_portrait_light" and the like, for picture file names.
    std::string Suffix() const {
        return std::string(Portrait() ? "_portrait" : "_landscape") + (dark ? "_dark" : "_light");
    }
};

inline auto AllLooks() {
    return ::testing::Values(Look{{1080, 1920}, false}, Look{{1080, 1920}, true}, Look{{1920, 1080}, false},
                             Look{{1920, 1080}, true});
}

inline std::string LookName(const ::testing::TestParamInfo<Look>& look) {
    return std::string(look.param.Portrait() ? "Portrait" : "Landscape") + (look.param.dark ? "Dark" : "Light");
}
