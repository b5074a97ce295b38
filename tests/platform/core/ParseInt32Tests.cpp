/*
 * Feeds a table of texts to ParseInt32 and compares each answer with the expected number, or with
 * nullopt where the text must be refused whole.
 */
#include "platform/core/text/Format.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(ParseInt32, ReadsSignedDecimalsAndRefusesTheRest)
{
    struct SCase
    {
        std::string_view Text;
        std::optional<std::int32_t> Expected;
    };
    // Outer blanks and one leading sign pass; 2147483648 is one past the largest 32-bit value and
    // gives nullopt, not a wrapped number.
    const SCase cases[] = {
        {"42", 42},
        {" -17 ", -17},
        {"+5", 5},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& item : cases)
    {
        EXPECT_EQ(ParseInt32(item.Text), item.Expected) << "text '" << item.Text << "'";
    }
}
