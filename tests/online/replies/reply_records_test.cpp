// Reply framing: records on NUL or LF with the empty ones kept, fields on TAB, the CR of a CR LF
// line end dropped, and keys compared whole.
#include "online/replies/reply_records.h"
#include "foundation/helpers/helper_functions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::literals;
using Views = std::vector<std::string_view>;

TEST(ReplyRecords, RecordsSplitOnTheirSeparatorAndEmptyOnesKeepTheirPlace) {
    struct Case {
        std::string_view reply;
        char separator;
        Views records;
    };
    const Case cases[] = {
        {"A:\t1\0\0B:\t2"sv, '\0', {"A:\t1", "", "B:\t2"}},
        {"A\nB\n"sv, '\n', {"A", "B", ""}},
        {""sv, '\0', {""}},
        // A line break inside a NUL record is text of the record.
        {"A:\tx\ny\0B:"sv, '\0', {"A:\tx\ny", "B:"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitRecords(c.reply, c.separator), c.records) << c.reply;
}

TEST(ReplyRecords, FieldsSplitOnTabAndTheLastLosesTheCarriageReturnOfItsLineEnd) {
    struct Case {
        std::string_view record;
        Views fields;
    };
    const Case cases[] = {
        {"PRP:\t1\t\t3", {"PRP:", "1", "", "3"}},
        {"REG:\t1\t-\r", {"REG:", "1", "-"}},
        {"K:\ta\r\nb", {"K:", "a\r\nb"}},
        {"\r", {""}},
        {"", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitFields(c.record), c.fields) << c.record;
}

TEST(ReplyRecords, AKeyMatchesOnlyAFieldZeroThatIsExactlyIt) {
    const std::string reply = HelperFunctions::ReplaceBRwithNewline(
        "SR_ID:\t5\0XSR_ID:\t6\0SR_ID: \t7\0sr_id:\t8\0SR_ID\t9\0\0GMODE:\ta<br />b"s);
    const std::vector<ReplyFields> records = ReadRecords(reply, '\0');
    ASSERT_EQ(records.size(), 7u);
    std::vector<size_t> matching;
    for (size_t i = 0; i < records.size(); ++i)
        if (HasKey(records[i], "SR_ID:")) matching.push_back(i);
    EXPECT_EQ(matching, std::vector<size_t>{0});
    EXPECT_FALSE(HasKey(records[5], "SR_ID:"));
    ASSERT_TRUE(HasKey(records[6], "GMODE:"));
    EXPECT_EQ(records[6][1], "a\r\nb");
}

}  // namespace
