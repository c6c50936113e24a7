// The serial module's assertions: each aborts with the condition that a caller broke. They are
// active in the Checked build that the tests run in.
#include "engine/serial/json_cursor.h"
#include "engine/serial/utf8.h"
#include "engine/serial/xml.h"

#include "tests/support/assert_death_test.h"

namespace {

class SerialAssertDeathTest : public AssertDeathCaseTest {};

TEST_P(SerialAssertDeathTest, Aborts) { EXPECT_DEATH(GetParam().call(), GetParam().message); }

constexpr const char* NotAScalarValue =
    "assertion failed: code <= 0x10FFFF && \\(code < 0xD800 \\|\\| code > 0xDFFF\\)";
constexpr const char* NotInAnObject = "assertion failed: failed \\|\\| .*IsObject\\(firstFlags.back\\(\\)\\)";
constexpr const char* NotInAnArray = "assertion failed: failed \\|\\| .*IsArray\\(firstFlags.back\\(\\)\\)";
constexpr const char* NoPlaceForTheFloats = "assertion failed: count >= 0 && \\(out \\|\\| count == 0\\)";

const DeathCase Cases[] = {
    {"ASurrogateIsNotWrittenAsUtf8",
     [] {
         std::string out;
         AppendUtf8(out, 0xD800);
     },
     NotAScalarValue},
    {"NoCodePointPastTheLastIsWrittenAsUtf8",
     [] {
         std::string out;
         AppendUtf8(out, 0x110000);
     },
     NotAScalarValue},
    {"AMemberIsNotReadBeforeItsObjectOpens",
     [] {
         JsonCursor cursor("{}");
         std::string key;
         cursor.NextMember(key);
     },
     NotInAnObject},
    {"AMemberIsNotReadFromAnArray",
     [] {
         JsonCursor cursor("[1]");
         std::string key;
         cursor.BeginArray();
         cursor.NextMember(key);
     },
     NotInAnObject},
    {"AnElementIsNotReadFromAnObject",
     [] {
         JsonCursor cursor(R"({"a": 1})");
         cursor.BeginObject();
         cursor.NextElement();
     },
     NotInAnArray},
    {"FloatsAreNotCountedBelowZero",
     [] {
         JsonCursor cursor("[1]");
         float value = 0;
         cursor.ReadFloats(&value, -1);
     },
     NoPlaceForTheFloats},
    {"FloatsHaveAPlaceToGo",
     [] {
         JsonCursor cursor("[1, 2]");
         cursor.ReadFloats(nullptr, 2);
     },
     NoPlaceForTheFloats},
    {"AValueIsNotAddedToANullNode", [] { XmlAddInt(XmlNode(), "Count", 1); }, "assertion failed: parent"},
    {"AValueIsNotAddedWithoutAName",
     [] {
         XmlDocument document;
         XmlAddFloat(document.append_child("Hill"), "", 1.0f);
     },
     "assertion failed: !name.empty\\(\\)"},
};

INSTANTIATE_TEST_SUITE_P(Serial, SerialAssertDeathTest, testing::ValuesIn(Cases), DeathCaseName);

// The cursor's checks are on the reader's order of calls, not on the text: a reader that walks on
// after a text of the wrong shape failed the cursor is told false, not stopped.
TEST(JsonCursorAsserts, AFailedCursorAnswersFalseWhereverItIsAsked) {
    JsonCursor cursor(R"([1, 2])");
    std::string key;
    EXPECT_FALSE(cursor.BeginObject());
    EXPECT_FALSE(cursor.NextMember(key));
    EXPECT_FALSE(cursor.NextElement());
    EXPECT_TRUE(cursor.Failed());
}

}  // namespace
