#include "game/player/holdings/MissionEntryRefund.h"

#include "data/values/ConsumableValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;

namespace
{

class CMissionEntryRefundTest : public testing::Test
{
protected:
    CMissionEntryRefundTest()
    {
        World.Start();
        World.Get<CMissionEntryRefund>().Initialize();
    }

    void Spend(EEntityModificationSource source, std::shared_ptr<IValueEntity> entity)
    {
        World.Bus.Send(CEntitiesSpendSignal(source, "", {std::move(entity)}));
    }

    MorvikTest::CPlayerWorld World;
};

} // namespace

TEST_F(CMissionEntryRefundTest, AMissionThatCannotLoadGivesBackWhatItsStartCostAndNothingElse)
{
    // An offline start spends a signal, then the entry energy; a rifle part bought meanwhile is no part of the start.
    Spend(EEntityModificationSource::OfflineMode, CConsumableValueEntity::Signal(1));
    Spend(EEntityModificationSource::StartLevel, CConsumableValueEntity::Energy(1));
    Spend(EEntityModificationSource::WeaponUpgrade, CConsumableValueEntity::HardCurrency(2));
    World.Bus.Send(CGameModeLoadFailedSignal());
    EXPECT_EQ(World.Count(EValueEntity::Energy), 50);
    EXPECT_EQ(World.Count(EValueEntity::HardCurrency), 3);
    const int signals = World.Count(EValueEntity::Signal);
    // Given back once: a second failure finds nothing left to give.
    World.Bus.Send(CGameModeLoadFailedSignal());
    EXPECT_EQ(World.Count(EValueEntity::Energy), 50);
    EXPECT_EQ(World.Count(EValueEntity::Signal), signals);
}

TEST_F(CMissionEntryRefundTest, AMissionThatCameUpKeepsItsPriceThroughALaterFailure)
{
    Spend(EEntityModificationSource::StartLevel, CConsumableValueEntity::Energy(1));
    World.Bus.Send(CGameModeActivatedSignal());
    // The replay from its pause menu cannot load: only the replay's energy comes back.
    Spend(EEntityModificationSource::ReplayLevel, CConsumableValueEntity::Energy(1));
    EXPECT_EQ(World.Count(EValueEntity::Energy), 48);
    World.Bus.Send(CGameModeLoadFailedSignal());
    EXPECT_EQ(World.Count(EValueEntity::Energy), 49);
}
