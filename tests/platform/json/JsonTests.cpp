/*
 * Parses JSON text into CJson values, writes them back with Dump and checks values, errors and
 * limits. Integers and fractions are separate kinds throughout, from parsing to printing to
 * comparison, and this is what lets compact text survive a round trip unchanged. Bad text throws
 * CJsonParseError with a position, a getter for the wrong kind throws CCastError, and a missing
 * key, bad index or number too large for its type throws std::out_of_range.
 */
#include "platform/json/Json.h"

#include "platform/core/lifetime/Errors.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(JsonTest, ParsesEveryKindAndKeepsIntegersApartFromFractions)
{
    CJson value = CJson::Parse(R"({"n":null,"b":true,"i":-42,"big":9007199254740993,"f":3.0,"e":1e2,"s":"x","a":[1,"two"],"o":{}})");
    EXPECT_TRUE(value.At("n").IsNull());
    EXPECT_TRUE(value.At("b").AsBool());
    EXPECT_EQ(value.At("i").AsInt(), -42);
    // This is 2^53 + 1, which a double cannot hold: passing through one would give
    // 9007199254740992.
    EXPECT_EQ(value.At("big").AsInt(), 9007199254740993LL);
    // The way a number is written decides its kind, not its value: 3.0 and 1e2 are whole but count
    // as fractions because of the point and the exponent.
    EXPECT_EQ(value.At("f").Kind(), EJsonKind::Number);
    EXPECT_EQ(value.At("e").Kind(), EJsonKind::Number);
    EXPECT_DOUBLE_EQ(value.At("e").AsNumber(), 100.0);
    EXPECT_DOUBLE_EQ(value.At("i").AsNumber(), -42.0);
    EXPECT_EQ(value.At("s").AsString(), "x");
    EXPECT_EQ(value.At("a").Size(), 2u);
    EXPECT_EQ(value.At("a")[1].AsString(), "two");
    EXPECT_TRUE(value.At("o").IsObject());
    EXPECT_EQ(value.At("o").Size(), 0u);
}

TEST(JsonTest, RoundTripsCompactTextExactly)
{
    // The texts sit at the edges: keys out of alphabetical order, the sign of -0.0, the smallest
    // double above zero, and the lowest 64-bit integer, whose digits without the minus do not fit
    // a signed 64-bit integer.
    for (const char* text : {
             R"({"z":1,"a":2,"m":{"y":[],"b":{}}})",
             R"([0.1,3.0,-0.0,1e+300,5e-324,123456789012345678,-9223372036854775808])",
             R"("tab\t quote\" slash\\ nl\n ctl\u0001")",
             R"([true,false,null])",
         })
    {
        EXPECT_EQ(CJson::Parse(text).Dump(), text);
    }
}

