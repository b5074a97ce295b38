/*
 * Checks a dictionary that keeps its entries as an ordered list of records beside a lookup by key.
 * With plain values an absent key reads as the default, while with shared pointers Get throws for
 * an absent key and for a stored null. Entries come from a constructor list, from JSON, or
 * straight through Records(), after which OnAfterDeserialize builds the lookup.
 */
#include "engine/configs/SerializableDictionary.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DictionaryTests
{

using namespace OrvaneEngine;
using namespace Platform;

enum class ECurrency
{
    Soft,
    Hard,
    Tokens,
};
// Keys stand in the JSON by these names, and the error texts use them too.
ENUM_NAMES(ECurrency, Soft, Hard, Tokens)

struct SIcon
{
    std::string Name;
};

/// A component field of the kind screens author: scales per currency.
struct SCurrencyScales
{
    // The JSON names this field without the leading underscore.
    CSerializableDictionary<ECurrency, float> _scales;
    AUTHORED_FIELDS(SCurrencyScales, _scales)
};

TEST(CSerializableDictionaryTest, ValuesComeByKeyAndInAuthoredOrderAndAbsentValueKeysGiveTheDefault)
{
    CSerializableDictionary<ECurrency, int> prices({{ECurrency::Hard, 5}, {ECurrency::Soft, 0}});
    EXPECT_EQ(prices.Get(ECurrency::Hard), 5);
    EXPECT_EQ(prices[ECurrency::Tokens], 0);
    EXPECT_EQ(prices.GetOrDefault(ECurrency::Tokens, 9), 9);
    // Soft is stored as 0, and a stored zero counts as present, so the fallback 9 is used for
    // Tokens alone.
    EXPECT_EQ(prices.GetOrDefault(ECurrency::Soft, 9), 0);
    int found = -1;
    EXPECT_TRUE(prices.TryGetValue(ECurrency::Soft, found));
    EXPECT_EQ(found, 0);
    EXPECT_FALSE(prices.TryGetValue(ECurrency::Tokens, found));
    // Iteration keeps the order given, 5 then 0, though Soft comes before Hard in the enum.
    EXPECT_EQ(std::vector<int>(prices.begin(), prices.end()), (std::vector<int>{5, 0}));
}

TEST(CSerializableDictionaryTest, AReferenceDictionaryThrowsForAnAbsentKeyOrAnEmptyValue)
{
    auto hard = std::make_shared<SIcon>(SIcon{"gem"});
    CSerializableDictionary<ECurrency, std::shared_ptr<SIcon>> icons({{ECurrency::Hard, hard}, {ECurrency::Soft, nullptr}});
    EXPECT_EQ(icons.Get(ECurrency::Hard), hard);
    // Soft is stored with a null and Tokens is not stored; Get answers both with the same error.
    for (auto key : {ECurrency::Soft, ECurrency::Tokens})
    {
        try
        {
            icons.Get(key);
            FAIL() << EnumName(key);
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_EQ(std::string(error.what()), "Key " + EnumName(key) + " not found in dictionary");
        }
    }
    EXPECT_EQ(icons.GetOrDefault(ECurrency::Soft), nullptr);
    // Starts out non-null, so the null found below must come from the dictionary: unlike Get,
    // TryGetValue counts a stored null as found.
    std::shared_ptr<SIcon> stored = hard;
    EXPECT_TRUE(icons.TryGetValue(ECurrency::Soft, stored));
    EXPECT_EQ(stored, nullptr);
}

TEST(CSerializableDictionaryTest, ItIsReadFromAuthoredEntriesAndADuplicateKeyFailsWhileTheWalkKeepsEveryEntry)
{
    SCurrencyScales scales;
    ReadRecord(scales, CJson::Parse(R"({"scales": [{"key": "Hard", "value": 1.5}, {"key": "Tokens", "value": 0.5}]})"));
    EXPECT_EQ(scales._scales.Get(ECurrency::Tokens), 0.5f);
    EXPECT_EQ(scales._scales.Get(ECurrency::Soft), 0.0f);
    EXPECT_EQ(WriteRecord(scales)["scales"].Size(), 2u);

    CSerializableDictionary<ECurrency, int> twice;
    twice.Records() = {{ECurrency::Soft, 1}, {ECurrency::Soft, 2}, {ECurrency::Hard, 3}};
    // The second Soft stops the building of the lookup. Soft keeps its first value, 1, and Hard,
    // which stands after the clash, is not reached and reads as 0, while the records still hold
    // all three.
    EXPECT_THROW(twice.OnAfterDeserialize(), std::invalid_argument);
    EXPECT_EQ(twice.Get(ECurrency::Soft), 1);
    EXPECT_EQ(twice.Get(ECurrency::Hard), 0);
    EXPECT_EQ(std::vector<int>(twice.begin(), twice.end()), (std::vector<int>{1, 2, 3}));
}

} // namespace DictionaryTests
