/*
 * Converts prices, holdings and reward generators between the model, the wire records and the save
 * records, and checks what survives each way. The tests speak to the general mapper alone, naming
 * a source and a target type, and the entity mapper built over it supplies the conversions. Single
 * objects and lists go through the same call. Some conversions lose detail on purpose or throw,
 * and those cases are pinned down as well.
 */
#include "game/player/mapping/EntityMapper.h"

#include "engine/mapper/Mapper.h"
#include "data/net/WireFormat.h"
#include "data/records/values/OwnedValueEntityDto.h"
#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "data/values/SubscriptionValueEntity.h"
#include "data/values/rewards/DynamicRewardGenerator.h"
#include "game/player/SavedEntityData.h"
#include "game/player/holdings/OwnedValueEntity.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;

namespace
{

class CEntityMapperTest : public testing::Test
{
protected:
    OrvaneEngine::CMapper Mapper;
    // Members are built in declaration order, so Mapper must stay above this one. The tests never
    // name this object; building it over Mapper is what makes the entity conversions available
    // there.
    CEntityMapper Registered{Mapper};
};

TEST_F(CEntityMapperTest, AnAdvertPriceComesBackRewardedAtItsPlacementFromTheWireAndFromTheSave)
{
    // An interstitial is used because its type has to change on the way: a rewarded advert would
    // come back rewarded even if the type were carried over.
    const PValueEntity interstitial =
        CAdvertisementValueEntity::CreateNew(EAdPlacement::MissionStart, CAdvertisementValueEntity::InterstitialAdType);
    const auto viaWire = Mapper.Map<PValueEntityDto, PValueEntity>(Mapper.Map<PValueEntity, PValueEntityDto>(interstitial));
    const auto viaSave = Mapper.Map<CSavedEntityData, PValueEntity>(Mapper.Map<PValueEntity, CSavedEntityData>(interstitial));
    for (const auto& back : {viaWire, viaSave})
    {
        const auto* ad = dynamic_cast<const CAdvertisementValueEntity*>(back.get());
        // ASSERT and not EXPECT, since the lines below dereference the pointer.
        ASSERT_NE(ad, nullptr);
        EXPECT_EQ(ad->Placement(), EAdPlacement::MissionStart);
        EXPECT_EQ(ad->AdType(), CAdvertisementValueEntity::RewardedAdType);
    }
}

TEST_F(CEntityMapperTest, FreeIsSavedAsItsKindAloneAndWhatTheSaveCannotKeepIsOutOfRange)
{
    const auto free = Mapper.Map<PValueEntity, CSavedEntityData>(CFreeValueEntity::CreateNew());
    // A default record with just the kind set: equality with it shows that saving a free price
    // fills in no other field.
    CSavedEntityData expected;
    expected.EntityType = EEntityType::Free;
    EXPECT_EQ(free, expected);

    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments. A subscription is refused when it is saved, and the loop below shows its
    // kind refused on reading too.
    EXPECT_THROW((Mapper.Map<PValueEntity, CSavedEntityData>(CSubscriptionValueEntity::CreateNew({}))), std::out_of_range);
    for (EEntityType kind : {EEntityType::None, EEntityType::Owned, EEntityType::Subscription})
    {
        CSavedEntityData saved;
        saved.EntityType = kind;
        EXPECT_THROW((Mapper.Map<CSavedEntityData, PValueEntity>(saved)), std::out_of_range) << static_cast<int>(kind);
    }
    EXPECT_EQ((Mapper.Map<PValueEntity, PValueEntityDto>(PValueEntity())), nullptr) << "null maps to null";
    // A list is mapped by naming the element types, and an empty one gives an empty list, not an
    // error.
    EXPECT_TRUE((Mapper.Map<PValueEntity, PValueEntityDto>(std::vector<PValueEntity>{})).empty());
}

TEST_F(CEntityMapperTest, HoldingsGoToTheWireAndTheSaveWithTheirKindAndAMissingExpirationStaysMissing)
{
    // One holding of each kind, in an order the index checks below rely on: a counted one, one
    // that can expire but has no date, and an owned tag.
    const std::vector<POwnedValueEntity> holdings{std::make_shared<CConsumableOwnedValueEntity>(EValueEntity::SoftCurrency, 250),
                                                  std::make_shared<CExpirableOwnedValueEntity>(EValueEntity::NoAds, std::nullopt),
                                                  std::make_shared<CTagOwnedValueEntity>(EValueEntity::Energy, true)};
    const auto wire = Mapper.Map<POwnedValueEntity, POwnedValueEntityDto>(holdings);
    ASSERT_EQ(wire.size(), 3U);
    EXPECT_EQ(dynamic_cast<const IConsumableOwnedValueEntity&>(*wire[0]).Count(), 250);
    EXPECT_EQ(dynamic_cast<const IExpirableOwnedValueEntity&>(*wire[1]).ExpirationTimeInMs(), std::nullopt);
    EXPECT_TRUE(dynamic_cast<const ITagOwnedValueEntity&>(*wire[2]).IsOwned());
    // A missing expiration leaves the field out of the text altogether; it is not written as null
    // or zero.
    EXPECT_EQ(WriteWireText(dynamic_cast<const CExpirableOwnedValueEntityDto&>(*wire[1])).find("ExpirationTimeInMs"), std::string::npos);

    // The save record is one flat type for the holdings, so the kind is stored with it and tells
    // an expirable holding without a date from the others.
    const auto saved = Mapper.Map<POwnedValueEntity, SOwnedEntityRecord>(holdings[1]);
    EXPECT_EQ(saved.Kind, SOwnedEntityRecord::EKind::Expirable);
    EXPECT_EQ(saved.ExpirationTimeInMs, std::nullopt);

    // The way back must yield the model's own concrete type, with the 250 intact.
    const auto back = Mapper.Map<POwnedValueEntityDto, POwnedValueEntity>(wire[0]);
    ASSERT_TRUE(std::dynamic_pointer_cast<CConsumableOwnedValueEntity>(back));
    EXPECT_EQ(std::dynamic_pointer_cast<CConsumableOwnedValueEntity>(back)->Count(), 250);
}

TEST_F(CEntityMapperTest, ADynamicGeneratorKeepsItsRewardsInOrderAndAnEmptyFallbackBothWays)
{
    // The counts 1, 2 and 3 mark the positions, so the check for 3 at index 2 further down would
    // notice a reversed list.
    CValueEntities cycling{CConsumableValueEntity::CreateNew(EValueEntity::SoftCurrency, 1),
                           CConsumableValueEntity::CreateNew(EValueEntity::SoftCurrency, 2),
                           CConsumableValueEntity::CreateNew(EValueEntity::SoftCurrency, 3)};
    const PRewardGenerator generator = CDynamicRewardGenerator::CreateNew(cycling, {});
    const auto dto = Mapper.Map<PRewardGenerator, PRewardGeneratorDto>(generator);
    const auto& record = dynamic_cast<const CDynamicRewardGeneratorDto&>(*dto);
    ASSERT_TRUE(record.CyclingRewards());
    ASSERT_EQ(record.CyclingRewards()->size(), 3U);
    // The list must be present and empty: the record can also lack it, which is a different state
    // on the wire.
    ASSERT_TRUE(record.FallbackRewards());
    EXPECT_TRUE(record.FallbackRewards()->empty());

    const auto back = std::dynamic_pointer_cast<CDynamicRewardGenerator>(Mapper.Map<PRewardGeneratorDto, PRewardGenerator>(dto));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->CyclingRewards().size(), 3U);
    EXPECT_EQ(dynamic_cast<const CConsumableValueEntity&>(*back->CyclingRewards()[2]).Count(), 3);
    EXPECT_TRUE(back->FallbackRewards().empty());
    // A record that lacks its lists reads them as empty ones.
    const auto bare = std::dynamic_pointer_cast<CDynamicRewardGenerator>(
        Mapper.Map<PRewardGeneratorDto, PRewardGenerator>(std::make_shared<CDynamicRewardGeneratorDto>(std::nullopt, std::nullopt)));
    // Two missing lists still produce a generator, so readers of the model need no case for absent
    // rewards.
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->CyclingRewards().empty());
    EXPECT_TRUE(bare->FallbackRewards().empty());
}

} // namespace
