/*
 * Registers waypoints of a mission scene with CPointHandler and asks it for places for agents to
 * go. Setup takes the points collection, the variant's enabled points and the graph's spawn
 * groups; after that a request by spawn point yields a free, enabled point of that group and marks
 * it used until ReturnPoint. Points therefore have to be created before SetupGroups is called.
 * Further tests cover the kinds derived from waypoint ids and the content check that a group has
 * points enough for its agents.
 */
#include "game/world/points/PointHandler.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/events/RootEventBus.h"
#include "engine/logging/OrvaneException.h"
#include "data/missions/MissionBuilder.h"
#include "data/missions/MissionVariantConfig.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/world/MissionWorldCheck.h"
#include "game/world/points/MountPoint.h"
#include "game/world/points/PathGraphData.h"
#include "game/world/points/PointsCollection.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Morvik;
using namespace Platform;
using ServerData::EWaypointId;

namespace
{

/// A nest that can be switched to not mountable, as a destroyed or cooling one is.
class CTestNest final : public CMountPoint
{
public:
    // A reservation blocks mounting as well, so a held nest fails here even while Usable is true.
    bool CanBeMounted(vec3 /*sourcePosition*/) const override { return Usable && !Reserved; }
    bool IsReserved() const override { return Reserved; }
    void Disable() override { Usable = false; }
    bool Usable = true;
    /// An agent holds it: it walks there or mans it.
    bool Reserved = false;
};

class CPointHandlerTest : public testing::Test
{
protected:
    CPointHandlerTest() : Handler(Bus)
    {
        Handler.Initialize();
        Collection = &Scene.CreateObject("Points").AddComponent<CPointsCollection>();
        GraphData = &Scene.CreateObject("Graph").AddComponent<CPathGraphData>();
    }
    ~CPointHandlerTest() override { Scene.DestroyAll(); }

    // Creates the waypoint as a child of the collection, named after its id. It is not known to
    // the handler until the next SetupGroups.
    template <class T = CWaypoint>
    T& Point(EWaypointId id)
    {
        CObject& object = Collection->Object().CreateChild(EnumName(id));
        T& point = object.AddComponent<T>();
        point.SetWaypointId(id);
        return point;
    }
    // Groups list the spawn points together with the points reachable from them; enabled is the
    // variant's own choice among those. The variant is kept in a member, so it lives on after this
    // call.
    void SetupGroups(std::vector<std::vector<EWaypointId>> groups, std::vector<EWaypointId> enabled)
    {
        std::vector<CPathGraphSpawnGroupData> data;
        for (auto& group : groups)
        {
            data.emplace_back(std::move(group));
        }
        GraphData->SetSpawnGroupDatas(std::move(data));
        Variant.emplace(ServerData::EMissionVariant{}, std::move(enabled), std::nullopt);
        Handler.Setup(*Collection, *Variant, *GraphData);
    }
    // Asks for a point for an agent of this spawn point, who may be leaving previous. The point
    // returned counts as used from then on; an empty reference means there was none.
    CRef<CWaypoint> Free(EWaypointId spawn, CRef<CWaypoint> previous = {})
    {
        return Handler.GetFreePointOrDefault(spawn, false, vec3(0.0f), previous);
    }

