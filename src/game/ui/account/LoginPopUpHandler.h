#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Tessaro
{
class IAuthService;
}

namespace Morvik
{

class CUser;
class IGameModeManager;
class ILazyStartupQueue;
struct CDebugConfig;
struct CGameModeLoadedSignal;
struct CMissionEndSignal;

/// Offers to keep the player's progress with an account, by itself, on the main menu after the last campaign mission
/// of every odd chapter, while the player is signed in with no account.
class CLoginPopUpHandler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int PopUpPriority = 2;

    /// Without a debug configuration the start-up pop-ups are on.
    void Inject(ILazyStartupQueue& lazyStartupQueue, IGameModeManager& gameModeManager, Tessaro::IAuthService& authService,
                OrvaneEngine::IEventBus& eventBus, CUser& user, CDebugConfig* debugConfig);
    void Initialize() override;

    bool IsWaitingForExecute() const { return _isWaitingForExecute; }

private:
    void OnMissionEnd(const CMissionEndSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    bool IsSignedIn() const;

    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<Tessaro::IAuthService> _authService;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<CDebugConfig> _debugConfig;
    bool _isWaitingForExecute = false;
};

} // namespace Morvik
