// The framing helper: separators between records and fields only, empty ones kept in place.
#include "server/http/reply.h"

#include <gtest/gtest.h>

using namespace LocalServer;

namespace {

TEST(Reply, JoinsFieldsByTabAndRecordsByTheirSeparatorOnlyBetweenThem) {
    using Reply::Lf;
    using Reply::Nul;
    using Reply::Tab;
    const std::string tab(1, Tab);
    EXPECT_EQ(Reply::Records(Nul, {{"A:", "1"}, {}, {"B:", "", "x"}}),
              "A:" + tab + "1" + Nul + Nul + "B:" + tab + tab + "x");
    EXPECT_EQ(Reply::Lines({{"a", "b"}, {"c"}}), "a" + tab + "b" + Lf + "c");
    EXPECT_EQ(Reply::Records(Nul, {}), "");
}

}  // namespace
