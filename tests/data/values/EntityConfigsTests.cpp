/*
 * Checks how entity groups fill a shared registry, and two small currency tables. Each group
 * registers its entities on construction and stamps them with its kind; the registry then answers
 * by id or by tag, in order of registration. Rules between entities are checked apart from adding
 * them, so a bad pairing shows only when the registry is validated.
 */
#include "data/values/entities/CurrencyConversionsConfig.h"
#include "data/values/entities/CurrencyEntities.h"
#include "data/values/entities/DefaultEntitiesCountConfig.h"
#include "data/values/entities/ExpirableEntities.h"
#include "data/values/entities/TagEntities.h"

#include <gtest/gtest.h>

using namespace ServerData;

namespace
{

std::vector<EValueEntity> IdsOf(const std::vector<const CValueEntityConfig*>& configs)
{
    std::vector<EValueEntity> ids;
    for (const auto* config : configs)
    {
        ids.push_back(config->Id());
    }
    return ids;
}

/// The registry as the game builds it: expirable, tags, then currencies.
class CEntityConfigsTest : public testing::Test
{
protected:
    // Registry comes first because the groups below register into it while being constructed.
    // Their order sets the order of the results, so swapping them would change the front and back
    // entries tested below.
    CEntityConfigs Registry;
    CExpirableEntities Expirable{Registry};
    CTagEntities Tags{Registry};
    CCurrencyEntities Currencies{Registry};
};

TEST_F(CEntityConfigsTest, GroupsRegisterTheirEntitiesWithTheirKind)
{
    using enum EValueEntity;
    EXPECT_EQ(IdsOf(Registry.GetAll(EValueEntityTags::Currency)),
              (std::vector{SoftCurrency, HardCurrency, Energy, Star, SkipIts, EventPoint, Signal, CareerXp, BuildCurrency}));
    EXPECT_EQ(IdsOf(Registry.GetAll(EValueEntityTags::Tag)),
              (std::vector{NoAds, PremiumSubscription, BankBundle_Offer, Avatar_KeyChest, Avatar_KeyDrone, Avatar_BlackList}));
    // Tags combined with | must all be present, so no entity matches yet; None asks for nothing
    // and returns the whole registry, 6 + 9 = 15 entities.
    EXPECT_TRUE(Registry.GetAll(EValueEntityTags::Currency | EValueEntityTags::Tag).empty());
    EXPECT_TRUE(Registry.GetAll(EValueEntityTags::Expirable).empty());
    const auto all = IdsOf(Registry.GetAll(EValueEntityTags::None));
    ASSERT_EQ(all.size(), 15u);
    EXPECT_EQ(all.front(), NoAds);
    EXPECT_EQ(all.back(), BuildCurrency);
    EXPECT_EQ(Registry.Get(Star).ConsumptionBlockingEntity(), None);
}

TEST_F(CEntityConfigsTest, UnregisteredIdsAreNotFound)
{
    EXPECT_EQ(Registry.GetOrDefault(EValueEntity::Kar98), nullptr);
    EXPECT_EQ(Registry.GetOrDefault(EValueEntity::DragunovGolden_Offer), nullptr);
    try
    {
        // 5000 is the number of Kar98, and the message gives the name; Get throws where
        // GetOrDefault returns null.
        Registry.Get(static_cast<EValueEntity>(5000));
        FAIL();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Entity with id Kar98 not found.");
    }
}

TEST_F(CEntityConfigsTest, EntitiesAreRegisteredOnce)
{
    EXPECT_THROW(Registry.AddEntity(CValueEntityConfig(EValueEntity::Energy, EValueEntity::None)), std::invalid_argument);
    // A second group over the same registry fails too, since its constructor adds ids that are
    // already there.
    EXPECT_THROW(CCurrencyEntities{Registry}, std::invalid_argument);
}

TEST_F(CEntityConfigsTest, ExtraTagsAddToTheGroupsKind)
{
    Tags.AddEntity(CValueEntityConfig(EValueEntity::DragunovGolden_Offer, EValueEntity::None), EValueEntityTags::Currency);
    EXPECT_EQ(Registry.Get(EValueEntity::DragunovGolden_Offer).Tags(), EValueEntityTags::Tag | EValueEntityTags::Currency);

    CValueEntityConfig tagged(EValueEntity::M83A1Bones_Offer, EValueEntity::None);
    // A config that brings its own tags keeps just those: added through Currencies, it ends up
    // Expirable without Currency.
    tagged.SetTags(EValueEntityTags::Expirable);
    Currencies.AddEntity(tagged);
    EXPECT_EQ(Registry.Get(EValueEntity::M83A1Bones_Offer).Tags(), EValueEntityTags::Expirable);
    EXPECT_EQ(IdsOf(Registry.GetAll(EValueEntityTags::Tag | EValueEntityTags::Currency)), std::vector{EValueEntity::DragunovGolden_Offer});
}

TEST_F(CEntityConfigsTest, ExpirableBlockingEntitiesAreRejected)
{
    // An unregistered blocking entity and a plain one are accepted.
    Registry.AddEntity(CValueEntityConfig(EValueEntity::Timed, EValueEntity::Kar98));
    // NoAds is registered but carries no Expirable tag, so it may block another entity.
    Tags.AddEntity(CValueEntityConfig(EValueEntity::DragunovGolden_Offer, EValueEntity::NoAds));
    EXPECT_NO_THROW(Registry.ValidateConfigs());
    EXPECT_NO_THROW(Expirable.AddBoosters());

    CValueEntityConfig booster(EValueEntity::M83A1Bones_Offer, EValueEntity::None);
    Expirable.AddEntity(booster);
    // Accepted for now although its blocking entity is expirable, because adding doesn't check the
    // pair; AddBoosters below does.
    Tags.AddEntity(CValueEntityConfig(EValueEntity::Subscription, EValueEntity::M83A1Bones_Offer));
    try
    {
        Expirable.AddBoosters();
        FAIL();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Entity Subscription is blocking entity and blocking entity M83A1Bones_Offer is expirable.");
    }
    // Constructing the group reaches the check too. std::invalid_argument is not a
    // std::runtime_error, so a mere double registration wouldn't satisfy this line.
    EXPECT_THROW(CExpirableEntities{Registry}, std::runtime_error);
}

TEST(CurrencyConversions, MissingSoftCurrencyCostsHardCurrencyRoundedUp)
{
    // One hard currency covers up to 15 soft, rounded up: 16 costs 2, 30 still 2, 31 costs 3, and
    // 0 costs nothing.
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {15, 1}, {16, 2}, {0, 0}, {30, 2}, {31, 3}};
    for (auto [soft, hard] : cases)
    {
        const auto converted = CCurrencyConversionsConfig::SoftCurrencyToHardCurrency(*CConsumableValueEntity::SoftCurrency(soft));
        EXPECT_EQ(converted->Id(), EValueEntity::HardCurrency);
        EXPECT_EQ(converted->Count(), hard) << soft << " soft currency";
    }
}

TEST(DefaultEntitiesCount, NewPlayersStartWithEnergyAndHardCurrency)
{
    const auto& values = CDefaultEntitiesCountConfig::Values();
    // The size pins the table: an extra starting entity would fail here even if the two counts
    // stayed right.
    EXPECT_EQ(values.Size(), 2u);
    EXPECT_EQ(values.At(EValueEntity::Energy), 30);
    EXPECT_EQ(values.At(EValueEntity::HardCurrency), 5);
    EXPECT_FALSE(values.Contains(EValueEntity::SoftCurrency));
}

} // namespace