    OrvaneEngine::CRootEventBus Bus;
    CPointHandler Handler;
    CScene Scene{"Mission"};
    CPointsCollection* Collection = nullptr;
    CPathGraphData* GraphData = nullptr;
    std::optional<ServerData::CMissionVariantConfig> Variant;
};

TEST_F(CPointHandlerTest, ASpawnPointOutsideEveryGroupGetsNoPointAndTheErrorNamesIt)
{
    Point(EWaypointId::SpawnPoint1);
    Point(EWaypointId::CoverPoint1);
    SetupGroups({{EWaypointId::SpawnPoint1, EWaypointId::CoverPoint1}}, {EWaypointId::CoverPoint1});
    TestSupport::CLogCapture log;
    // SpawnPoint2 is in no group, so there is nothing to choose from. The caller gets an empty
    // reference and a log entry, not an exception.
    EXPECT_FALSE(Free(EWaypointId::SpawnPoint2));
    EXPECT_TRUE(log.Contains("Spawn point has no valid CombatPoint: SpawnPoint2"));
}

TEST_F(CPointHandlerTest, OnlyTheVariantsCombatPointsAreHandedOutAndEachOnlyOnce)
{
    Point(EWaypointId::SpawnPoint1);
    CWaypoint& cover = Point(EWaypointId::CoverPoint1);
    // In the group but not enabled, so it must not fill in when the cover is taken.
    Point(EWaypointId::StandPoint1);
    SetupGroups({{EWaypointId::SpawnPoint1, EWaypointId::CoverPoint1, EWaypointId::StandPoint1}}, {EWaypointId::CoverPoint1});

    EXPECT_EQ(Free(EWaypointId::SpawnPoint1).Get(), &cover);
    TestSupport::CLogCapture log;
    // The cover was not returned and is the only enabled point, hence the one used point in the
    // message.
    EXPECT_FALSE(Free(EWaypointId::SpawnPoint1));
    EXPECT_TRUE(log.Contains("Agent have no free point to move! Used points: 1."));
    EXPECT_FALSE(Handler.TryReserveWaypoint(EWaypointId::StandPoint1)) << "not enabled by the variant";
    // A refused reservation must leave no mark behind.
    EXPECT_FALSE(Handler.IsUsed(Handler.GetWaypoint(EWaypointId::StandPoint1)));
}

TEST_F(CPointHandlerTest, AnAgentWhoseOnlyFreePointIsItsLastStaysThereWithAWarning)
{
    Point(EWaypointId::SpawnPoint1);
    Point(EWaypointId::CoverPoint1);
    SetupGroups({{EWaypointId::SpawnPoint1, EWaypointId::CoverPoint1}}, {EWaypointId::CoverPoint1});
    CRef<CWaypoint> first = Free(EWaypointId::SpawnPoint1);
    // The agent gives his point back before asking again, so it is free, but it is also the one he
    // comes from. A point he has just left is taken only when no other is free.
    Handler.ReturnPoint(first);

    TestSupport::CLogCapture log(ELogSeverity::Warning);
    EXPECT_EQ(Free(EWaypointId::SpawnPoint1, first).Get(), first.Get());
    EXPECT_TRUE(log.Contains("Agent have no other free point, so he stays at the same point: CoverPoint1"));
    // Staying counts as a new use, so no other agent can be sent there.
    EXPECT_TRUE(Handler.IsUsed(*first));
}

TEST_F(CPointHandlerTest, AFreeMountWinsOverCoverAndAReservedMountStaysHeldUntilItsReservationEnds)
{
    Point(EWaypointId::SpawnPoint1);
    Point(EWaypointId::CoverPoint1);
    Point(EWaypointId::CoverPoint2);
    auto& nest = Point<CTestNest>(EWaypointId::MountPoint1);
    const std::vector<EWaypointId> group{EWaypointId::SpawnPoint1, EWaypointId::CoverPoint1, EWaypointId::CoverPoint2,
                                         EWaypointId::MountPoint1};
    SetupGroups({group}, {EWaypointId::CoverPoint1, EWaypointId::CoverPoint2, EWaypointId::MountPoint1});

    // Three points are free each time. Repeating the request makes it unlikely that the nest came
    // up by chance rather than by preference.
    for (int i = 0; i < 5; ++i)
    {
        CRef<CWaypoint> point = Free(EWaypointId::SpawnPoint1);
        ASSERT_EQ(point.Get(), &nest);
        Handler.ReturnPoint(point);
    }
    nest.Usable = false;
    // This takes one of the covers and keeps it; the other stays free, so the next request again
    // has a choice and must still prefer the nest.
    EXPECT_NE(Free(EWaypointId::SpawnPoint1).Get(), &nest) << "a destroyed or cooling nest is skipped";

    nest.Usable = true;
    CRef<CWaypoint> mounted = Free(EWaypointId::SpawnPoint1);
    ASSERT_EQ(mounted.Get(), &nest);
    nest.Reserved = true;
    // The nest is still reserved, so returning it does not free it: another agent would be sent to
    // a place already held. The return has to be repeated once the reservation has ended.
    Handler.ReturnPoint(mounted);
    EXPECT_TRUE(Handler.IsUsed(nest));
    nest.Reserved = false;
    Handler.ReturnPoint(mounted);
    EXPECT_FALSE(Handler.IsUsed(nest));
}

TEST_F(CPointHandlerTest, ADuplicateIdKeepsTheFirstWaypointAndLeavingGameplayForgetsThemAll)
{
    CWaypoint& first = Point(EWaypointId::CoverPoint1);
    Point(EWaypointId::CoverPoint1);
    TestSupport::CLogCapture log;
    // No groups are needed: the waypoints are registered from the collection, and the second one
    // with the same id is logged and dropped.
    SetupGroups({}, {});
    EXPECT_TRUE(log.Contains("Waypoint CoverPoint1 is already added!"));
    EXPECT_EQ(&Handler.GetWaypoint(EWaypointId::CoverPoint1), &first);

    Bus.Send(CGameModeDeactivatedSignal(std::make_shared<CGamePlayMode>(CGamePlayMode::SData{}), EGameMode::MainMenu));
    // An unknown id throws here instead of giving an empty result, which shows that the handler no
    // longer holds the point.
    EXPECT_THROW(Handler.GetWaypoint(EWaypointId::CoverPoint1), OrvaneEngine::COrvaneException);
}

TEST(CWaypointKinds, TheIdAloneDecidesWhatAPointIsFor)
{
    struct SCase
    {
        int Id;
        bool Spawn, Combat, Mount, DroneMove;
    };
    // The kinds are not exclusive: 1200 is combat and mount, 1300 is spawn as well, and 723 is
    // none of the three. Neighbouring ids can differ, as 721 and 723 do.
    for (const SCase& c : {SCase{1, true, false, false, false},
                           {100, true, false, false, false},
                           {201, false, true, false, false},
                           {340, false, true, false, false},
                           {721, false, false, false, true},
                           {723, false, false, false, false},
                           {1011, false, true, false, false},
                           {1200, false, true, true, false},
                           {1300, true, true, true, false}})
    {
        const auto id = static_cast<EWaypointId>(c.Id);
        EXPECT_EQ(CWaypoint::IsSpawnPointId(id), c.Spawn) << c.Id;
        EXPECT_EQ(CWaypoint::IsCombatPointId(id), c.Combat) << c.Id;
        EXPECT_EQ(CWaypoint::IsMountPointId(id), c.Mount) << c.Id;
    }
    CScene scene("Kinds");
    CWaypoint& point = scene.CreateObject("Point").AddComponent<CWaypoint>();
    point.SetWaypointId(EWaypointId::DroneKeySpawnPoint2);
    EXPECT_TRUE(point.IsDroneMovePoint());
    EXPECT_TRUE(point.IsDroneSpawnPoint());
    // The same object changes kind with its id, so nothing may be remembered from the id before.
    point.SetWaypointId(EWaypointId::DroneKeySpawnPoint3);
    EXPECT_FALSE(point.IsDroneMovePoint());
    scene.DestroyAll();
}

} // namespace

