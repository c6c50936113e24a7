// Query parameters are read decoded as form data, from the query string alone.
#include "server/http/script_request.h"

#include <gtest/gtest.h>

using namespace LocalServer;

namespace {

// The target is the raw path and query; value is the decoded text, empty when the parameter is
// absent.
struct ParamCase {
    const char* target;
    const char* name;
    const char* value;
};

TEST(ScriptRequest, ReadsEachParameterDecoded) {
    // A broken escape such as %zz or a cut-off %4 stays as it is, an empty pair from "?&" is
    // skipped, and the first of two equal names wins.
    const ParamCase cases[] = {
        {"/s.php?name=Jan+Kowalski&score=1.5", "name", "Jan Kowalski"},
        {"/s.php?name=Jan+Kowalski&score=1.5", "score", "1.5"},
        {"/s.php?name=%C5%81%C3%B3d%C5%BA", "name", "Łódź"},
        {"/s.php?name=a%2Bb%26c%3Dd", "name", "a+b&c=d"},
        {"/s.php?name=%zz%4", "name", "%zz%4"},
        {"/s.php?&uid=u1&hill_id=7", "uid", "u1"},
        {"/s.php?uid=first&uid=second", "uid", "first"},
        {"/s.php?uid=u1", "did", ""},
        {"/messages.php", "uid", ""},
    };
    for (const ParamCase& c : cases) EXPECT_EQ(ScriptRequest(c.target).Param(c.name), c.value) << c.target;
}

TEST(ScriptRequest, KeepsTheDecodedQueryInItsOrder) {
    // The empty pair between the two & is dropped and the bare flag gains a "=". Decoding happens
    // after the split, so the %2F becomes part of the value.
    EXPECT_EQ(ScriptRequest("/s.php?uid=Jan+K%C3%B3wal&&did=d%2F1&flag").DecodedQuery(), "uid=Jan Kówal&did=d/1&flag=");
    EXPECT_EQ(ScriptRequest("/messages.php").DecodedQuery(), "");
}

TEST(ScriptRequest, ReadsAPayloadFieldFromTheBodyAndNeverAsAParameter) {
    // The body repeats uid with another value, to show that it cannot replace the one in the
    // query.
    const ScriptRequest request("/s.php?uid=u1", "myField=myData&hillData=%3Cx+a%3D%221%22%2F%3E&uid=u2");
    EXPECT_EQ(request.PayloadField("hillData"), "<x a=\"1\"/>");
    EXPECT_EQ(request.PayloadField("myField"), "myData");
    EXPECT_EQ(request.PayloadField("other"), "");
    EXPECT_EQ(request.Param("uid"), "u1");
    EXPECT_EQ(request.Param("hillData"), "");
    // The separation holds the other way too: a field in the query is not taken for a payload.
    EXPECT_EQ(ScriptRequest("/s.php?hillData=x").PayloadField("hillData"), "");
}

}  // namespace
