/*
 * Drives a target collection, and the handler that picks targets from it, with fake targets on a
 * bare event bus. When registered targets arrive or die, the collection sends its counts over the
 * bus and the fixture records them. The tests then compare those records, or ask the collection
 * and the handlers directly.
 */
#include "engine/events/RootEventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/targets/EntityTargetHandler.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/mission/targets/TargetsHandler.h"
#include "MissionFakes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Morvik;
using MorvikTest::AddEnemies;
using MorvikTest::CFakeTarget;

namespace
{

class CMissionTargetsTest : public testing::Test
{
protected:
    CMissionTargetsTest()
    {
        // Subscribed before anything is initialized or added, so the record starts with the first
        // announcement. Each pair is the total first, then the dead.
        Bus.Subscribe<CAgentCountChangedSignal>([this](const CAgentCountChangedSignal& s)
                                                { Counts.emplace_back(s.AgentsTotalCount, s.AgentsDeadCount); });
        Collection.Initialize();
        Handler.Initialize();
    }

    OrvaneEngine::CRootEventBus Bus;
    CMissionTargetCollection Collection{Bus};
    CTargetsHandler Handler{Collection, Bus};
    std::vector<std::pair<int, int>> Counts;
};

TEST_F(CMissionTargetsTest, TheCountCoversTheWholeMissionAndOnlyRequiredEnemies)
{
    for (const auto& enemy : AddEnemies(Collection, 5))
    {
        enemy->Die();
    }
    AddEnemies(Collection, 3);
    // The five dead stay in the count when the next three arrive: 5 + 3 = 8 in all, 5 of them
    // dead.
    EXPECT_EQ(Counts.back(), std::make_pair(8, 5));

    // Allies and unrequired enemies never count, but their arrival and death are announced all the same.
    const auto ally = CFakeTarget::Ally();
    const auto bystander = std::make_shared<CFakeTarget>(false, true);
    Collection.AddTarget(std::vector<std::shared_ptr<IMissionTarget>>{ally, bystander});
    // Taken after the arrival has been announced, so the one further signal can only come from the
    // ally's death.
    const std::size_t announced = Counts.size();
    ally->Die();
    ASSERT_EQ(Counts.size(), announced + 1);
    EXPECT_EQ(Counts.back(), std::make_pair(8, 5));
}

TEST_F(CMissionTargetsTest, WithNothingCountedTheWavesSeeEveryoneDead)
{
    Collection.AddTarget(CFakeTarget::Ally());
    // Dividing zero by zero would give NaN, which compares false with any threshold, so a wave
    // waiting for its kill share would not end.
    const CAgentCountChangedSignal nothing(0, 0);
    EXPECT_EQ(Counts.back(), std::make_pair(0, 0));
    // Nobody to kill: the waves treat it as all dead rather than waiting forever.
    EXPECT_TRUE(nothing.AllDead());
    EXPECT_FALSE(std::isnan(nothing.DeadPercentage()));
}

TEST_F(CMissionTargetsTest, RangeQueriesIncludeTheEdgeAndLeaveTheDeadOut)
{
    const auto atEdge = CFakeTarget::Enemy({3, 0, 0});
    const auto beyond = CFakeTarget::Enemy({3.01f, 0, 0});
    const auto dead = CFakeTarget::Enemy({1, 0, 0});
    Collection.AddTarget(std::vector<std::shared_ptr<IMissionTarget>>{atEdge, beyond, dead});
    dead->Die();

    const std::vector<IAlertable*> inRange = Collection.GetTargetsAliveInRange({0, 0, 0}, 3.0f);
    ASSERT_EQ(inRange.size(), 1u);
    // The cast picks out the fake's IAlertable part, whose address may differ from that of the
    // whole object when a class has several bases.
    EXPECT_EQ(inRange[0], static_cast<IAlertable*>(atEdge.get()));

    auto any = [](IAlertable&) { return true; };
    EXPECT_EQ(Collection.FindTargetAliveInRange({0, 0, 0}, 3.0f, any), static_cast<IAlertable*>(atEdge.get()));
    // Within 0.5 of the origin there is nobody at all: the dead one is at 1 and the nearest living
    // one at 3.
    EXPECT_EQ(Collection.FindTargetAliveInRange({0, 0, 0}, 0.5f, any), nullptr);
    EXPECT_EQ(Collection.FindTargetAliveInRange({0, 0, 0}, 3.0f, [](IAlertable&) { return false; }), nullptr);
    // The dead one is nearest; it is never offered to the test.
    EXPECT_EQ(Collection.FindTargetAliveInRange({1, 0, 0}, 0.5f, any), nullptr);
}

TEST_F(CMissionTargetsTest, EnemiesShootAlliesOrThePlayerAndAlliesShootEnemiesOrNothing)
{
    // Without the mission world's player target the handler has nothing to fall back to.
    Handler.Inject(nullptr);
    // The flag given to GetTarget says whether the shooter is an enemy: true looks for an ally,
    // false for an enemy. With one enemy and no ally, only false finds someone.
    const auto enemies = AddEnemies(Collection, 1);
    EXPECT_FALSE(Handler.GetTarget(true));
    ASSERT_TRUE(Handler.GetTarget(false));
    EXPECT_EQ(Handler.GetTarget(false).Get(), static_cast<ITargetable*>(enemies[0].get()));

    const auto ally = CFakeTarget::Ally();
    Collection.AddTarget(ally);
    EXPECT_EQ(Handler.GetTarget(true).Get(), static_cast<ITargetable*>(ally.get()));

    // An enemy keeps its ally until the ally is gone; an ally has nothing to shoot once the enemies are dead.
    CEntityTargetHandler enemyAim(Handler, true);
    enemyAim.TryRefreshTarget();
    EXPECT_EQ(enemyAim.CurrentTarget().Get(), static_cast<ITargetable*>(ally.get()));
    enemies[0]->Die();
    CEntityTargetHandler allyAim(Handler, false);
    allyAim.TryRefreshTarget();
    EXPECT_FALSE(allyAim.HasValidTarget());
    ally->Die();
    // Nothing is refreshed between the ally's death and this check, so a handler has to notice by
    // itself that the target it keeps has died.
    EXPECT_FALSE(enemyAim.HasValidTarget());
}

TEST_F(CMissionTargetsTest, AKillThatSpawnsTheNextWaveInsideItsAnnouncementIsCountedOnce)
{
    const auto first = AddEnemies(Collection, 2);
    bool spawned = false;
    // Adds to the collection from inside its own announcement. The second death sends (2, 2), all
    // dead; the two new enemies raise the total to 4 while that signal is still being handled, and
    // the flag keeps this to one spawn.
    Bus.Subscribe<CAgentCountChangedSignal>(
        [&](const CAgentCountChangedSignal& signal)
        {
            if (signal.AllDead() && !spawned)
            {
                spawned = true;
                AddEnemies(Collection, 2);
            }
        });
    first[0]->Die();
    first[1]->Die();
    EXPECT_TRUE(spawned);
    // GetTargetCount puts the total second, where the recorded signals put it first: four in all,
    // two dead and two alive.
    EXPECT_EQ(Collection.GetTargetCount(), std::make_pair(2, 4));
    EXPECT_EQ(Counts.back(), std::make_pair(4, 2));
}

TEST_F(CMissionTargetsTest, AClearReleasesEveryTargetAndHearsNoLaterDeath)
{
    const auto enemies = AddEnemies(Collection, 2);
    Collection.Clear();
    // Read after the clear, so that a signal sent by the clear itself would not be taken for a
    // later death. The test's own pointers keep the enemies alive to die afterwards.
    const std::size_t announced = Counts.size();
    enemies[0]->Die();
    EXPECT_EQ(Counts.size(), announced);
    EXPECT_EQ(enemies[0]->Cleared + enemies[1]->Cleared, 2);
    EXPECT_EQ(Collection.Count(), 0u);
}

} // namespace
