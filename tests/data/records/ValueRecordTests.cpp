/*
 * Pins the exact JSON that value, owned-value, reward-generator and bonus records travel as.
 * ExpectWire sets an object beside its expected text, while ReadWireText turns text back into an
 * object, so field names, their order and the defaults left out all become part of the contract.
 * Polymorphic records carry a type member built by TypeOf, and the pointer aliases choose the
 * family that a text is read as.
 */
#include "data/records/values/BonusValuesDto.h"
#include "data/records/values/OwnedValueEntityDto.h"
#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "RecordTestSupport.h"

using namespace ServerData;
using namespace ServerData::RecordTests;

namespace
{

using PValue = std::shared_ptr<IValueEntityDto>;
using POwned = std::shared_ptr<IOwnedValueEntityDto>;
using PGenerator = std::shared_ptr<IRewardGeneratorDto>;

TEST(CValueEntityRecordTest, EveryClassTravelsUnderItsTypeWithDefaultsLeftOut)
{
    // Count 0 is the default and drops out of the text, while Id stays even in the shortest form.
    ExpectWire<PValue>(std::make_shared<CConsumableValueEntityDto>(EValueEntity::SoftCurrency, 0),
                       "{" + TypeOf("CConsumableValueEntityDto") + ",\"Id\":1001}");
    ExpectWire<PValue>(std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 5),
                       "{" + TypeOf("CConsumableValueEntityDto") + ",\"Id\":1000,\"Count\":5}");
    ExpectWire<PValue>(std::make_shared<CFreeValueEntityDto>(), "{" + TypeOf("CFreeValueEntityDto") + ",\"Id\":2}");
    ExpectWire<PValue>(std::make_shared<CAdvertisementValueEntityDto>(EAdPlacement::SupplyDropOffer),
                       "{" + TypeOf("CAdvertisementValueEntityDto") + ",\"Id\":4,\"Placement\":15}");
    ExpectWire<PValue>(std::make_shared<CSubscriptionValueEntityDto>(ESubscription::Premium),
                       "{" + TypeOf("CSubscriptionValueEntityDto") + ",\"Id\":5,\"Subscription\":1}");
    // One day in milliseconds: 24 * 60 * 60 * 1000 = 86400000.
    ExpectWire<PValue>(std::make_shared<CExpirableValueEntityDto>(EValueEntity::NoAds, 86'400'000),
                       "{" + TypeOf("CExpirableValueEntityDto") + ",\"Id\":2000,\"DurationInMs\":86400000}");
    ExpectWire<PValue>(std::make_shared<CTagValueEntityDto>(EValueEntity::Kar98), "{" + TypeOf("CTagValueEntityDto") + ",\"Id\":5000}");

    // Leaving a default out loses nothing only if the reader puts it back, so a text without Count
    // must give 0.
    auto zero = ReadWireText<PValue>("{" + TypeOf("CConsumableValueEntityDto") + ",\"Id\":1001}");
    EXPECT_EQ(std::dynamic_pointer_cast<CConsumableValueEntityDto>(zero)->Count(), 0);
}

TEST(CValueEntityRecordTest, FixedIdsAreWrittenButNeverRead)
{
    auto price = ReadWireText<PValue>("{" + TypeOf("CRealMoneyValueEntityDto") + ",\"Id\":7,\"Price\":3}");
    EXPECT_EQ(price->Id(), EValueEntity::RealMoney);
    // The price travels as the bare number of its enum, so renumbering EInAppPrice would change
    // the meaning of existing texts.
    EXPECT_EQ(std::dynamic_pointer_cast<CRealMoneyValueEntityDto>(price)->Price(), static_cast<EInAppPrice>(3));
    // The class comes from "$type" alone, whatever the Id says.
    auto tag = ReadWireText<PValue>("{" + TypeOf("CTagValueEntityDto") + ",\"Id\":1001}");
    EXPECT_NE(std::dynamic_pointer_cast<CTagValueEntityDto>(tag), nullptr);
}

