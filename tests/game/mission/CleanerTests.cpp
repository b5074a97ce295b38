/*
 * Checks when the mission cleaner empties the item pool. The fixture fills a pool from one barrel
 * template, hands it to the cleaner and announces by signal that gameplay has ended, together with
 * the mode that comes next. That next mode decides whether the pooled items stay.
 */
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/events/RootEventBus.h"
#include "engine/pools/PooledObject.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/mission/flow/MissionCleaner.h"
#include "game/pools/ItemTemplatePool.h"
#include "support/game/InstantiatorWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;

namespace
{

/// The mission's item pool with a barrel template, and the cleaner that empties it.
class CMissionCleanerTest : public testing::Test
{
protected:
    CMissionCleanerTest()
    {
        auto& barrel = Scene.CreateObject("Barrel");
        barrel.AddComponent<OrvaneEngine::CPooledObject>();
        barrel.SetActive(false);
        World.Bundles.Add("Barrel.json", barrel);
        Items.ItemVisuals = CBundledTemplateCollection<EItemTemplateId, OrvaneEngine::CPooledObject>(
            {{EItemTemplateId::BarrelExplosive_3s, OrvaneEngine::CBundleLink(2, "Barrel.json")}});
        Pool = &Scene.CreateObject("Items").AddComponent<CItemTemplatePool>();
        // Construct and Initialize take no arguments, so the pool must have been given its
        // collaborators before they run.
        Pool->Inject(World.Instantiator, World.Bundles, World.Resources, World.LiveEvents, Bus, Items);
        Pool->Construct();
        Pool->Initialize();
        // The pool is the one collaborator supplied; the other four are null in this test.
        Cleaner.Inject(nullptr, nullptr, nullptr, nullptr, Pool);
        Cleaner.Initialize();
    }
    // Runs before the members are destroyed, so the scene's objects go while the bus and the world
    // they were given still exist.
    ~CMissionCleanerTest() override { Scene.DestroyAll(); }

    void Leave(EGameMode next) { Bus.Send(CGameModeDeactivatedSignal(std::make_shared<CGamePlayMode>(CGamePlayMode::SData{}), next)); }

    // World is built from Scheduler and Bus, and Cleaner from Bus, so these two have to stay above
    // them.
    Platform::CScheduler Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    MorvikTest::CInstantiatorWorld World{Scheduler, Bus};
    Platform::CScene Scene{"Gameplay"};
    CDefaultItemTemplatesConfig Items;
    CItemTemplatePool* Pool = nullptr;
    CMissionCleaner Cleaner{Bus};
};

TEST_F(CMissionCleanerTest, LeavingGameplayEmptiesTheItemPoolAndAMissionStraightAfterAnotherKeepsIt)
{
    // The reference tests as false once its object is destroyed, which is how the test sees that
    // the pool was emptied.
    Platform::CRef<OrvaneEngine::CPooledObject> item = Pool->Get(EItemTemplateId::BarrelExplosive_3s);
    ASSERT_TRUE(item);
    Leave(EGameMode::GamePlay);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->Object().ActiveSelf());
    Leave(EGameMode::MainMenu);
    EXPECT_FALSE(item);
}

} // namespace
