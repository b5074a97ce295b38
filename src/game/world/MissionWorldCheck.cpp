/*
 * Gathers content faults as lines of text: solid colliders without a layer or an impactable, waves
 * that bring too many agents for their combat points, and combat points the player cannot turn to
 * or see. Each check runs through its whole input and appends to its own list, so one run reports
 * all the faults it finds instead of stopping at the first. The checks share no state and may run
 * in any order; Report sends the returned lines to the error log.
 */
#include "game/world/MissionWorldCheck.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "data/missions/MissionVariantConfig.h"
#include "data/missions/MissionWave.h"
#include "game/hits/IImpactable.h"
#include "game/world/Layer.h"
#include "game/world/player/PlayerPoint.h"
#include "game/world/points/PathGraphData.h"
#include "game/world/points/PointHandler.h"
#include "game/world/points/Waypoint.h"

#include <algorithm>
#include <map>

namespace Morvik
{

namespace Detail
{

// Builds the path from the object upwards, putting each parent's name in front: a Barrel under
// Props under Level reads "Level/Props/Barrel". A root gives just its own name.
std::string PathOf(const Platform::CObject& object)
{
    std::string path = object.Name();
    for (const Platform::CObject* parent = object.Parent(); parent; parent = parent->Parent())
    {
        path = parent->Name() + "/" + path;
    }
    return path;
}

/// Whether two lists of combat points hold a point in common.
bool SharePoints(const std::vector<Platform::CRef<CWaypoint>>& first, const std::vector<Platform::CRef<CWaypoint>>& second)
{
    // Points match by object identity, not by id or position. An empty list shares nothing, not
    // even with itself.
    return std::any_of(
        first.begin(), first.end(), [&second](const auto& point)
        { return std::any_of(second.begin(), second.end(), [&point](const auto& other) { return other.Get() == point.Get(); }); });
}

} // namespace Detail

std::vector<std::string> CMissionWorldCheck::CheckColliders(const std::vector<Platform::CScene*>& scenes)
{
    std::vector<std::string> faults;
    for (Platform::CScene* scene : scenes)
    {
        for (Platform::CObject* root : scene->Roots())
        {
            for (Platform::CCollider* collider : root->GetComponentsInChildren<Platform::CCollider>(false))
            {
                // Judges the state at the moment of the call: a collider that is switched on later
                // is not covered by this run.
                if (collider->IsTrigger() || !collider->IsActiveAndEnabled())
                {
                    continue;
                }
                const Platform::CObject& object = collider->Object();
                // Default is in none of the CLayerMask masks, so queries made with them pass such
                // a collider by.
                if (object.Layer() == CLayer::Default)
                {
                    faults.push_back(Platform::Format("{0}: the collider {1} has no layer", scene->Name(), Detail::PathOf(object)));
                }
                // Independent of the layer test, so one collider can give two lines.
                if (!object.GetComponent<IImpactable>())
                {
                    faults.push_back(Platform::Format("{0}: the collider {1} has no CImpactableObject (or other impactable)", scene->Name(),
                                                      Detail::PathOf(object)));
                }
            }
        }
    }
    return faults;
}

// Works wave by wave: it first counts the agents per spawn group, then compares each group's
// points with the agents that may stand on them. The counts start afresh for each wave, so agents
// surviving from an earlier one are not added.
std::vector<std::string> CMissionWorldCheck::CheckSpawnGroups(const ServerData::CMissionVariantConfig& variant,
                                                              const CPathGraphData& /*graphData*/, const CPointHandler& pointHandler)
{
    std::vector<std::string> faults;
    const std::vector<CCombatPoints>& groups = pointHandler.CombatGroups();
    for (const auto& event : variant.MissionEvents())
    {
        // Mission events of other kinds cast to null and are skipped.
        const auto* wave = dynamic_cast<const ServerData::CMissionWave*>(event.get());
        if (!wave)
        {
            continue;
        }
        std::map<std::size_t, int> agentsPerGroup;
        for (const ServerData::CMissionSpawn& spawn : wave->Spawns())
        {
            const ServerData::EWaypointId id = spawn.WaypointId();
            if (!CWaypoint::IsSpawnPointId(id))
            {
                continue;
            }
            // The first group that contains the id takes the agent, even if a later group lists
            // the same id.
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [id](const CCombatPoints& candidate) { return candidate.PointGroup.contains(id); });
            if (group == groups.end())
            {
                faults.push_back(
                    Platform::Format("The spawn point {0} lies in no spawn group of the path graph data", Platform::EnumName(id)));
                continue;
            }
            // Keyed by the group's index in the list. A group without spawns in this wave never
            // enters the map and is not checked for it.
            ++agentsPerGroup[static_cast<std::size_t>(group - groups.begin())];
        }
        // Groups may share their points: every agent of the wave whose group reaches one of a group's points may
        // stand on it, and an agent that moves on needs a free point besides its own.
        for (const auto& [index, agents] : agentsPerGroup)
        {
            int competing = 0;
            for (const auto& [other, otherAgents] : agentsPerGroup)
            {
                // The inner loop meets the group itself too, which is how its own agents get
                // counted. Only direct sharing matters: a group that shares points with a
                // neighbour's neighbour adds nothing.
                if (Detail::SharePoints(groups[index].CombatPoints, groups[other].CombatPoints))
                {
                    competing += otherAgents;
                }
            }
            const std::size_t points = groups[index].CombatPoints.size();
            // Equality is a fault as well. A group with 5 points and 3 agents that shares a point
            // with a group of 2 agents has 5 competing, and 5 <= 5 is reported; a sixth point
            // would pass. A group without points counts 0 competing and is still reported, by 0 <=
            // 0.
            if (points <= static_cast<std::size_t>(competing))
            {
                faults.push_back(Platform::Format("The spawn group of {0} has {1} combat points for the {2} agents of one wave that "
                                                  "may stand on them; it needs more points than agents, or one has nowhere to move",
                                                  Platform::EnumName(groups[index].FirstId), points, competing));
            }
        }
    }
    return faults;
}

