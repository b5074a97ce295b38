#include "platform/device/Files.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

/// The English text of a key in the baked texts, whose lines read "Key":"Comment":"Max":"Text".
std::string EnglishText(const std::string& texts, const std::string& key)
{
    const auto line = texts.find("\"" + key + "\":");
    if (line == std::string::npos)
    {
        return "<no " + key + ">";
    }
    const std::string entry = texts.substr(line, texts.find('\n', line) - line);
    const auto start = entry.rfind(":\"") + 2;
    return entry.substr(start, entry.rfind('"') - start);
}

// The lucky wheel boosts perks by the names the player has read on the perks tab; a card that calls the same perk
// something else reads as a second, unknown perk. Only the names too long for the wheel's small label are shortened.
TEST(CPerkNameTextsTest, TheWheelNamesAPerkAsThePerksTabDoesWhereTheNameFits)
{
    const std::string texts = Platform::ReadFile(TestSupport::BakedContentFolder() / "texts/en.txt").value();
    const struct
    {
        const char* WheelKey;
        int PerkNumber;
    } perks[] = {
        {"LuckyWheel.Silencer", 1},
        {"LuckyWheel.ExplosiveAmmo", 4},
        {"LuckyWheel.ForceAmmo", 5},
        {"LuckyWheel.PiercingAmmo", 9},
    };
    for (const auto& perk : perks)
    {
        SCOPED_TRACE(perk.WheelKey);
        EXPECT_EQ(EnglishText(texts, perk.WheelKey), EnglishText(texts, "PerkCard.PerkName." + std::to_string(perk.PerkNumber)));
    }
}

} // namespace
