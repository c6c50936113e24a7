/*
 * Runs a table of raw texts through both calls of TypedNumber: Clean must return the characters
 * that make up the number, and Read must return its value, or nothing when those characters give
 * no usable float.
 */
#include "creator/controls/typed_number.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedNumber, KeepsOnlyTheNumberOfWhatTheCellShowsOrThePlayerTyped) {
    struct Case {
        const char* typed;
        const char* cleaned;
        std::optional<float> value;
    } cases[] = {
        {"-1-2.3.4", "-12.34", -12.34f},
        {"12.5 m", "12.5", 12.5f},
        {"x1.5", "1.5", 1.5f},
        {"-x1.50", "-1.50", -1.5f},
        {"+5", "5", 5.0f},
        {"1,5", "1.5", 1.5f},  // a decimal comma is the point, not dropped
        {"1,5.2", "1.52", 1.52f},
        {"TRANSPARENT 1", "1", 1.0f},
        {"<10", "10", 10.0f},
        {"L&R", "", std::nullopt},
        {"abc", "", std::nullopt},
        {"-", "-", std::nullopt},
        {".", ".", std::nullopt},
        {" -5", "5", 5.0f},  // only a minus that starts the text counts
        {".5", ".5", 0.5f},
        {"5.", "5.", 5.0f},
        {"1000", "1000", 1000.0f},
        {"9999999999999999999999999999999999999999", "9999999999999999999999999999999999999999", std::nullopt},
    };
    // Both calls get the raw text, so Read can't count on a cleaned one. The long row of nines
    // keeps its text but reads as nothing, being too large for a float.
    for (const Case& c : cases) {
        EXPECT_EQ(TypedNumber::Clean(c.typed), c.cleaned) << c.typed;
        EXPECT_EQ(TypedNumber::Read(c.typed), c.value) << c.typed;
    }
}

}  // namespace
