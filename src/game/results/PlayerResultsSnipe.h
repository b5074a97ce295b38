/*
 * Declares the interface that gives a mission's result and play style, and the provider that
 * gathers them from bus signals. Handlers write the counters; the getters and the two provider
 * methods read them. One object serves successive missions, so a fresh start comes from ResetData
 * and not from construction.
 */
#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Lifetime.h"
#include "data/features/design/GameplayConfig.h"
#include "game/results/PlayerResultsData.h"

#include <memory>
#include <optional>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
// The fixed underlying type lets the enum be returned and stored here without its enumerators; it
// must match the full definition.
enum class EPlayStyleId : int;
}

namespace Morvik
{

struct CAgentAlertedSignal;
struct CAgentsWaveStartedSignal;
struct CMissionLeaveSignal;
struct CMissionLeftSignal;
struct CMissionRetrySignal;
struct CPlayerHealthChangedSignal;
struct CShootSignal;
struct CTargetHitSignal;
struct CVehicleExplodedByPlayerSignal;
class IMissionRewardsSource;

/// What a results provider gives.
class IPlayerResultsProvider
{
public:
    virtual ~IPlayerResultsProvider() = default;
    virtual std::shared_ptr<IPlayerResultsData> GetResults() = 0;
    virtual ServerData::EPlayStyleId GetPlayStyle() = 0;
};

/// Counts the player's shooting during a mission (shots, hits, kills, headshots, long shots and other feats) and
/// turns the counts into the mission's result, rewards and play style.
class CPlayerResultsSnipe final : public Platform::CLifetimeOwner, public IPlayerResultsProvider
{
public:
    CPlayerResultsSnipe(OrvaneEngine::IEventBus& eventBus, IMissionRewardsSource& rewards);

    std::shared_ptr<IPlayerResultsData> GetResults() override;
    ServerData::EPlayStyleId GetPlayStyle() override;
    // Also supplies the shooting figures of side-job results.
    SGameplayResultStats GetGameplayStats() const;
    void ResetData();

    int EnemiesKilled() const { return _enemiesKilled; }
    int ShotsFired() const { return _shotsFired; }
    int ShotsHit() const { return _shotsHit; }
    int HeadshotCount() const { return _headshotCount; }
    int ExplosiveKills() const { return _explosiveKills; }
    int DriverKills() const { return _driverKills; }
    int DronesDestroyed() const { return _dronesDestroyed; }

    // Public, so shots and hits can also be fed in directly; a shot must come before its hits.
    void OnShoot(const CShootSignal& signal);
    void OnTargetHit(const CTargetHitSignal& signal);

private:
    void OnAgentsWaveStarted(const CAgentsWaveStartedSignal& signal);
    void OnVehicleExploded(const CVehicleExplodedByPlayerSignal& signal);
    void OnAgentAlerted(const CAgentAlertedSignal& signal);
    void OnPlayerHealthChanged(const CPlayerHealthChangedSignal& signal);
    void OnMissionLeave(const CMissionLeaveSignal& signal);
    void OnMissionRetry(const CMissionRetrySignal& signal);
    void OnMissionLeft(const CMissionLeftSignal& signal);

    // Neither the bus nor the rewards source is owned; both must outlive this object.
    OrvaneEngine::IEventBus& _eventBus;
    IMissionRewardsSource& _rewards;
    int _enemiesKilled = 0;
    int _shotsFired = 0;
    // Shots credited to an agent or drone, a part of _countTargetHits.
    int _shotsHit = 0;
    int _explosiveEnvironmentShots = 0;
    int _explosiveVehicleShots = 0;
    // Shots credited with a hit of any kind, at most one per shot.
    int _countTargetHits = 0;
    // Hits on agents and drones, possibly several per shot.
    int _countAgentHits = 0;
    int _headshotCount = 0;
    int _explosiveKills = 0;
    int _injuredCount = 0;
    int _movingTargetsHit = 0;
    int _longShots = 0;
    int _driverKills = 0;
    // True from a shot until its first credited hit or a driver hit.
    bool _isShootProcess = false;
    int _totalCountAgents = 0;
    int _helicopterPilotKills = 0;
    int _vanDriverKills = 0;
    int _dronesDestroyed = 0;
    int _alertedAgentsCount = 0;
    // Player hits on agents and drones since the last shot signal.
    int _hitsInCurrentShot = 0;
    int _multiKillShots = 0;
    float _currentHealth = ServerData::CGameplayConfig::MaxPlayerHealth;
    // Empty means not chosen yet, which differs from a chosen None.
    std::optional<ServerData::EPlayStyleId> _selectedPlayStyle;
};

} // namespace Morvik
