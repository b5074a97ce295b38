/*
 * Pins how value entities present themselves to the outside: checksum bytes, analytics texts, ids
 * and string forms. Two tables drive most of it, each row pairing an entity with its expected
 * output, so a new entity kind needs a row in both. The remaining tests cover unit conversion,
 * object identity, the unset state of timed prices, the enum name tables and the free flag of
 * bonuses.
 */
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ChecksumWriter.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/ExpirableValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "data/values/PercentBonusValue.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/SubscriptionValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/values/TimedValueEntity.h"

#include <gtest/gtest.h>

using namespace ServerData;

namespace
{

// The bytes are copied out because the writer lives only as long as this call.
std::vector<std::uint8_t> ChecksumOf(const IValueEntity& entity)
{
    CChecksumWriter writer;
    entity.WriteToChecksum(writer);
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

// Rows are filled by position; Name is only printed when a row fails, to tell which one it was.
struct SChecksumCase
{
    std::string Name;
    std::shared_ptr<IValueEntity> Entity;
    std::vector<std::uint8_t> Bytes;
};

TEST(ValueEntities, WriteTheirChecksumBytes)
{
    // Each entity writes a four-byte little-endian id first, then its own data. The hour of a
    // booster is id 0x07d0 (2000) followed by 3600 x 1000 = 3,600,000 ms, which is 0x36ee80 in
    // eight bytes. The ad writes its placement (4) before its type (1), and a count of -1 becomes
    // four 0xff bytes. The two timed rows match because the reset time is left out of the
    // checksum.
    const std::vector<SChecksumCase> cases = {
        {"soft currency 100", CConsumableValueEntity::SoftCurrency(100), {0xe9, 0x03, 0, 0, 0x64, 0, 0, 0}},
        {"free", CFreeValueEntity::CreateNew(), {0x02, 0, 0, 0}},
        {"rewarded ad at mission end",
         CAdvertisementValueEntity::CreateNew(EAdPlacement::MissionEnd, CAdvertisementValueEntity::RewardedAdType),
         {0x04, 0, 0, 0, 0x04, 0, 0, 0, 0x01, 0, 0, 0}},
        {"an hour of a booster",
         CExpirableValueEntity::FromSeconds(EValueEntity::NoAds, 3600),
         {0xd0, 0x07, 0, 0, 0x80, 0xee, 0x36, 0, 0, 0, 0, 0}},
        {"timed, not set", std::make_shared<CTimedValueEntity>(), {0x06, 0, 0, 0}},
        {"timed, set", std::make_shared<CTimedValueEntity>(123456789), {0x06, 0, 0, 0}},
        {"skip-its tag", CTagValueEntity::SkipIts(), {0xec, 0x03, 0, 0}},
        {"real money 12 dollars", CRealMoneyValueEntity::CreateNew(EInAppPrice::Usd12), {0x01, 0, 0, 0, 0x0c, 0, 0, 0}},
        {"premium subscription", CSubscriptionValueEntity::CreateNew(ESubscription::Premium), {0x05, 0, 0, 0, 0x01, 0, 0, 0}},
        {"negative count", CConsumableValueEntity::HardCurrency(-1), {0xe8, 0x03, 0, 0, 0xff, 0xff, 0xff, 0xff}},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(ChecksumOf(*test.Entity), test.Bytes) << test.Name;
    }
}

TEST(ValueEntities, ExpirableFromSecondsStoresMilliseconds)
{
    // Seconds are multiplied by 1000 on the way in, while FromMilliseconds keeps its number as it
    // is.
    EXPECT_EQ(CExpirableValueEntity::FromSeconds(EValueEntity::NoAds, 3600)->DurationInMs(), 3'600'000);
    EXPECT_EQ(CExpirableValueEntity::FromMilliseconds(EValueEntity::NoAds, 1500)->DurationInMs(), 1500);
}

// Default and Value are the texts expected for the two EEntityAnalyticsValue kinds of the same
// name.
struct SAnalyticsCase
{
    std::shared_ptr<IValueEntity> Entity;
    std::string Default;
    std::string Value;
};

TEST(ValueEntities, GiveTheirAnalyticsTexts)
{
    // The two kinds differ for consumables, where Default joins name and count ("SoftCurrency100")
    // and Value is the count alone, and for ads. Enum values without a name fall back to their
    // number, as with placement 1 and id 4242. An expirable entity reports its milliseconds in
    // both and never its id.
    const std::vector<SAnalyticsCase> cases = {
        {CFreeValueEntity::CreateNew(), "Free", "Free"},
        {CRealMoneyValueEntity::CreateNew(EInAppPrice::Usd5), "Usd5", "Usd5"},
        {CAdvertisementValueEntity::CreateNew(EAdPlacement::MissionEnd, 1), "Advertisement_MissionEnd", "Ad"},
        {CAdvertisementValueEntity::CreateNew(static_cast<EAdPlacement>(1), 1), "Advertisement_1", "Ad"},
        {CSubscriptionValueEntity::CreateNew(ESubscription::Premium), "Premium", "Premium"},
        {std::make_shared<CTimedValueEntity>(5), "Timed", "Timed"},
        {CConsumableValueEntity::SoftCurrency(100), "SoftCurrency100", "100"},
        {CConsumableValueEntity::HardCurrency(20), "HardCurrency20", "20"},
        {CExpirableValueEntity::FromMilliseconds(EValueEntity::Energy, 90'000), "90000", "90000"},
        {CTagValueEntity::NoAds(), "NoAds", "NoAds"},
        {CTagValueEntity::Weapon(EValueEntity::M83A1_Artic), "M83A1_Artic", "M83A1_Artic"},
        {CTagValueEntity::CreateNew(static_cast<EValueEntity>(4242)), "4242", "4242"},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(test.Entity->GetValueForAnalytics(EEntityAnalyticsValue::Default), test.Default);
        EXPECT_EQ(test.Entity->GetValueForAnalytics(EEntityAnalyticsValue::Value), test.Value);
    }
}

TEST(ValueEntities, FactoriesMakeDistinctObjectsWithTheRightIds)
{
    auto first = CFreeValueEntity::CreateNew();
    auto second = CFreeValueEntity::CreateNew();
    // The pointers must differ, so one caller's object is not another's, while id and checksum
    // show the contents to be equal.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Id(), second->Id());
    EXPECT_EQ(ChecksumOf(*first), ChecksumOf(*second));

    EXPECT_EQ(CConsumableValueEntity::Stars(1)->Id(), EValueEntity::Star);
    EXPECT_EQ(CConsumableValueEntity::BuildCurrency(1)->Id(), EValueEntity::BuildCurrency);
    EXPECT_EQ(CConsumableValueEntity::Signal(1)->Id(), EValueEntity::Signal);
    EXPECT_EQ(CConsumableValueEntity::EventPoint(1)->Id(), EValueEntity::EventPoint);
    EXPECT_EQ(CConsumableValueEntity::Energy(1)->Id(), EValueEntity::Energy);
    EXPECT_EQ(CTagValueEntity::PremiumSubscription()->Id(), EValueEntity::PremiumSubscription);
    EXPECT_EQ(CTagValueEntity::Avatar(EValueEntity::Avatar_KeyDrone)->Id(), EValueEntity::Avatar_KeyDrone);
}

TEST(ValueEntities, ConsumableToString)
{
    EXPECT_EQ(CConsumableValueEntity::HardCurrency(5)->ToString(), "Count: 5, Id: HardCurrency");
}

TEST(ValueEntities, TimedPriceIsSetOnlyWithAResetTime)
{
    CTimedValueEntity unset;
    // An unset price reads 0 as its reset time, so IsSet is the clear way to tell the two states
    // apart.
    EXPECT_FALSE(unset.IsSet());
    EXPECT_EQ(unset.ResetTimeInMs(), 0);
    CTimedValueEntity set(77);
    EXPECT_TRUE(set.IsSet());
    EXPECT_EQ(set.ResetTimeInMs(), 77);
}

TEST(ValueEntities, LongNameTablesKeepEveryName)
{
    EXPECT_EQ(Platform::EnumName(EValueEntity::DetonatorX33), "DetonatorX33");
    EXPECT_EQ(Platform::EnumParse<EValueEntity>("Kar98"), EValueEntity::Kar98);
    // The total is fixed at 109 names. Adding an enum entry means updating it, and a name lost
    // from the tables shows up here.
    EXPECT_EQ(Platform::EnumEntries<EValueEntity>().size(), 23u + 86u);
}

TEST(BonusValues, PercentBonusIsFreeOnlyWhenMarked)
{
    auto bonus = CPercentBonusValue::CreateNew(EBonusValueId::BonusCash, 0.25f);
    // The amount stays at 0.25 while the answer changes, so the flag alone decides. It starts as
    // false unless given as the third constructor argument.
    EXPECT_FALSE(bonus->IsFreeBonus());
    bonus->SetIsFreeBonus(true);
    EXPECT_TRUE(bonus->IsFreeBonus());
    EXPECT_TRUE(CPercentBonusValue(EBonusValueId::Gold, 1.0f, true).IsFreeBonus());
}

} // namespace
