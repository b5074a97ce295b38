#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/messages/account/Time.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CConnectionStatusProvider;
class ILocalTime;
class IServerTime;
struct CGetLocalMidnightRequest;
struct CGetLocalMidnightResponse;
struct CGetServerMidnightRequest;
struct CGetServerMidnightResponse;
struct CServerConnectResponseSignal;

/// Announces the passing of midnight, local and server, once per frame's check, and answers when the next ones are.
/// The server's midnight is announced only while the server connection is established; one that passed meanwhile is
/// announced at the first frame after the connection is back.
class CMidnightTimeHandler final : public Platform::CLifetimeOwner,
                                   public OrvaneEngine::OrvaneFramework::IInitializable,
                                   public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    CMidnightTimeHandler(IServerTime& serverTime, ILocalTime& localTime, OrvaneEngine::IEventBus& eventBus,
                         CConnectionStatusProvider& connectionStatusProvider)
        : _serverTime(serverTime), _localTime(localTime), _eventBus(eventBus), _connectionStatusProvider(connectionStatusProvider)
    {
    }

    void Initialize() override;
    void Tick() override;

    STime TargetServerTimeMidnight() const { return _targetServerTimeMidnight; }

private:
    CGetLocalMidnightResponse GetLocalMidnight(const CGetLocalMidnightRequest& request);
    CGetServerMidnightResponse GetServerMidnight(const CGetServerMidnightRequest& request);
    void OnServerConnected(const CServerConnectResponseSignal& signal);

    IServerTime& _serverTime;
    ILocalTime& _localTime;
    OrvaneEngine::IEventBus& _eventBus;
    CConnectionStatusProvider& _connectionStatusProvider;
    STime _targetLocalTimeMidnight;
    STime _targetServerTimeMidnight;
};

} // namespace Morvik
