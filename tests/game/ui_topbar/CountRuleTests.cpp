/*
 * Checks how many particles fly for an amount of currency or career XP, and that an entity without
 * an amount is refused with an exception.
 */
#include "platform/core/text/EnumNames.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "game/ui/particles/UiParticleCountProvider.h"

#include <gtest/gtest.h>

namespace TopBarTests
{

using Morvik::CUiParticleCountProvider;
using Platform::EnumName;
using ServerData::CConsumableValueEntity;
using ServerData::EValueEntity;

TEST(CUiParticleCountProviderTest, SmallAmountsFlyOneEachAndLargerOnesInSteps)
{
    CUiParticleCountProvider counts;
    struct SCase
    {
        EValueEntity Id;
        int Amount;
        int Particles;
    };
    // The count falls where the steps begin: 10 soft currency gives 10 particles, but 11 gives 3.
    // It climbs again with the amount, up to 100 particles for 2500.
    const SCase cases[] = {
        {EValueEntity::SoftCurrency, 0, 0},     {EValueEntity::SoftCurrency, 10, 10},   {EValueEntity::SoftCurrency, 11, 3},
        {EValueEntity::HardCurrency, 20, 3},    {EValueEntity::HardCurrency, 21, 7},    {EValueEntity::SoftCurrency, 200, 15},
        {EValueEntity::SoftCurrency, 1000, 25}, {EValueEntity::SoftCurrency, 2000, 50}, {EValueEntity::SoftCurrency, 2500, 100},
        {EValueEntity::CareerXp, 10, 10},       {EValueEntity::CareerXp, 15, 8},        {EValueEntity::CareerXp, 100, 18},
        {EValueEntity::CareerXp, 501, 40}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(counts.GetCount(CConsumableValueEntity(c.Id, c.Amount)), c.Particles) << EnumName(c.Id) << " " << c.Amount;
    }
    // Caught by hand because the message is compared as well as the throw; ADD_FAILURE reports the
    // case in which nothing is thrown.
    try
    {
        counts.GetCount(ServerData::CTagValueEntity(EValueEntity::NoAds));
        ADD_FAILURE() << "a tag has no particle count";
    }
    catch (const std::exception& error)
    {
        EXPECT_STREQ(error.what(), "Invalid entity type");
    }
}

} // namespace TopBarTests