TEST(JsonTest, KeepsInsertionOrderAndLastValueOfRepeatedKeys)
{
    CJson value = CJson::Parse(R"({"b":1,"a":2,"b":3})");
    // A repeated key keeps its first place and takes the last value, so "b" still comes before "a"
    // but holds 3.
    EXPECT_EQ(value.AsObject().Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(value.At("b").AsInt(), 3);
}

TEST(JsonTest, IndentedDumpPutsOneMemberALine)
{
    CJson value;
    // A new value is null. Indexing it by a key turns it into an object, and PushBack turns the
    // null member "scores" into an array.
    value["name"] = "Ada";
    value["scores"].PushBack(1);
    value["scores"].PushBack(2.5f);
    value["empty"] = CJson::MakeArray();
    EXPECT_EQ(value.Dump(2), "{\n  \"name\": \"Ada\",\n  \"scores\": [\n    1,\n    2.5\n  ],\n  \"empty\": []\n}");
    EXPECT_EQ(CJson::Parse(value.Dump(4)), value);
}

TEST(JsonTest, FloatsPrintInShortestRoundTripFormAndNonFiniteAsNull)
{
    EXPECT_EQ(CJson(0.1).Dump(), "0.1");
    EXPECT_EQ(CJson(0.1f).Dump(), "0.10000000149011612"); // a float widened to double keeps its exact value
    // The ".0" is kept so that the text parses back as a fraction and not as an integer.
    EXPECT_EQ(CJson(2.0).Dump(), "2.0");
    EXPECT_EQ(CJson(1e21).Dump(), "1e+21");
    EXPECT_EQ(CJson(std::numeric_limits<double>::quiet_NaN()).Dump(), "null");
    EXPECT_EQ(CJson(-std::numeric_limits<double>::infinity()).Dump(), "null");
    // The sum is 0.30000000000000004, which needs 17 digits, so printing fewer would read back as
    // another number.
    double tricky = 0.1 + 0.2;
    EXPECT_EQ(CJson::Parse(CJson(tricky).Dump()).AsNumber(), tricky);
}

TEST(JsonTest, UnicodeEscapesAndRawUtf8BecomeUtf8)
{
    CJson value = CJson::Parse(R"(["\u00e9", "\ud83c\udfaf", "Привет", "日本"])");
    EXPECT_EQ(value[0].AsString(), "\xC3\xA9");
    // The two escapes are a surrogate pair for one character, U+1F3AF, which takes four bytes in
    // UTF-8. Encoding each half on its own would give invalid text.
    EXPECT_EQ(value[1].AsString(), "\xF0\x9F\x8E\xAF");
    EXPECT_EQ(value[2].AsString(), "Привет");
    // Non-ASCII text is written as it is, not escaped.
    EXPECT_EQ(value.Dump(), "[\"é\",\"🎯\",\"Привет\",\"日本\"]");
}

TEST(JsonTest, MalformedInputThrowsWithItsPosition)
{
    struct SCase
    {
        const char* Text;
        // Line and column count from 1.
        std::size_t Line;
        std::size_t Column;
    };
    for (const SCase& c : {
             SCase{"", 1, 1},
             SCase{"{\"a\":}", 1, 6},
             SCase{"[1,2", 1, 5},
             SCase{"[1,]", 1, 4},
             SCase{"{\n  \"a\": tru\n}", 2, 11},
             SCase{"{\"a\" 1}", 1, 6},
             SCase{"1 2", 1, 3},
             SCase{"\"unterminated", 1, 14},
             SCase{"\"bad \\x escape\"", 1, 7},
             SCase{"\"lone \\ud83c surrogate\"", 1, 13},
             SCase{"\"raw \x01 control\"", 1, 6},
             SCase{"\"bad \xFF utf8\"", 1, 6},
             SCase{"NaN", 1, 1},
             SCase{"// comment\n1", 1, 1},
         })
    {
        try
        {
            CJson::Parse(c.Text);
            // Unlike FAIL, this does not leave the function, so the remaining cases still run.
            ADD_FAILURE() << "parsed: " << c.Text;
        }
        catch (const CJsonParseError& error)
        {
            EXPECT_EQ(error.Line(), c.Line) << c.Text << " -> " << error.what();
            EXPECT_EQ(error.Column(), c.Column) << c.Text << " -> " << error.what();
            EXPECT_NE(std::string(error.what()).find("line"), std::string::npos);
        }
    }
}

TEST(JsonTest, RefusesNestingPastTheLimitWithoutOverflowingTheStack)
{
    // Depth 3 gives "[[[]]]".
    auto nested = [](int depth)
    { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); };
    EXPECT_NO_THROW(CJson::Parse(nested(CJson::DefaultMaxDepth)));
    try
    {
        CJson::Parse(nested(CJson::DefaultMaxDepth + 1));
        ADD_FAILURE() << "deep text parsed";
    }
    catch (const CJsonParseError& error)
    {
        // Offsets count from 0, so the bracket at offset 128 is the 129th, the first one past the
        // limit.
        EXPECT_EQ(error.Offset(), static_cast<std::size_t>(CJson::DefaultMaxDepth));
        EXPECT_NE(std::string(error.what()).find("deeper than 128"), std::string::npos);
    }
    // A million brackets is refused the same way, not a crash; brackets inside strings do not count.
    EXPECT_THROW(CJson::Parse(std::string(1'000'000, '[')), CJsonParseError);
    EXPECT_THROW(CJson::Parse(std::string(500'000, '{')), CJsonParseError);
    EXPECT_NO_THROW(CJson::Parse("[\"" + std::string(1000, '[') + "\"]", 2));
    // Two objects and an array make three levels against a limit of 2. In the line before, the
    // 1000 brackets are text inside a single array.
    EXPECT_THROW(CJson::Parse(R"({"a":{"b":[1]}})", 2), CJsonParseError);
}

TEST(JsonTest, TypedGettersAndLookupsThrowClearErrors)
{
    CJson value = CJson::Parse(R"({"i":1,"f":1.5,"s":"x","n":null,"huge":3000000000})");
    try
    {
        (void)value.At("s").AsInt();
        ADD_FAILURE();
    }
    catch (const CCastError& error)
    {
        EXPECT_STREQ(error.what(), "JSON value is String, expected Integer");
    }
    // A fraction is refused, not cut to 1.
    EXPECT_THROW((void)value.At("f").AsInt(), CCastError);
    EXPECT_THROW((void)value.At("i").AsString(), CCastError);
    EXPECT_THROW((void)value.At("n").AsBool(), CCastError);
    EXPECT_THROW((void)value.At("i").Find("x"), CCastError);
    // 3000000000 is an integer and fits 64 bits but is above 2147483647. The kind is right and
    // only the range is wrong, hence the other exception type.
    EXPECT_THROW((void)value.At("huge").AsInt32(), std::out_of_range);
    EXPECT_THROW((void)value.At("missing"), std::out_of_range);
    EXPECT_THROW((void)CJson::Parse("[1]").At(1), std::out_of_range);
    EXPECT_THROW(CJson{std::numeric_limits<std::uint64_t>::max()}, std::out_of_range);
    // Only null turns into an array by itself. A number is not replaced.
    EXPECT_THROW(CJson(1).PushBack(2), CCastError);
}

TEST(JsonTest, FallbackGettersCoverMissingAndNullButNotWrongKinds)
{
    CJson value = CJson::Parse(R"({"i":7,"n":null,"s":"x"})");
    EXPECT_EQ(value.GetInt("i", 0), 7);
    EXPECT_EQ(value.GetInt("missing", 5), 5);
    // A key that holds null counts as missing here, while the typed getters throw on it.
    EXPECT_EQ(value.GetString("n", "fallback"), "fallback");
    EXPECT_DOUBLE_EQ(value.GetNumber("i", 0.0), 7.0);
    EXPECT_TRUE(value.GetBool("missing", true));
    EXPECT_FALSE(value.Contains("missing"));
    // A string where an integer is wanted throws instead of giving the fallback, so wrong data is
    // not hidden behind a default.
    EXPECT_THROW((void)value.GetInt("s", 0), CCastError);
}

TEST(JsonTest, BuildsFromInitialisersAndComparesByValue)
{
    CJson built(CJson::Object{{"id", 7}, {"tags", CJson::Array{"a", "b"}}, {"ok", true}});
    EXPECT_EQ(built.Dump(), R"({"id":7,"tags":["a","b"],"ok":true})");
    EXPECT_EQ(built, CJson::Parse(built.Dump()));
    // A copy of its own: changing its id leaves built at 7, which makes the two differ.
    CJson other = built;
    other["id"] = 8;
    EXPECT_NE(built, other);
    EXPECT_NE(CJson(1), CJson(1.0)); // an integer and a fraction are different kinds
}
