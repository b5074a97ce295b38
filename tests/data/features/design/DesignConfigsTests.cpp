/*
 * Checks three small design configs: the reward multiplier strip, the survey reward and the
 * gameplay constants. The strip gets the closest look, both as shipped and while segments are
 * added, since its sizes are shares of one width and may not exceed 1 together. Prices and rewards
 * are built anew on each request, so the tests compare pointers as well as values.
 */
#include "data/features/FeatureTestSupport.h"
#include "data/features/design/GameplayConfig.h"
#include "data/features/design/MissionRewardMultiplierConfig.h"
#include "data/features/design/SurveyConfig.h"
#include "data/values/ConsumableValueEntity.h"

#include <gtest/gtest.h>

using namespace ServerData;
using ServerData::Testing::ThrowsWithMessage;

namespace
{

/// A strip to fill by hand.
class CTestStrip final : public CMissionRewardMultiplierBaseConfig
{
public:
    // The tests never read the price or the duration of this strip, so null and zero will do.
    std::shared_ptr<IValueEntity> Price() const override { return nullptr; }
    float MultiplierSlideDuration() const override { return 0.0f; }
};

} // namespace

TEST(MissionRewardMultiplierConfigTest, ShippedStripIsSymmetricAndFillsTheWidth)
{
    CMissionRewardMultiplierConfig config;
    using enum EMissionMultiplierColor;
    struct SSegment
    {
        float Size;
        float Multiplier;
        EMissionMultiplierColor Color;
    };
    // The widths add up to 0.3 + 0.16 + 0.08 + 0.16 + 0.3 = 1, which leaves no room for another
    // segment.
    const std::vector<SSegment> expected{
        {0.3f, 1.5f, Red}, {0.16f, 2.0f, Orange}, {0.08f, 3.0f, Green}, {0.16f, 2.0f, Orange}, {0.3f, 1.5f, Red}};
    ASSERT_EQ(config.Multipliers().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(config.Multipliers()[i].ContentSize, expected[i].Size) << i;
        EXPECT_EQ(config.Multipliers()[i].Multiplier, expected[i].Multiplier) << i;
        EXPECT_EQ(config.Multipliers()[i].Color, expected[i].Color) << i;
    }
    EXPECT_EQ(config.MultiplierSlideDuration(), 1.02f);
    // The enumerator and the base class constant must keep the same number.
    EXPECT_EQ(static_cast<int>(Green), CMissionRewardMultiplierBaseConfig::GreenColor);

    auto first = config.Price();
    auto second = config.Price();
    // Callers get separate price entities with equal contents.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Id(), EValueEntity::HardCurrency);
    EXPECT_EQ(Platform::Cast<const CConsumableValueEntity>(*first).Count(), 50);
}

TEST(MissionRewardMultiplierConfigTest, SegmentsMayNotTakeMoreThanTheWholeStrip)
{
    CMissionRewardMultiplierConfig config;
    // The check runs as part of adding: 1 + 0.01 is over the limit, so this call throws.
    EXPECT_TRUE(ThrowsWithMessage<std::logic_error>([&] { config.AddMultiplier(0.01f, 5.0f, EMissionMultiplierColor::Green); },
                                                    "Current content size of all multipliers is 1.01, but it should be 1"));
    // The segment is in the strip all the same.
    EXPECT_EQ(config.Multipliers().size(), 6u);

    CTestStrip strip;
    EXPECT_NO_THROW(strip.AddMultiplier(0.3f, 1.0f, EMissionMultiplierColor::Red));
    EXPECT_NO_THROW(strip.AddMultiplier(0.3f, 1.0f, EMissionMultiplierColor::Red));
    EXPECT_NO_THROW(strip.AddMultiplier(0.3f, 1.0f, EMissionMultiplierColor::Red));
    // Three times 0.3 is 0.9. A strip that is not yet full passes, which lets it be filled one
    // segment at a time.
    EXPECT_NO_THROW(strip.ValidateContentSize());
}

TEST(SmallDesignConfigsTest, SurveyRewardAndGameplayConstants)
{
    CSurveyConfig survey;
    auto reward = survey.Reward();
    EXPECT_NE(reward, survey.Reward());
    EXPECT_EQ(reward->Id(), EValueEntity::Energy);
    EXPECT_EQ(Platform::Cast<const CConsumableValueEntity>(*reward).Count(), 5);
    EXPECT_EQ(CGameplayConfig::MaxPlayerHealth, 150.0f);
    EXPECT_EQ(CGameplayConfig::ExplosionDamageIncrease, 0.0f);
}
