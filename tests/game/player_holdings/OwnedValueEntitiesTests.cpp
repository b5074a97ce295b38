/*
 * Checks what a player holds of each kind of value: counted, expiring, tag and free ones, and
 * weapons. The tests send gain and spend signals over the bus or sync a record, then read the
 * balance back and look at the signals the holdings send in answer. Each change is announced at
 * once, while the transaction aggregator gathers the changes of consumables and reports their sum
 * on its Tick. The fixture records both streams, so a test can compare single changes with folded
 * ones.
 */
#include "data/values/ConsumableValueEntity.h"
#include "data/values/ExpirableValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

class COwnedValueEntitiesTest : public testing::Test
{
protected:
    COwnedValueEntitiesTest()
    {
        // Subscribing after Start keeps changes announced during the start itself out of the
        // recorded lists.
        World.Start();
        World.Bus.Subscribe<CEntityChangedSignal>([this](const CEntityChangedSignal& signal) { Changes.push_back(signal.ValueChange); });
        World.Bus.Subscribe<CConsumableTransactionSignal>([this](const CConsumableTransactionSignal& signal)
                                                          { Transactions.push_back({signal.TotalChange, signal.NewCount}); });
    }

    // The bus runs its handlers inside Send: the holdings have changed when this returns, and an
    // exception thrown by a handler reaches the caller. The tests of invalid changes rely on that.
    void Gain(std::shared_ptr<IValueEntity> entity)
    {
        World.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::Test, "test", std::move(entity)));
    }
    void Spend(std::shared_ptr<IValueEntity> entity)
    {
        World.Bus.Send(CEntitiesSpendSignal(EEntityModificationSource::Test, "test", {std::move(entity)}));
    }

    CPlayerWorld World;
    std::vector<std::shared_ptr<IValueEntity>> Changes;
    // Each pair is the total change followed by the count after it.
    std::vector<std::pair<int, int>> Transactions;
};

} // namespace

TEST_F(COwnedValueEntitiesTest, ChangesOfOneFrameFoldIntoOneTransactionAndAZeroSumIntoNone)
{
    auto& aggregator = World.Get<CConsumableTransactionAggregator>();
    // A first tick flushes whatever the aggregator gathered before the test, and the clear drops
    // it, so that only the changes below are compared.
    aggregator.Tick();
    Transactions.clear();
    Gain(CConsumableValueEntity::SoftCurrency(100));
    Gain(CConsumableValueEntity::SoftCurrency(50));
    Spend(CConsumableValueEntity::SoftCurrency(30));
    Gain(CConsumableValueEntity::HardCurrency(7));
    Spend(CConsumableValueEntity::HardCurrency(7));
    Gain(CConsumableValueEntity::Stars(0));
    aggregator.Tick();

    EXPECT_EQ(Changes.size(), 6u) << "a gain of 0 is still announced";
    // Soft currency starts at 0 and 100 + 50 - 30 = 120, so change and new count are the same.
    // Hard currency sums to 7 - 7 = 0 and the stars to 0, and neither makes a transaction.
    EXPECT_EQ(Transactions, (std::vector<std::pair<int, int>>{{120, 120}}));
    // The sums are emptied by a tick, so a second one without new changes reports nothing.
    aggregator.Tick();
    EXPECT_EQ(Transactions.size(), 1u);
}

TEST_F(COwnedValueEntitiesTest, StartingCountsComeFromTheTablesAndTheRemoteConfiguration)
{
    // Set after Start and still honoured: the signal's starting count is not yet fixed when the
    // world has started.
    World.Remote.Overrides[ERemoteConfigKey::OfflineModeMaxSignal] = "4";
    EXPECT_EQ(World.Count(EValueEntity::HardCurrency), 5);
    // Energy starts full: the configured 20 and the room of 30 above it, never the table's 30.
    EXPECT_EQ(World.Count(EValueEntity::Energy), 50);
    EXPECT_EQ(World.Count(EValueEntity::SoftCurrency), 0);
    EXPECT_EQ(World.Count(EValueEntity::Signal), 4);
    EXPECT_EQ(World.Count(EValueEntity::CareerXp), 0);
    auto& entities = World.Get<CUserOwnedValueEntities>();
    // Asking for a holding that does not exist throws, and so does asking for one as the wrong
    // kind. A caller gets no null to test for.
    EXPECT_THROW((void)entities.GetOwnedEntity(EValueEntity::DragunovGolden_Offer), std::runtime_error);
    EXPECT_THROW((void)entities.GetOwnedEntity<CTagOwnedValueEntity>(EValueEntity::SoftCurrency), Platform::CCastError);
}

