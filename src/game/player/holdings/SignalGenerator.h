#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <string_view>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class IConnectionStatusProvider;
class CSignalManager;
class CUser;
struct CApplicationPauseSignal;
struct CApplicationQuitSignal;
struct CServerConfig;

/// Fills up the offline-play resource, one point per refresh interval of connected running time, up to the
/// offline-mode maximum. The part of an interval already run survives restarts in the device preferences.
class CSignalGenerator final : public Platform::CLifetimeOwner,
                               public OrvaneEngine::OrvaneFramework::IInitializable,
                               public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    static constexpr std::string_view AccumulatorPrefsKey = "SignalAccumulatorSeconds";

    CSignalGenerator(IConnectionStatusProvider& connectionStatus, CSignalManager& signalManager, const CServerConfig& serverConfig,
                     OrvaneEngine::IEventBus& eventBus)
        : _connectionStatus(connectionStatus), _signalManager(signalManager), _serverConfig(serverConfig), _eventBus(eventBus)
    {
    }

    float AccumulatedSeconds() const { return _accumulatedSeconds; }

    /// Sets the player and reads the accumulator from the preferences.
    void Setup(CUser& user);
    void Initialize() override;
    /// Counts the frame's unscaled time.
    void Tick() override;
    /// Counts the given real seconds, as a frame of that length would.
    void Advance(float unscaledSeconds);
    bool IsFull() const;

private:
    bool IsOnline() const;
    void AccumulateAndGenerate(float unscaledSeconds);
    void WriteAccumulator() const;
    void OnApplicationPause(const CApplicationPauseSignal& signal);
    void OnApplicationQuit(const CApplicationQuitSignal& signal);

    IConnectionStatusProvider& _connectionStatus;
    CSignalManager& _signalManager;
    const CServerConfig& _serverConfig;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::CServiceRef<CUser> _user;
    float _accumulatedSeconds = 0.0f;
};

} // namespace Morvik