std::vector<std::string> CMissionWorldCheck::CheckCombatPoints(const ServerData::CMissionVariantConfig& variant,
                                                               const CPointHandler& pointHandler, const CPlayerPoint& playerPoint,
                                                               Platform::vec3 aimPosition)
{
    std::vector<std::string> faults;
    // Without a physics world the angle test still runs; just the line-of-sight test is left out.
    const bool canCast = Platform::CPhysicsWorld::HasCurrent();
    for (ServerData::EWaypointId id : variant.CombatPoints())
    {
        const CWaypoint& point = pointHandler.GetWaypoint(id);
        const Platform::vec3 eye = point.Position() + Platform::Up * EyeHeight;
        if (!playerPoint.IsWithinLookRange(point.Position(), MaxLookAngle))
        {
            faults.push_back(Platform::Format("The combat point {0} lies more than {1} degrees from a look the player may take",
                                              Platform::EnumName(id), MaxLookAngle));
        }
        if (!canCast)
        {
            continue;
        }
        const Platform::vec3 toPlayer = aimPosition - eye;
        const float distance = glm::length(toPlayer);
        // The two margins take 1 unit off the line, so a shorter one would leave a negative ray
        // length. This also keeps the division below away from zero.
        if (distance < 1.0f)
        {
            continue;
        }
        // The ends are left out: the point's own cover and the player's perch may touch the line there.
        const float margin = 0.5f;
        const Platform::vec3 direction = toPlayer / distance;
        // At a distance of 10 the ray starts 0.5 from the eye and runs for 9, ending 0.5 short of
        // the aim position. The mask holds level geometry without characters, so an agent standing
        // in between is no fault.
        if (auto hit = Platform::CPhysicsWorld::Current().Raycast(eye + direction * margin, direction, distance - 2.0f * margin,
                                                                  CLayerMask::Environment()))
        {
            faults.push_back(Platform::Format("The combat point {0} has no clear line to the player: {1} is in the way",
                                              Platform::EnumName(id), Detail::PathOf(hit->Object())));
        }
    }
    return faults;
}

void CMissionWorldCheck::Report(const std::vector<std::string>& faults)
{
    for (const std::string& fault : faults)
    {
        Platform::LogError("Mission content: {}", fault);
    }
}

} // namespace Morvik