namespace
{

TEST_F(CPointHandlerTest, TheContentCheckCountsTheAgentsOfEveryGroupThatSharesAGroupsPoints)
{
    using enum EWaypointId;
    for (auto id : {SpawnPoint1, SpawnPoint2, StandPoint1, StandPoint2, StandPoint3})
    {
        Point(id);
    }
    // Two groups over the same points: each agent of a wave of two holds one, and with only two the one left
    // standing has nowhere to go but back and forth.
    const std::vector<std::vector<EWaypointId>> groups = {{SpawnPoint1, StandPoint1, StandPoint2, StandPoint3},
                                                          {SpawnPoint2, StandPoint1, StandPoint2, StandPoint3}};
    // The wave puts one fighter on each spawn point, two in all, sharing the enabled points. Two
    // points leave no spare one and both groups are at fault; a third gives the free agent
    // somewhere to go and clears both.
    const struct
    {
        std::vector<EWaypointId> Enabled;
        std::size_t Faults;
    } cases[] = {{{StandPoint1, StandPoint2}, 2}, {{StandPoint1, StandPoint2, StandPoint3}, 0}};
    for (const auto& entry : cases)
    {
        ServerData::CMissionBuilder builder;
        auto variant = builder.Create(ServerData::EMissionVariant::Default, entry.Enabled)
                           .AddKillWave()
                           .AddFighters(ServerData::ECharacterId::AirportBasicWeak, {SpawnPoint1, SpawnPoint2})
                           .Build();
        // The handler must be set up with the same enabled points as the variant under check,
        // since the check reads both.
        SetupGroups(groups, entry.Enabled);
        EXPECT_EQ(CMissionWorldCheck::CheckSpawnGroups(variant, *GraphData, Handler).size(), entry.Faults) << entry.Enabled.size();
    }
}

} // namespace
