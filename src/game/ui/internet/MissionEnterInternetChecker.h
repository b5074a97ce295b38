#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"

#include <functional>
#include <memory>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CConnectionStatus;
class CConnectionStatusProvider;
class CUser;
class IRemoteConfig;
struct CServerConfig;

/// From some point of the player's progress a mission may only be entered online. Decides whether entering must
/// wait, and then waits for the connection: a short silent wait, a longer one behind the processing screen, then
/// the no-internet dialog with a retry. Callers hand it the action that plays; it runs that action once the
/// connection is there, or when the player chooses to play offline.
class CMissionEnterInternetChecker final : public Platform::CLifetimeOwner
{
public:
    /// The long wait, in seconds.
    static constexpr double WaitingConnectionTimeoutInSecs = 5.0;
    /// The short silent wait, in milliseconds.
    static constexpr double StartWaitingConnectionTimeoutInMs = 500.0;

    CMissionEnterInternetChecker(CConnectionStatusProvider& connectionStatusProvider, CConnectionStatus& connectionStatus,
                                 IRemoteConfig& remoteConfig, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                                 CUser& user, const CServerConfig& serverConfig);

    /// True when the player must be online to enter a mission and is not.
    bool CanBlockEnterMission() const;
    bool HasConnection() const;
    /// Waits for the connection and then plays. A second call while a flow waits only replaces what it will play,
    /// so the mission starts, and is paid for, once.
    void TryConnectAndPlay(std::function<void()> playAction);
    bool IsWaiting() const { return _isWaiting; }

private:
    void StartMission();
    void ShowProcessingScreen(bool show);
    void ShowDialogMenu();
    Platform::CTask<> TryPlayAsync();
    Platform::CTask<> WaitForConnectionAsync(double timeoutInMs);
    Platform::CTask<> RunConnectionCheckAsync(std::shared_ptr<bool> finished);

    CConnectionStatusProvider& _connectionStatusProvider;
    CConnectionStatus& _connectionStatus;
    IRemoteConfig& _remoteConfig;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
    const CServerConfig& _serverConfig;
    std::function<void()> _playAction;
    bool _isWaiting = false;
};

} // namespace Morvik
