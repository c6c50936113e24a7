// The geometry module's assertions: each aborts with the condition that a caller broke. They are
// active in the Checked build that the tests run in.
#include "engine/geometry/triangulation.h"

#include "tests/support/assert_death_test.h"

namespace {

class GeometryAssertDeathTest : public AssertDeathTest {};

TEST_F(GeometryAssertDeathTest, AConstraintJoinsTwoOfTheGivenPoints) {
    const std::vector<glm::vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const std::array<int, 2>& segment : {std::array{0, 4}, std::array{-1, 2}})
        EXPECT_DEATH(TriangulateConstrained(square, {{0, 2}, segment}),
                     "assertion failed: isPoint\\(s\\[0\\]\\) && isPoint\\(s\\[1\\]\\)")
            << segment[0] << "-" << segment[1];
}

}  // namespace
