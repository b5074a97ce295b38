/*
 * Exercises the JSON wire format on its own, without packets or encryption. A record with a member
 * of each supported kind, plus a family of two shapes, goes through WriteWireText and
 * ReadWireText, and the result is compared as exact text. The tests fix three sets of rules: which
 * values are left out when writing, what a missing or null key means when reading, and which input
 * is refused with which message. Classes named by "$type" are resolved only within the family the
 * reader asks for.
 */
#include "data/net/WireFormat.h"

#include "data/records/values/OwnedValueEntityDto.h"
#include "data/records/values/ValueEntityDto.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ServerData;

namespace ServerData
{

/// A family of two shapes, and a record holding every kind of member the wire knows.
class IWireTestShape
{
public:
    virtual ~IWireTestShape() = default;
    virtual int Corners() const = 0;
};

class CWireTestSquare final : public IWireTestShape
{
public:
    explicit CWireTestSquare(float side) : _side(side) {}
    int Corners() const override { return 4; }
    float Side() const { return _side; }

private:
    // Private, so code outside the class has to give a side.
    CWireTestSquare() = default;
    float _side = 0.0f;
    // A field travels without its leading underscore, so _side becomes "Side". Corners is a
    // method: its result is written, but a value for it in the text is not read back.
    WIRE_FIELDS(CWireTestSquare, Corners, _side)
};

class CWireTestCircle final : public IWireTestShape
{
public:
    CWireTestCircle() = default;
    int Corners() const override { return 0; }

    WIRE_FIELDS(CWireTestCircle, Corners)
};

// Enumerations travel as their numbers, so Back is -1 on the wire and Red is 3. None, being 0, is
// left out like any other zero member.
enum class EWireTestColor : int
{
    None = 0,
    Red = 3,
    Back = -1,
};

class CWireTestInner final
{
public:
    int Value = 0;
    WIRE_FIELDS(CWireTestInner, Value)
};

class CWireTestRecord final
{
public:
    int Count = 0;
    std::int64_t Time = 0;
    float Ratio = 0.0f;
    double Exact = 0.0;
    bool Flag = false;
    std::string Name;
    EWireTestColor Color = EWireTestColor::None;
    // Being optional, this can tell "absent" from 0, which a plain int on the wire cannot.
    std::optional<int> Limit;
    // The initial value is deliberately not zero. Writing leaves out 0, not 7, and reading a text
    // without the key keeps 7, so the tests can tell the two rules apart.
    int Preset = 7;
    // A nullable array has three states: absent, which is left out, present but empty, which is
    // written as [], and filled.
    CNullableArray<int> Numbers;
    CNullableArray<bool> Flags;
    CNullableArray<EWireTestColor> Colors;
    std::optional<CWireTestInner> Inner;
    std::shared_ptr<IWireTestShape> Shape;
    CNullableArray<std::shared_ptr<IWireTestShape>> Shapes;

    // Keys are written in the order of this list, and the long expected text below depends on it.
    WIRE_FIELDS(CWireTestRecord, Count, Time, Ratio, Exact, Flag, Name, Color, Limit, Preset, Numbers, Flags, Colors, Inner, Shape, Shapes)
};

REGISTER_WIRE_TYPE(IWireTestShape, CWireTestSquare);
REGISTER_WIRE_TYPE(IWireTestShape, CWireTestCircle);

} // namespace ServerData

