#pragma once

#include "platform/core/UniqueId.h"
#include "platform/math/Math.h"
#include "game/bullets/ShootImpactInfo.h"
#include "game/bullettime/EBulletTimeType.h"

#include <functional>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

namespace ServerData
{
enum class EBodyPart : int;
enum class ESceneObject : int;
} // namespace ServerData

namespace Platform
{
class CObject;
}

namespace Morvik
{

class CBaseBullet;
class CExplosionHandler;
class CMissionEventHandler;

/// What the chance rules ask of the mission: how many enemies are left and whether this is the last wave.
class IBulletTimeMissionState
{
public:
    virtual ~IBulletTimeMissionState() = default;
    virtual int RemainingEnemyCount() const = 0;
    virtual bool IsLastWave() const = 0;
};

/// Decides, for one shot, whether the kill camera takes it, of which kind, and which impact it flies to. Tried in
/// order: a freed hostage (always), the mission's scripted trigger (once per mission), a kill roll, and a roll for the
/// victims of a blast the shot sets off. An enemy rolls at most once between resets.
class CBulletTimeChanceGenerator final
{
public:
    CBulletTimeChanceGenerator(IBulletTimeMissionState& missionEventHandler, CExplosionHandler& explosionHandler);

    /// Within this squared distance a position counts as standing at a trigger waypoint.
    static constexpr float ProximityDistanceKillToTargetPoint = 0.5f;

    void SetChances(float firstHeadshot, float lastKill, float headshot, float kill);
    void SetupForcedTriggers(std::vector<Platform::vec3> waypointPositions, std::set<ServerData::ESceneObject> explosives);
    EBulletTimeType GetBulletTimeType(const std::vector<SShootImpactInfo>& impacts, const CBaseBullet& bullet,
                                      SShootImpactInfo& targetImpact);
    bool GenerateBulletTimeChance(int remainingEnemyCount, ServerData::EBodyPart bodyPart);
    void Reset();
    void Dispose();

    /// Where uniform numbers in [0, 1) come from; the engine's global generator unless a test says otherwise.
    void SetRandom(std::function<float()> random) { _random = std::move(random); }
    /// The development override that grants every roll.
    void SetAlwaysBulletTime(std::function<bool()> alwaysBulletTime) { _alwaysBulletTime = std::move(alwaysBulletTime); }
    /// The scene-object id of an explosive's mission object, when it has one.
    void SetSceneObjectLookup(std::function<std::optional<ServerData::ESceneObject>(const Platform::CObject&)> lookup)
    {
        _sceneObjectOf = std::move(lookup);
    }

    int CurrentHeadShotCount() const { return _currentHeadShotCount; }

private:
    EBulletTimeType TryScripted(const SShootImpactInfo& impact, const CBaseBullet& bullet);
    EBulletTimeType TryKillRoll(const SShootImpactInfo& impact, const CBaseBullet& bullet, int& remaining);
    bool TryExplosion(Platform::vec3 position, float damage, float radius, int& remaining);
    bool IsAtTriggerWaypoint(Platform::vec3 position) const;

    IBulletTimeMissionState& _missionEventHandler;
    CExplosionHandler& _explosionHandler;
    std::unordered_set<Platform::SUniqueId> _generatedChanceDeadlyEnemies;
    std::set<ServerData::ESceneObject> _forcedBulletTimeExplosives;
    std::vector<Platform::vec3> _forcedBulletTimeWaypointPositions;
    float _firstHeadshotKillBulletTimeChance = 0;
    float _lastKillBulletTimeChance = 0;
    float _headshotKillBulletTimeChance = 0;
    float _killBulletTimeChance = 0;
    int _currentHeadShotCount = 0;
    bool _forcedBulletTimeFired = false;
    bool _scriptedBulletTimeActive = false;
    std::function<float()> _random;
    std::function<bool()> _alwaysBulletTime;
    std::function<std::optional<ServerData::ESceneObject>(const Platform::CObject&)> _sceneObjectOf;
};

} // namespace Morvik
