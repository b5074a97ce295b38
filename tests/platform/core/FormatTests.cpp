/*
 * Tests the text helpers of the core: printing and widening floats, filling format holes, joining,
 * measuring and checking UTF-8, and naming enumerators, along with the insertion-ordered map.
 * Expected values are written out literally, mostly as tables of cases run through a loop, so the
 * exact output is part of what is fixed here. Many cases sit directly on either side of a limit,
 * such as the switch to an exponent or the last valid code point.
 */
#include "platform/core/text/Format.h"

#include "platform/core/OrderedMap.h"
#include "platform/core/text/EnumNames.h"
#include "platform/core/text/Utf8.h"
#include "platform/core/text/WidenAsWritten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ranges>
#include <stdexcept>

using namespace Platform;

namespace FormatTestsDetail
{
// Storm follows Rain and is 5, while 1 to 3 stay unused. Downpour shares the value 4 with Rain, so
// the two can be told apart by name but not by value.
enum class EWeather
{
    Clear,
    Rain = 4,
    Storm,
    Downpour = Rain,
};
ENUM_NAMES(EWeather, Clear, Rain, Storm, Downpour)
} // namespace FormatTestsDetail

// A price read into a float goes on as a double with the digits it was written with, not the float's nearest value.
TEST(FormatTest, AFloatWidensToTheDoubleOfItsShortestDigits)
{
    EXPECT_EQ(WidenAsWritten(4.99f), 4.99);
    EXPECT_NE(static_cast<double>(4.99f), 4.99) << "what a plain widening gives";
    EXPECT_EQ(WidenAsWritten(0.1f), 0.1);
    EXPECT_EQ(WidenAsWritten(-1234.5f), -1234.5);
    EXPECT_EQ(WidenAsWritten(3e-7f), 3e-7);
    EXPECT_EQ(WidenAsWritten(std::numeric_limits<float>::infinity()), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(WidenAsWritten(std::numeric_limits<float>::quiet_NaN())));
}

TEST(FormatTest, FloatsPrintTheirShortestDigitsWithoutAnExponentInTheEverydayRange)
{
    struct SCase
    {
        double Value;
        bool IsFloat;
        std::string_view Expected;
    };
    // Pairs of cases mark both ends of the plain range: 123456789012345 and 0.0001 print in full,
    // while 1e15 and 0.00001 take an exponent. Exponents have a sign and at least two digits, as
    // in "1E-05".
    const SCase cases[] = {
        {0.1, true, "0.1"},
        {3.0, true, "3"},
        {-2.5, true, "-2.5"},
        {1000000.0, true, "1000000"},
        {12000.0, false, "12000"},
        {1e10, false, "10000000000"},
        {123456789012345.0, false, "123456789012345"},
        {1e15, false, "1E+15"},
        {1.5e20, true, "1.5E+20"},
        {0.0001, false, "0.0001"},
        {0.00012, true, "0.00012"},
        {0.00001, false, "1E-05"},
        {1.5e-7, false, "1.5E-07"},
        {1e-300, false, "1E-300"},
        {0.3, false, "0.3"},
        {0.0, true, "0"},
        {-0.0, false, "-0"},
        {std::numeric_limits<double>::infinity(), false, "Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), true, "NaN"},
    };
    for (const auto& c : cases)
    {
        // The width decides the digits. A value such as 0.1 is narrowed to float first, and has to
        // print as "0.1" and not with the digits of the float's exact value.
        std::string text = c.IsFloat ? ToText(static_cast<float>(c.Value)) : ToText(c.Value);
        EXPECT_EQ(text, c.Expected) << c.Value;
    }
    // The digits are the shortest that read back as the same value, in both widths.
    EXPECT_EQ(ToText(0.1f + 0.2f), "0.3");
    // In double the sum is not the nearest value to 0.3, so it needs all seventeen digits to read
    // back the same.
    EXPECT_EQ(ToText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(ToText(16777216.0f), "16777216");
}

TEST(FormatTest, HolesTakeTheirArgumentsByNumberWithOptionalNumberFormats)
{
    EXPECT_EQ(Format("{1} of {0}, {1} again", 10, "three"), "three of 10, three again");
    // Doubled braces print as single ones and take no argument, so only the second {0} is a hole.
    EXPECT_EQ(Format("{{0}} is {0}", true), "{0} is True");
    EXPECT_EQ(Format("Reward: {0}", 1500000.0f), "Reward: 1500000");
    EXPECT_EQ(Format("{0:N0} coins", 1234567), "1,234,567 coins");
    EXPECT_EQ(Format("{0:F2}", 2.5f), "2.50");
    EXPECT_EQ(Format("{0:D3}", 7), "007");
    EXPECT_EQ(Format("{0:P0}", 0.25), "25%");
    EXPECT_EQ(Format("{0:F1}", "text"), "text") << "a format on a hole that is no number leaves the text as it is";
    EXPECT_EQ(FormatNumber(-1234.5, "N1"), "-1,234.5");
    // The value rounds to zero at two places, and the sign has to go with it.
    EXPECT_EQ(FormatNumber(-0.001, "F2"), "0.00") << "no negative zero";
    // Three ways to be malformed: a hole numbered past the last argument, one that is not closed,
    // and one without a number.
    EXPECT_THROW(Format("{0} and {1}", 1), std::invalid_argument);
    EXPECT_THROW(Format("{0", 1), std::invalid_argument);
    EXPECT_THROW(Format("{x}", 1), std::invalid_argument);
}

// Formats come from language files: a wild one is refused as a bad format, and a value without whole digits prints
// as the number it is, rather than asking for gigabytes or converting what no integer holds.
TEST(FormatTest, WildNumberFormatsAndValuesAreRefusedOrPrintedPlainly)
{
    for (const char* pattern : {"{0:D2000000000}", "{0:F2000000000}", "{0:N100}", "{0:F-3}", "{0:P-1}"})
    {
        EXPECT_THROW(Format(pattern, 7), std::invalid_argument) << pattern;
    }
    // D asks for whole digits, but 1e300 and -1e19 lie outside the 64-bit integers, whose lowest
    // value is about -9.2e18. Converting them would be undefined behaviour, so they print as
    // ToText would.
    EXPECT_EQ(FormatNumber(1e300, "D2"), "1E+300");
    EXPECT_EQ(FormatNumber(-1e19, "D"), "-1E+19");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "D3"), "NaN");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "D3"), "-Infinity");
    // The width counts digits and not the sign, so the result has six characters.
    EXPECT_EQ(FormatNumber(-42, "D5"), "-00042");
    // One digit, the point and 99 decimals make 101 characters. A precision of 99 is still taken,
    // while the N100 above is refused.
    EXPECT_EQ(FormatNumber(1.5, "F99").size(), 101u);
}