namespace
{

const std::string SquareType = "ServerData.CWireTestSquare, OrvaneGames.QVN.ServerData";

TEST(CWireFormatTest, LeavesOutDefaultsButKeepsPresentZerosAndEmptyArrays)
{
    CWireTestRecord record;
    // A fresh record would be written as {"Preset":7}. Setting 0 makes this the one state in which
    // nothing at all is left to write.
    record.Preset = 0;
    EXPECT_EQ(WriteWireText(record), "{}");

    // The same 0 that is dropped from a plain member is kept here, because the optional is filled.
    // The empty array and the empty inner record are kept for the same reason.
    record.Limit = 0;
    record.Numbers.emplace();
    record.Inner.emplace();
    EXPECT_EQ(WriteWireText(record), R"({"Limit":0,"Numbers":[],"Inner":{}})");
}

TEST(CWireFormatTest, WritesEveryKindAndReadsItBack)
{
    CWireTestRecord record;
    record.Count = -5;
    // Far beyond 32 bits, so a reader or writer that narrowed it would change the digits.
    record.Time = 1'700'000'000'123;
    record.Ratio = 0.1f;
    record.Exact = 2.5;
    record.Flag = true;
    record.Name = "k\"ey";
    record.Color = EWireTestColor::Back;
    record.Preset = 9;
    // Leaving out zeros applies to members, not to array items: dropping the 0 here or the false
    // below would shift the items after it.
    record.Numbers = std::vector<int>{1, 0, 2};
    record.Flags = std::vector<bool>{false, true};
    record.Colors = std::vector<EWireTestColor>{EWireTestColor::Red};
    record.Inner = CWireTestInner{4};
    record.Shape = std::make_shared<CWireTestSquare>(2.0f);
    // A null item is written as null to hold its position, whereas a null Shape member would have
    // no key at all.
    record.Shapes = std::vector<std::shared_ptr<IWireTestShape>>{std::make_shared<CWireTestCircle>(), nullptr};

    const std::string expected =
        R"({"Count":-5,"Time":1700000000123,"Ratio":0.1,"Exact":2.5,"Flag":true,"Name":"k\"ey","Color":-1,"Preset":9,"Numbers":[1,0,2],)"
        R"("Flags":[false,true],"Colors":[3],"Inner":{"Value":4},"Shape":{"$type":")" +
        SquareType + R"(","Corners":4,"Side":2.0},"Shapes":[{"$type":"ServerData.CWireTestCircle, OrvaneGames.QVN.ServerData"},null]})";
    EXPECT_EQ(WriteWireText(record), expected);

    auto back = ReadWireText<CWireTestRecord>(expected);
    // Comparing the rewritten text covers each member that is written; the checks below confirm
    // that the shapes came back as their own classes.
    EXPECT_EQ(WriteWireText(back), expected);
    EXPECT_EQ(back.Ratio, 0.1f);
    ASSERT_NE(std::dynamic_pointer_cast<CWireTestSquare>(back.Shape), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<CWireTestSquare>(back.Shape)->Side(), 2.0f);
    ASSERT_EQ(back.Shapes->size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<CWireTestCircle>((*back.Shapes)[0]), nullptr);
    EXPECT_EQ((*back.Shapes)[1], nullptr);
}

TEST(CWireFormatTest, MissingOrNullKeysKeepTheConstructedValuesAndUnknownKeysAreIgnored)
{
    // The unknown key holds a nested object and array and stands before "Count", so the reader has
    // to skip the whole value to find the 3 after it.
    auto read = ReadWireText<CWireTestRecord>(R"({"Preset":null,"Numbers":null,"Stranger":{"deep":[1]},"Count":3})");
    EXPECT_EQ(read.Preset, 7);
    EXPECT_FALSE(read.Numbers.has_value());
    EXPECT_EQ(read.Count, 3);
    EXPECT_EQ(ReadWireText<CWireTestRecord>("{}").Preset, 7);
}

TEST(CWireFormatTest, ComputedMembersAreWrittenButNotRead)
{
    // The 9 is accepted without an error and then has no effect, as the class computes its corners
    // itself.
    auto square = ReadWireText<std::shared_ptr<IWireTestShape>>(R"({"$type":")" + SquareType + R"(","Corners":9,"Side":1.5})");
    EXPECT_EQ(square->Corners(), 4);
}

TEST(CWireFormatTest, FloatsTravelInTheirShortestForm)
{
    CWireTestRecord record;
    // Widened to a double, this float would need many more digits. The writer gives the fewest
    // that read back as the same float, and a whole number keeps its ".0", as 5.0 shows below.
    record.Ratio = 123.456f;
    EXPECT_EQ(WriteWireText(record), R"({"Ratio":123.456,"Preset":7})");
    record.Ratio = 5.0f;
    EXPECT_EQ(WriteWireText(record), R"({"Ratio":5.0,"Preset":7})");
}