TEST(COwnedValueEntityRecordTest, HoldingsAndTheirOptionalExpiry)
{
    // The expiry is optional, so its default is absence and not zero: nullopt writes no member,
    // while a real 0 must be written to stay distinct from it.
    ExpectWire<POwned>(std::make_shared<CExpirableOwnedValueEntityDto>(EValueEntity::NoAds, std::nullopt),
                       "{" + TypeOf("CExpirableOwnedValueEntityDto") + ",\"Id\":2000}");
    ExpectWire<POwned>(std::make_shared<CExpirableOwnedValueEntityDto>(EValueEntity::NoAds, 0),
                       "{" + TypeOf("CExpirableOwnedValueEntityDto") + ",\"Id\":2000,\"ExpirationTimeInMs\":0}");
    // IsOwned is false here and so is left out; the reading half below covers true, which has to
    // be spelled out.
    ExpectWire<POwned>(std::make_shared<CTagOwnedValueEntityDto>(EValueEntity::AWM, false),
                       "{" + TypeOf("CTagOwnedValueEntityDto") + ",\"Id\":5003}");
    ExpectWire<POwned>(std::make_shared<CConsumableOwnedValueEntityDto>(EValueEntity::Energy, 12),
                       "{" + TypeOf("CConsumableOwnedValueEntityDto") + ",\"Id\":1002,\"Count\":12}");

    auto read =
        ReadWireText<COwnedValueEntitiesDto>("{\"Entities\":[{" + TypeOf("CTagOwnedValueEntityDto") + ",\"Id\":5003,\"IsOwned\":true},{" +
                                             TypeOf("CExpirableOwnedValueEntityDto") + ",\"Id\":2000}]}");
    const auto& entities = read.Entities().value();
    // ASSERT stops the test on a wrong size, before the indexing below could run past the end.
    ASSERT_EQ(entities.size(), 2u);
    // A reference cast throws std::bad_cast if the element came back as another class, so this
    // checks the class as well as the flag.
    EXPECT_TRUE(dynamic_cast<const ITagOwnedValueEntity&>(*entities[0]).IsOwned());
    EXPECT_FALSE(dynamic_cast<const IExpirableOwnedValueEntity&>(*entities[1]).ExpirationTimeInMs().has_value());
    EXPECT_EQ(entities[1]->Id(), EValueEntity::NoAds);
}

TEST(CRewardGeneratorRecordTest, GeneratorTypeIsWrittenWhenNotConstant)
{
    PValue gold = std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 5);
    std::string goldText = "{" + TypeOf("CConsumableValueEntityDto") + ",\"Id\":1000,\"Count\":5}";
    // GeneratorType is absent for the constant generator and is 1 and 2 for the other two.
    ExpectWire<PGenerator>(std::make_shared<CConstantRewardGeneratorDto>(gold),
                           "{" + TypeOf("CConstantRewardGeneratorDto") + ",\"Reward\":" + goldText + "}");
    // An empty FallbackRewards is written as [], unlike a zero Count, so an empty list and a
    // missing one remain different texts.
    ExpectWire<PGenerator>(std::make_shared<CDynamicRewardGeneratorDto>(std::vector<PValue>{gold}, std::vector<PValue>{}),
                           "{" + TypeOf("CDynamicRewardGeneratorDto") + ",\"GeneratorType\":1,\"CyclingRewards\":[" + goldText +
                               "],\"FallbackRewards\":[]}");
    ExpectWire<PGenerator>(
        std::make_shared<COwnedFallbackRewardGeneratorDto>(std::make_shared<CTagValueEntityDto>(EValueEntity::AWM), gold),
        "{" + TypeOf("COwnedFallbackRewardGeneratorDto") + ",\"GeneratorType\":2,\"Reward\":{" + TypeOf("CTagValueEntityDto") +
            ",\"Id\":5003},\"FallbackReward\":" + goldText + "}");
    // A reward of the owned family is not a value entity.
    EXPECT_THROW(
        ReadWireText<PGenerator>("{" + TypeOf("CConstantRewardGeneratorDto") + ",\"Reward\":{" + TypeOf("CTagOwnedValueEntityDto") + "}}"),
        CWireError);
}

TEST(CBonusValuesRecordTest, ThreeArraysAnsweredThroughTheirViews)
{
    // 12.5 has an exact binary form, so the float prints as the same short decimal and the text
    // can be compared whole.
    CBonusValuesDto bonuses(std::vector<CBonusValueDto>{CBonusValueDto(EBonusValueId::Silencer)},
                            std::vector<CCountBonusValueDto>{CCountBonusValueDto(EBonusValueId::MagazineSize, 2)},
                            std::vector<CPercentBonusValueDto>{CPercentBonusValueDto(EBonusValueId::BonusCash, 12.5f, true)});
    ExpectWire(bonuses, R"({"BonusValuesDto":[{"Id":11}],"CountBonusValuesDto":[{"Id":1,"Count":2}],)"
                        R"("PercentBonusValuesDto":[{"Id":4,"Percent":12.5,"IsFreeBonus":true}]})");
    const IBonusValuesData& view = bonuses;
    EXPECT_EQ(view.BonusValues()[0].Id(), EBonusValueId::Silencer);
    EXPECT_EQ(view.CountBonusValues()[0].Count(), 2);
    EXPECT_TRUE(view.PercentBonusValues()[0].IsFreeBonus());
    // A default-built record has a null array, not an empty one, so a user of the view has to tell
    // the two apart.
    EXPECT_TRUE(CBonusValuesDto().BonusValues().IsNull());
}

} // namespace
