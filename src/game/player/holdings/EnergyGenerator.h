#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <cstdint>
#include <optional>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class IConnectionStatusProvider;
class CEnergyManager;
class CUser;
class IServerTime;
struct CEntityChangedSignal;
struct CServerTimeInitializedSignal;

/// Refills energy by one point per refresh interval of server time while connected, up to the maximum, catching up
/// the time that passed since the last point (the game closed included).
class CEnergyGenerator final : public Platform::CLifetimeOwner,
                               public OrvaneEngine::OrvaneFramework::IInitializable,
                               public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    CEnergyGenerator(CEnergyManager& energyManager, OrvaneEngine::IEventBus& eventBus, IConnectionStatusProvider& connectionStatus,
                     IServerTime& serverTime)
        : _energyManager(energyManager), _eventBus(eventBus), _connectionStatus(connectionStatus), _serverTime(serverTime)
    {
    }

    /// Unix seconds of server time at which the running interval began; -1 before set-up, 0 when set up before the
    /// server time was known.
    std::int64_t LastTimeGeneratedInSeconds() const { return _lastTimeGeneratedInSeconds; }

    /// With the stored timestamp, or none for a new player; then catches up without particles.
    void Setup(CUser& user, std::optional<std::int64_t> lastTimeGeneratedInSeconds);
    void Initialize() override;
    void Tick() override;
    bool IsFull() const;

private:
    std::int64_t Now() const;
    bool CanGenerate() const;
    void GenerateNext(bool withParticles);
    int EnergyCount() const;
    void OnEntityChanged(const CEntityChangedSignal& signal);
    void OnServerTimeInitialized(const CServerTimeInitializedSignal& signal);

    CEnergyManager& _energyManager;
    OrvaneEngine::IEventBus& _eventBus;
    IConnectionStatusProvider& _connectionStatus;
    IServerTime& _serverTime;
    Platform::CServiceRef<CUser> _user;
    std::int64_t _lastTimeGeneratedInSeconds = -1;
};

} // namespace Morvik
