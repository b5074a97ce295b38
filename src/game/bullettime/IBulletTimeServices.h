#pragma once

#include "platform/math/Math.h"

#include <optional>
#include <set>
#include <vector>

namespace ServerData
{
enum class ESceneObject : int;
}

namespace Platform
{
class CObject;
}

namespace Morvik
{

/// The chances and scripted triggers of the mission being played.
struct SBulletTimeChanceSetup
{
    float FirstHeadshot = 0;
    float LastKill = 0;
    float Headshot = 0;
    float Kill = 0;
    bool Scripted = false;
    std::vector<Platform::vec3> WaypointPositions;
    std::set<ServerData::ESceneObject> Explosives;
};

/// What the kill camera needs of the rest of the mission: the duel, the shot's alert, and the chance configuration of
/// the current mission. (The HUD hides its markers and damage numbers on the bullet-time signal.)
class IBulletTimeServices
{
public:
    virtual ~IBulletTimeServices() = default;

    /// Duels have no kill camera.
    virtual bool IsDuelActive() const = 0;
    /// Alerts the agents the last shot passed.
    virtual void AlertShotTargets() = 0;
    /// The development override that grants every roll.
    virtual bool AlwaysBulletTime() const = 0;
    virtual SBulletTimeChanceSetup GetChanceSetup() const = 0;
    /// The scene-object id of a mission object, for the scripted explosives.
    virtual std::optional<ServerData::ESceneObject> SceneObjectOf(const Platform::CObject& object) const = 0;
};

} // namespace Morvik
