#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "data/features/headshot/HeadshotManiaConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/rewards/ConstantRewardGenerator.h"
#include "game/player/events/HeadshotManiaLeaderboard.h"
#include "game/ui/headshot/leaderboards/HeadshotTierLeaderboardData.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace HeadshotLeaderboardsTests
{

using namespace Morvik;
using P = CHeadshotManiaLeaderboardPosition;

/// A bot's row, in memory of its own, as the board's rows read from a save are.
std::shared_ptr<const P> Row(int kills)
{
    return std::shared_ptr<const P>(
        new P(1, false, kills, kills, OrvaneEngine::CTimeValue(0), 0, false, ServerData::EFakeEventBotType::Standard, 0));
}

TEST(CHeadshotTierProgressTest, ABandWithoutWidthIsFullOnceReachedAndNoNumberLeavesTheTrack)
{
    struct SCase
    {
        long long Kills, Min, Max;
        float Progress;
    };
    for (const SCase& test : std::vector<SCase>{{30, 30, 49, 0.0f},
                                                {49, 30, 49, 1.0f},
                                                {40, 30, 50, 0.5f},
                                                // The last tier has no upper bound: past its end the avatar stays at it.
                                                {400, 120, 170, 1.0f},
                                                // Equal bounds, and bounds the wrong way round.
                                                {20, 20, 20, 1.0f},
                                                {19, 20, 20, 0.0f},
                                                {25, 30, 10, 0.0f},
                                                {35, 30, 10, 1.0f}})
    {
        const float progress = CHeadshotTierLeaderboardData::ProgressOf(test.Kills, test.Min, test.Max);
        EXPECT_FLOAT_EQ(progress, test.Progress) << test.Kills << " in " << test.Min << ".." << test.Max;
    }
}

TEST(CHeadshotTierProgressTest, AnAvatarSlidesFromWhereItWasLastSeenAndFromTheStartOfATierItClimbedInto)
{
    auto bot = Row(0);
    // First seen: from the track's start.
    CHeadshotTierLeaderboardData first(2, 5, 29, {CHeadshotTierUserData(bot, "")});
    EXPECT_FLOAT_EQ(first.Users()[0].LastProgress(), 0);
    EXPECT_FLOAT_EQ(CHeadshotTierAnimationVisitor::TryGetProgress(bot), first.Users()[0].Progress());

    const auto climb = [&](int kills, int tier, int min, int max)
    {
        std::const_pointer_cast<P>(bot)->SetHeadshotCount(kills);
        return CHeadshotTierLeaderboardData(tier, min, max, {CHeadshotTierUserData(bot, "")}).Users()[0];
    };
    const auto within = climb(17, 2, 5, 29);
    EXPECT_FLOAT_EQ(within.LastProgress(), 0);
    EXPECT_FLOAT_EQ(within.Progress(), 0.5f);
    const auto further = climb(26, 2, 5, 29);
    EXPECT_FLOAT_EQ(further.LastProgress(), 0.5f);
    EXPECT_FLOAT_EQ(further.Progress(), 0.875f);
    // Seen again unchanged, it stands still.
    const auto still = climb(26, 2, 5, 29);
    EXPECT_FLOAT_EQ(still.LastProgress(), still.Progress());
    // Up into tier 3: from the left end of that tier's track, not from where it stood in tier 2.
    const auto up = climb(32, 3, 30, 49);
    EXPECT_FLOAT_EQ(up.LastProgress(), 0);
    EXPECT_NEAR(up.Progress(), 2.0f / 19.0f, 1e-6f);
}

TEST(CHeadshotTierProgressTest, ARowMadeWhereAGoneRowStoodStartsFromTheTracksStart)
{
    auto gone = Row(20);
    const P* address = gone.get();
    CHeadshotTierAnimationVisitor::Visit(gone, 0.9f);
    gone.reset();
    // A new event's row often takes the freed row's memory; it is another row all the same.
    std::shared_ptr<const P> fresh;
    std::vector<std::shared_ptr<const P>> others;
    for (int attempt = 0; attempt < 64 && (!fresh || fresh.get() != address); ++attempt)
    {
        if (fresh)
        {
            others.push_back(fresh);
        }
        fresh = Row(20);
    }
    EXPECT_FLOAT_EQ(CHeadshotTierAnimationVisitor::TryGetProgress(fresh), 0);
    const std::size_t before = CHeadshotTierAnimationVisitor::Size();
    CHeadshotTierAnimationVisitor::Visit(fresh, 0.1f);
    EXPECT_LE(CHeadshotTierAnimationVisitor::Size(), before) << "the gone row's entry is dropped";
}

/// How many currency slots each component of the event's layouts lays out (a list of currency slots in any of its
/// fields), by the layout, the object's path and the field.
void CountSlots(const Platform::CJson& node, const std::string& path, std::map<std::string, std::size_t>& slots)
{
    if (const auto* components = node.Find("components"))
    {
        for (std::size_t i = 0; i < components->Size(); ++i)
        {
            const auto* fields = components->At(i).Find("fields");
            if (!fields || !fields->IsObject())
            {
                continue;
            }
            for (const auto& [name, value] : fields->AsObject())
            {
                const bool isSlots = value.IsArray() && value.Size() > 0 && value.At(0).IsString() &&
                                     value.At(0).AsString().ends_with("#CLeaderboardCurrencyReward");
                if (isSlots)
                {
                    slots[path + "#" + components->At(i).At("type").AsString() + "." + name] = value.Size();
                }
            }
        }
    }
    if (const auto* children = node.Find("children"))
    {
        for (std::size_t i = 0; i < children->Size(); ++i)
        {
            const auto* name = children->At(i).Find("name");
            CountSlots(children->At(i), path + "/" + (name ? name->AsString() : "?"), slots);
        }
    }
}

TEST(CHeadshotRewardSlotsTest, TheShippedPoolAndEveryRanksPrizeFitEveryPanelAndRowOfTheEventsScreens)
{
    // The currencies in the pool: the constant rewards that are consumables (the rifle is a weapon's own slot).
    const ServerData::CHeadshotManiaConfig config;
    std::size_t currencies = 0;
    for (const auto& generator : config.Leaderboard().PrizePoolRewards())
    {
        const auto* constant = dynamic_cast<const ServerData::CConstantRewardGenerator*>(generator.get());
        currencies += constant && std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(constant->Reward()) ? 1 : 0;
    }
    ASSERT_GE(currencies, 2u);
    // A rank's prize is its share of each of them, never more currencies than the pool holds.

    const std::string root = TestSupport::ContentFolder() + "/layouts/";
    Platform::CTemplateLoader loader(
        [&, cache = std::map<std::string, Platform::CJson, std::less<>>()](std::string_view name) mutable -> const Platform::CJson&
        {
            auto found = cache.find(name);
            if (found == cache.end())
            {
                found = cache.emplace(std::string(name), Platform::LoadYamlFile(root + std::string(name) + ".yaml")).first;
            }
            return found->second;
        });
    std::map<std::string, std::size_t> slots;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root + "headshot"))
    {
        if (entry.path().extension() == ".yaml")
        {
            const std::string name = std::filesystem::relative(entry.path(), root).replace_extension().string();
            CountSlots(loader.Expand(Platform::LoadYamlFile(entry.path()), name), name, slots);
        }
    }
    // The first layout's panels and rows, the second's, and the reward dialog's.
    EXPECT_GE(slots.size(), 6u);
    for (const auto& [where, count] : slots)
    {
        EXPECT_GE(count, currencies) << where;
    }
}

} // namespace HeadshotLeaderboardsTests