TEST(FormatTest, JoinPutsTheSeparatorOnlyBetweenItemsEvenWhenAnItemIsEmpty)
{
    EXPECT_EQ(Join(std::vector<int>{}, ", "), "");
    EXPECT_EQ(Join(std::vector<int>{7}, ", "), "7");
    // Separators depend on an item's position and not on whether any text was written yet;
    // otherwise the leading empty item would lose its comma.
    EXPECT_EQ(Join(std::vector<std::string>{"", "b", ""}, ", "), ", b, ");
    // A filter view can only be iterated when it is not const, so Join may not take its range by
    // const reference alone.
    EXPECT_EQ(Join(std::vector<int>{1, 2, 3, 4} | std::views::filter([](int n) { return n % 2 == 0; }), "+"), "2+4");
}

TEST(FormatTest, LengthsCountUtf16Units)
{
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf16Length("abc"), 3u);
    EXPECT_EQ(Utf16Length("\xC3\xA9t\xC3\xA9"), 3u); // "été": two-byte letters are one unit each
    EXPECT_EQ(Utf16Length("\xE2\x82\xAC"), 1u);      // the euro sign
    EXPECT_EQ(Utf16Length("a\xF0\x9F\x98\x80"), 3u); // a letter and a smiley, a surrogate pair
    // Damaged text: a stray continuation byte and a sequence cut short count a unit a byte, and a cut agrees.
    EXPECT_EQ(Utf16Length("\200ab"), 3u);
    // One unit for the letter and one for each of the two bytes of the unfinished euro sign.
    EXPECT_EQ(Utf16Length("a\xE2\x82"), 3u);
    EXPECT_EQ(Utf16Prefix("\200ab", 2), "\200a");
    // A lead byte before the letter a, or an overlong form, is no sequence: the letter keeps its own unit.
    EXPECT_EQ(Utf16Length("\xC3\x61"), 2u);
    EXPECT_EQ(Utf16Length("\xC0\xAF"), 2u);

    // A cut is whole characters, and never half of a surrogate pair.
    const struct
    {
        std::string_view Text;
        std::size_t Units;
        std::string_view Prefix;
    } cuts[] = {
        {"abc", 5, "abc"}, {"abc", 0, ""}, {"été", 2, "ét"}, {"a😀b", 2, "a"}, {"a😀b", 3, "a😀"},
    };
    // In "a😀b" the letter takes one unit and the smiley two. A limit of 2 would cut the pair, so
    // the prefix stops after "a"; a limit of 3 takes both. A limit past the end returns the whole
    // text.
    for (const auto& cut : cuts)
    {
        EXPECT_EQ(Utf16Prefix(cut.Text, cut.Units), cut.Prefix) << cut.Text << " to " << cut.Units;
    }
}

