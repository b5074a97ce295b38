/*
 * Plays frames against the aggregator and counts the opportunity signals it sends on the bus. A
 * frame reports its offers, moves the clock and ticks; used adverts, closing menus and gained
 * items arrive as signals on the same bus. The count runs on through a test, so the expected
 * numbers are totals.
 */
#include "engine/menus/MenuSignals.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/shell/RewardedAdOpportunityAggregator.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

namespace
{

using namespace Morvik;

class CRewardedAdOpportunityTest : public testing::Test
{
protected:
    CRewardedAdOpportunityTest()
    {
        // Both classes are bound before the world starts and the aggregator is fetched from it.
        World.Container.Bind<CSkipItsManager>().AsSingle();
        World.Container.Bind<CRewardedAdOpportunityAggregator>().AsSingle();
        World.Start();
        Aggregator = &World.Get<CRewardedAdOpportunityAggregator>();
        Aggregator->Initialize();
        World.Bus.Subscribe<CRewardedAdOpportunitySignal>(*Aggregator, [this](const CRewardedAdOpportunitySignal&) { ++Signals; });
    }

    /// One frame in which that many offers are on screen.
    void Frame(int offers, std::int64_t ms = 16)
    {
        // The reports come first, because Tick() judges the offers reported since the tick before
        // it.
        for (int i = 0; i < offers; ++i)
        {
            Aggregator->ReportOffered();
        }
        World.Advance(ms);
        Aggregator->Tick();
    }

    MorvikTest::CPlayerWorld World;
    CRewardedAdOpportunityAggregator* Aggregator = nullptr;
    int Signals = 0;
};

TEST_F(CRewardedAdOpportunityTest, OnlyAGrowingNumberOfOffersIsAnOpportunity)
{
    // Traced by offers: 0 to 2 signals, 2 to 2 does not, 2 to 3 signals, 3 to 0 does not, and 0 to
    // 1 signals, giving three.
    Frame(2);
    EXPECT_EQ(Signals, 1) << "two offers appearing together are one opportunity";
    Frame(2);
    EXPECT_EQ(Signals, 1);
    Frame(3);
    EXPECT_EQ(Signals, 2);
    Frame(0);
    Frame(1);
    EXPECT_EQ(Signals, 3);
}

TEST_F(CRewardedAdOpportunityTest, OffersStillShownHalfASecondAfterAUsedAdvertAreOneMore)
{
    Frame(1);
    ASSERT_EQ(Signals, 1);
    World.Bus.Send(CRewardedAdOpportunityUsedSignal());
    // 400 ms after the use is short of the half second; the next 200 ms make 600 and pass it.
    Frame(1, 400);
    EXPECT_EQ(Signals, 1) << "not yet settled";
    Frame(1, 200);
    EXPECT_EQ(Signals, 2);
    Frame(1, 600);
    EXPECT_EQ(Signals, 2) << "a use counts once";

    // A menu that starts closing, or a frame without offers, drops the pending use.
    World.Bus.Send(CRewardedAdOpportunityUsedSignal());
    World.Bus.Send(OrvaneEngine::CMenuCloseStartSignal(1));
    Frame(1, 600);
    EXPECT_EQ(Signals, 2);
    World.Bus.Send(CRewardedAdOpportunityUsedSignal());
    // The empty frame brings the count to 0, so the next frame's single offer is growth and adds
    // one signal, not two.
    Frame(0, 100);
    Frame(1, 600);
    EXPECT_EQ(Signals, 3) << "only as offers that appeared again";
    Frame(1, 600);
    EXPECT_EQ(Signals, 3);
}

TEST_F(CRewardedAdOpportunityTest, APlayerWhoOwnsSkipItsHasNoOpportunities)
{
    World.Bus.Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource::None, "",
                                         ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::SkipIts, 1)));
    ASSERT_EQ(World.Count(ServerData::EValueEntity::SkipIts), 1);
    Frame(2);
    World.Bus.Send(CRewardedAdOpportunityUsedSignal());
    Frame(2, 600);
    EXPECT_EQ(Signals, 0);
    // Two offers were reported in the last frame, yet the count stays at 0 for an owner.
    EXPECT_EQ(Aggregator->LastOfferedCount(), 0);
}

} // namespace
