// The query of a request and its signature: the caller's order, every value escaped as form data,
// locale-free numbers, "True"/"False", the list pairs, and the MD5 over the unescaped texts.
#include "online/requests/request_parameters.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/settings/global_variables.h"
#include "online/requests/request_hash.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using RequestHashTest = StoreTest;

TEST(RequestParameters, PairsKeepTheCallersOrderAndEveryValueIsEscaped) {
    RequestParameters parameters;
    parameters.Text("uid", "a b&c=d")
        .Int("score", -12)
        .Float("small", 0.00001f)
        .Float("large", 12345678.0f)
        .Float("half", 1.5f)
        .Bool("multi", true)
        .Bool("paid", false)
        // An id that came from a server is escaped like any other value.
        .Text("hill_id", "7/../x?y#z");
    EXPECT_EQ(parameters.Query(),
              "uid=a+b%26c%3Dd&score=-12&small=1E-05&large=1.234568E%2B07&half=1.5&multi=True&paid=False"
              "&hill_id=7%2F..%2Fx%3Fy%23z");
    EXPECT_EQ(RequestParameters().Query(), "");
}

TEST(RequestParameters, FormatStringJoinsTheEscapedValuesWithCommas) {
    const std::vector<float> floats{1.5f, 0.00001f, -2};
    const std::vector<int> ints{3, -40};
    const std::vector<std::string> texts{"a b", "ż,", ""};
    EXPECT_EQ(FormatString("wind", floats), "&wind=1.5,1E-05,-2");
    EXPECT_EQ(FormatString("hid", ints), "&hid=3,-40");
    EXPECT_EQ(FormatString("names", texts), "&names=a+b,%C5%BC%2C,");
    EXPECT_EQ(FormatString("none", std::vector<int>{}), "&none=");
}

TEST_F(RequestHashTest, ANameIsSentEscapedWhileItsPlainTextIsSigned) {
    ServerConfig config;
    config.secretKey = "TESTSECRET012345";
    GlobalVariables::SetServerConfig(config);
    const std::string uid = "u 1", name = "Adam Małysz", score = FloatToText(1234.5f);
    RequestParameters parameters;
    parameters.Text("name", name).Text("score", score).Text("uid", uid).Text("hash", RequestHash({uid, name, score}));
    // md5("u 1" "Adam Małysz" "1234.5" "TESTSECRET012345"), worked out apart from the game.
    EXPECT_EQ(parameters.Query(), "name=Adam+Ma%C5%82ysz&score=1234.5&uid=u+1&hash=792a2f6e771d382385cb3767473b500d");
    EXPECT_EQ(RequestHash({}), "a6d53b9b2d9ef3b262f80cb1b07f32cd");
}

}  // namespace