TEST_F(COwnedValueEntitiesTest, SpendingPastTheBalanceGoesNegativeAndInvalidChangesFail)
{
    // The starting 5 less 8 gives -3. The debt is kept and not cut to 0, so the next gain of 10
    // pays it off first and leaves 7.
    Spend(CConsumableValueEntity::HardCurrency(8));
    EXPECT_EQ(World.Count(EValueEntity::HardCurrency), -3);
    Gain(CConsumableValueEntity::HardCurrency(10));
    EXPECT_EQ(World.Count(EValueEntity::HardCurrency), 7);
    // A gain with a negative amount is refused and cannot serve as a spend. A value of another
    // kind than the holding is refused as well, even when its id matches.
    EXPECT_THROW(Gain(CConsumableValueEntity::HardCurrency(-1)), std::invalid_argument);
    EXPECT_THROW(Spend(CExpirableValueEntity::FromSeconds(EValueEntity::HardCurrency, 5)), std::invalid_argument);
    // A count at the top of int saturates instead of wrapping.
    Gain(CConsumableValueEntity::SoftCurrency(2'147'483'000));
    // The sum would be 2'147'485'000, which is 1'353 above the largest int.
    Gain(CConsumableValueEntity::SoftCurrency(2'000));
    EXPECT_EQ(World.Count(EValueEntity::SoftCurrency), 2'147'483'647);
}

TEST_F(COwnedValueEntitiesTest, FreeEntitiesAndWeaponsLeaveTheHoldingsAlone)
{
    auto& entities = World.Get<CUserOwnedValueEntities>();
    // Taken before the weapon is looked up or gained, so the comparison further down shows that
    // neither adds an entry to the holdings.
    const auto before = entities.OwnedEntities().size();
    EXPECT_TRUE(entities.HaveEntity(*CFreeValueEntity::CreateNew()));
    Gain(CFreeValueEntity::CreateNew());
    EXPECT_TRUE(Changes.empty());

    const CWeaponConfig& awm = World.Tables.Weapons.GetWeaponConfig(EWeaponId::AWM);
    // A weapon's tag holding answers for the player's weapons: it can be asked for before the
    // weapon is owned, and turns to owned once the gain has reached CUserWeapons at tier 1.
    EXPECT_FALSE(entities.GetOwnedEntity<CTagOwnedValueEntity>(awm.ValueEntity())->IsOwned());
    Gain(CTagValueEntity::Weapon(awm.ValueEntity()));
    EXPECT_TRUE(Changes.empty());
    EXPECT_EQ(entities.OwnedEntities().size(), before);
    EXPECT_TRUE(entities.GetOwnedEntity<CTagOwnedValueEntity>(awm.ValueEntity())->IsOwned());
    EXPECT_TRUE(World.Get<CUserWeapons>().IsOwnedWeapon(EWeaponId::AWM, 1));
    // A weapon granted as a daily reward is not equipped; any other is.
    const bool isDailyReward = World.Tables.DailyRewards.HasInRewards(awm.ValueEntity());
    EXPECT_EQ(World.Get<CUserWeapons>().EquippedWeapon()->Id(), isDailyReward ? EWeaponId::Kar98 : EWeaponId::AWM);
}

TEST_F(COwnedValueEntitiesTest, AnExpirableGainStartsNowWhenLapsedAndExtendsWhenRunning)
{
    CExpirableOwnedValueEntity holding(EValueEntity::NoAds, 1'000);
    // Expiry at 1'000 has passed by 10'000, so the gain counts from now: 10'000 + 500. At 10'200
    // the holding is still running, so the next gain is added to its end: 10'500 + 500 = 11'000.
    holding.Modify(*CExpirableValueEntity::FromMilliseconds(EValueEntity::NoAds, 500), 10'000);
    EXPECT_EQ(holding.ExpirationTimeInMs(), 10'500);
    holding.Modify(*CExpirableValueEntity::FromMilliseconds(EValueEntity::NoAds, 500), 10'200);
    EXPECT_EQ(holding.ExpirationTimeInMs(), 11'000);
    // At 10'200 there are 11'000 - 10'200 = 800 ms left. Exactly that much counts as held, one
    // millisecond more does not.
    EXPECT_TRUE(holding.HaveEntity(*CExpirableValueEntity::FromMilliseconds(EValueEntity::NoAds, 800), 10'200));
    EXPECT_FALSE(holding.HaveEntity(*CExpirableValueEntity::FromMilliseconds(EValueEntity::NoAds, 801), 10'200));
    EXPECT_THROW(holding.Modify(*CConsumableValueEntity::HardCurrency(1), 0), std::invalid_argument);
    EXPECT_THROW(holding.Sync(SOwnedEntityRecord::Consumable(EValueEntity::NoAds, 1)), Platform::CCastError);
}

TEST_F(COwnedValueEntitiesTest, GainsAnnounceTheirParticlesAndTagsAnswerTheirRequest)
{
    std::vector<std::size_t> particles;
    World.Bus.Subscribe<CRewardsGainedSignal>([&particles](const CRewardsGainedSignal& signal)
                                              { particles.push_back(signal.Rewards.size()); });
    // The list of rewards with a visual source is empty although 2 stars are gained. The signal is
    // still sent, once, with a size of 0.
    World.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::Test, "", std::vector<CRewardWithVisualSource>{},
                                         {CConsumableValueEntity::Stars(2)}));
    EXPECT_EQ(particles, std::vector<std::size_t>{0});

    World.Get<CUserOwnedValueEntities>().Sync(SOwnedEntityRecord::Tag(EValueEntity::NoAds, true));
    const auto answer = World.Bus.ProcessTask<CGetTagEntityRequest, CGetTagEntityResponse>(CGetTagEntityRequest(EValueEntity::NoAds));
    ASSERT_TRUE(answer && answer->TagEntity);
    EXPECT_TRUE(answer->TagEntity->IsOwned());
    // A star is held as a count and not as a tag. The request is answered all the same, with a
    // null entity in the response.
    const auto currency = World.Bus.ProcessTask<CGetTagEntityRequest, CGetTagEntityResponse>(CGetTagEntityRequest(EValueEntity::Star));
    EXPECT_EQ(currency->TagEntity, nullptr);
}