/// Every refusal names its place and never leaves anything half made.
TEST(CWireFormatTest, RefusesJsonThatDoesNotFit)
{
    const std::string ownedTag = "ServerData.CTagOwnedValueEntityDto, OrvaneGames.QVN.ServerData";
    // Message is only a part of the expected error text. Where it starts with a path such as
    // "Flags[1]: ", it also pins the member and the item the error points to.
    struct SCase
    {
        const char* Name;
        std::string Text;
        const char* Message;
    };
    // The numeric cases sit just past their limits: 2147483648 is one above the largest 32-bit
    // integer, -2147483649 one below the smallest, and 18446744073709551615 fits 64 bits only when
    // unsigned.
    const SCase cases[] = {
        {"unknown class", R"({"Shape":{"$type":"ServerData.CNoSuchThing, OrvaneGames.QVN.ServerData"}})",
         "Shape: \"ServerData.CNoSuchThing"},
        {"class of another family", R"({"Shape":{"$type":")" + ownedTag + R"("}})", "is not a class of"},
        {"class of the program that is not a wire class", R"({"Shape":{"$type":"ServerData.CWireTestRecord, OrvaneGames.QVN.ServerData"}})",
         "is not a class of"},
        {"type after another key", R"({"Shape":{"Side":1,"$type":")" + SquareType + R"("}})", "must be the first key"},
        {"no type", R"({"Shape":{"Side":1}})", "does not name its class"},
        {"type that is no text", R"({"Shape":{"$type":5}})", "must be a text"},
        {"shape that is no object", R"({"Shape":[1]})", "expected an object with \"$type\""},
        {"item of another family", R"({"Shapes":[{"$type":")" + ownedTag + R"("}]})", "Shapes[0]: "},
        {"text for an integer", R"({"Count":"3"})", "Count: expected an integer"},
        {"fraction for an integer", R"({"Count":1.5})", "Count: expected an integer"},
        {"integer past 32 bits", R"({"Count":2147483648})", "Count: 2147483648 is outside"},
        {"enumeration past 32 bits", R"({"Color":-2147483649})", "Color: "},
        {"integer past 64 bits", R"({"Time":18446744073709551615})", "Time: expected an integer"},
        {"number past a float", R"({"Ratio":1e300})", "outside the range of a float"},
        {"number for a flag", R"({"Flag":1})", "Flag: expected true or false"},
        {"number for a text", R"({"Name":1})", "Name: expected a text"},
        {"object for an array", R"({"Numbers":{"$type":"x","$values":[1]}})", "Numbers: expected an array"},
        {"null inside a flag array", R"({"Flags":[true,null]})", "Flags[1]: expected true or false"},
        {"array for a record", R"({"Inner":[]})", "Inner: expected an object"},
        {"array at the root", "[]", "expected an object"},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.Name);
        try
        {
            // The result is dropped because only the exception counts. Reaching the next line
            // means that the text was accepted.
            ReadWireText<CWireTestRecord>(testCase.Text);
            ADD_FAILURE() << "read without error";
        }
        catch (const CWireError& error)
        {
            // Another exception type would not be caught here and would fail the test as well, so
            // both the type and the wording are checked.
            EXPECT_NE(std::string(error.what()).find(testCase.Message), std::string::npos) << error.what();
        }
    }
}

TEST(CWireFormatTest, RefusesMalformedAndTooDeepText)
{
    EXPECT_THROW(ReadWireText<CWireTestRecord>(R"({"Count":)"), Platform::CJsonParseError);
    // The byte 0xFF cannot occur in UTF-8, so the text is refused before any member is looked at.
    EXPECT_THROW(ReadWireText<CWireTestRecord>("{\"Name\":\"\xff\"}"), Platform::CJsonParseError);
    // The brackets are balanced, so only their depth of 1000 is at fault. They stand under an
    // unknown key, which shows that the depth limit also holds for values that would be ignored.
    std::string deep = R"({"Stranger":)" + std::string(1000, '[') + std::string(1000, ']') + "}";
    EXPECT_THROW(ReadWireText<CWireTestRecord>(deep), Platform::CJsonParseError);
}

TEST(CWireFormatTest, WritingAClassOutsideTheFamilyIsRefused)
{
    // The class derives from the family's base but has no registration, so there is no "$type" to
    // write for it. It must throw, since a text without a type could not be read back.
    class CUnregisteredShape final : public IWireTestShape
    {
    public:
        int Corners() const override { return 3; }
    };
    CWireTestRecord record;
    record.Shape = std::make_shared<CUnregisteredShape>();
    EXPECT_THROW(WriteWireText(record), CWireError);
}

TEST(CWireFormatTest, TheSameClassNameIsAcceptedOnlyInItsOwnFamily)
{
    const std::string tagValue = R"({"$type":"ServerData.CTagValueEntityDto, OrvaneGames.QVN.ServerData","Id":2000})";
    // One and the same text is read twice. Only the family in the template argument differs, and
    // that decides whether the named class is accepted.
    EXPECT_EQ(ReadWireText<std::shared_ptr<IValueEntityDto>>(tagValue)->Id(), EValueEntity::NoAds);
    EXPECT_THROW(ReadWireText<std::shared_ptr<IOwnedValueEntityDto>>(tagValue), CWireError);
}

} // namespace