TEST(Utf8Test, OnlyWellFormedSequencesAreValid)
{
    // The cases lie on the edges of the valid ranges. ED 9F BF is U+D7FF and EE 80 80 is U+E000,
    // the neighbours of the surrogates, and F4 8F BF BF is U+10FFFF, directly before the refused
    // F4 90 80 80. Checking only lead bytes and continuation bits would let the overlong forms and
    // surrogates through.
    const struct
    {
        const char* Name;
        std::string_view Text;
        bool Valid;
    } cases[] = {
        {"empty", "", true},
        {"plain ASCII", "{\"Hits\": [1, 2]}\t\n", true},
        {"two bytes, lowest and highest", "\xC2\x80 \xDF\xBF", true},
        {"three bytes, on both sides of the surrogates", "\xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBF", true},
        {"four bytes, up to U+10FFFF", "\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF", true},
        {"overlong slash in two bytes", "\xC0\xAF", false},
        {"overlong in two bytes from C1", "\xC1\xBF", false},
        {"overlong in three bytes", "\xE0\x9F\xBF", false},
        {"overlong in four bytes", "\xF0\x8F\xBF\xBF", false},
        {"high surrogate", "\xED\xA0\x80", false},
        {"low surrogate", "\xED\xBF\xBF", false},
        {"U+110000", "\xF4\x90\x80\x80", false},
        {"lead byte past F4", "\xF5\x80\x80\x80", false},
        {"byte FF", "a\xFF", false},
        {"stray continuation byte", "a\x80", false},
        {"two bytes cut short", "a\xC3", false},
        {"three bytes cut short", "\xE2\x82", false},
        {"four bytes cut short", "\xF0\x9F\x98", false},
        {"lead byte before the letter a", "\xC3\x61", false},
        {"four bytes with the letter a last", "\xF0\x9F\x98\x61", false},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(IsValidUtf8(test.Text), test.Valid) << test.Name;
    }
}

TEST(EnumNamesTest, NamesAndParsesEnumeratorsAndPrintsUnnamedValuesAsNumbers)
{
    using FormatTestsDetail::EWeather;
    EXPECT_EQ(EnumName(EWeather::Storm), "Storm");
    EXPECT_EQ(EnumName(EWeather::Downpour), "Rain") << "the first listed name of a shared value wins";
    EXPECT_EQ(EnumName(static_cast<EWeather>(9)), "9");
    EXPECT_EQ(EnumParse<EWeather>("Downpour"), EWeather::Rain);
    EXPECT_EQ(EnumParse<EWeather>("storm"), std::nullopt) << "names are case-sensitive";
    EXPECT_TRUE(EnumIsDefined(EWeather::Storm));
    // 1 lies between Clear and Rain but has no name, so a check against the lowest and highest
    // value would not do.
    EXPECT_FALSE(EnumIsDefined(static_cast<EWeather>(1)));
}

TEST(OrderedMapTest, KeepsInsertionOrderThroughReplacementsAndRemovals)
{
    COrderedMap<std::string, int> map{{"b", 1}, {"a", 2}, {"c", 3}};
    // Returns false because the key is not new, yet the value is replaced, as At("a") shows below.
    EXPECT_FALSE(map.Insert("a", 20)) << "a known key keeps its place";
    EXPECT_TRUE(map.Erase("b"));
    EXPECT_FALSE(map.Erase("b"));
    map["d"] = 4;
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(map.At("a"), 20);
    EXPECT_EQ(*map.Find("c"), 3) << "the index follows the items that moved up";
    EXPECT_EQ(map.Find("b"), nullptr);
    // Unlike Insert, neither Add nor TryAdd replaces a value: Add throws on a known key, and
    // TryAdd returns false and leaves "d" at 4.
    EXPECT_THROW(map.Add("c", 5), std::invalid_argument);
    EXPECT_FALSE(map.TryAdd("d", 6));
    EXPECT_EQ(map.AtIndex(2).second, 4);
}

TEST(OrderedMapTest, FindsWhatItHoldsAtEverySizeOnTheWayPastHashingAndBackBelowIt)
{
    COrderedMap<std::string, int> map;
    std::vector<std::string> held;
    // Compares the map with the plain vector of keys after each change. The value is recomputed
    // from the key, "k12" giving 12, so an index that points at a neighbour's item is noticed.
    const auto expectHeld = [&]
    {
        EXPECT_EQ(map.Keys(), held);
        for (const auto& key : held)
        {
            ASSERT_TRUE(map.Contains(key)) << key << " of " << held.size();
            EXPECT_EQ(map.At(key), std::stoi(key.substr(1))) << key << " of " << held.size();
        }
        EXPECT_EQ(map.Find("k99"), nullptr) << held.size();
    };
    for (int i = 0; i < 20; ++i)
    {
        EXPECT_TRUE(map.Insert("k" + std::to_string(i), i));
        held.push_back("k" + std::to_string(i));
        expectHeld();
    }
    // Out of the middle, each by the key the map itself holds, which goes with its item.
    while (!held.empty())
    {
        const std::size_t middle = held.size() / 2;
        // The argument may refer to the very item being removed, so Erase must be done with the
        // key before it destroys or overwrites that item. With 20 items the first to go is "k10".
        EXPECT_TRUE(map.Erase(map.AtIndex(middle).first));
        held.erase(held.begin() + static_cast<std::ptrdiff_t>(middle));
        expectHeld();
    }
}
