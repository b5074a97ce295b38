/*
 * Takes one sample of each kind of value from its wire form to the model and back, and compares
 * the wire text before and after.
 */
#include "game/player/holdings/ValueEntityMappings.h"

#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/EAdPlacement.h"
#include "data/values/store/EInAppPrice.h"
#include "data/values/store/ESubscription.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;

namespace
{

/// A value's wire text with its class, as a reward carries it.
std::string WireOf(std::shared_ptr<IValueEntityDto> dto)
{
    // The constant reward around the value makes the text name the value's class, so a value that
    // came back as another kind would differ.
    return WriteWireText(CConstantRewardGeneratorDto(std::move(dto)));
}

TEST(CValueEntityMappingsTest, EveryKindOfValueComesBackFromTheModelAsItWent)
{
    // The last three kinds share the SoftCurrency id on purpose or not, but it means the id alone
    // cannot tell them apart: the mapping has to go by the class.
    const std::vector<std::shared_ptr<IValueEntityDto>> kinds{
        std::make_shared<CRealMoneyValueEntityDto>(EInAppPrice::Usd1),
        std::make_shared<CFreeValueEntityDto>(),
        std::make_shared<CAdvertisementValueEntityDto>(EAdPlacement::MissionStart),
        std::make_shared<CSubscriptionValueEntityDto>(ESubscription::Premium),
        std::make_shared<CConsumableValueEntityDto>(EValueEntity::SoftCurrency, 250),
        std::make_shared<CExpirableValueEntityDto>(EValueEntity::SoftCurrency, 90'000),
        std::make_shared<CTagValueEntityDto>(EValueEntity::SoftCurrency),
    };
    for (const auto& dto : kinds)
    {
        const auto model = ValueEntityMappings::ToModel(*dto);
        ASSERT_TRUE(model) << WireOf(dto);
        EXPECT_EQ(WireOf(ValueEntityMappings::ToDto(*model)), WireOf(dto));
    }
}

} // namespace
