#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CConnectionStatusProvider;
class CUserDailyRewards;
class IGameModeManager;
class ILazyStartupQueue;
struct CDebugConfig;
struct CGameModeLoadedSignal;
struct CServerTimeInitializedSignal;

/// Opens the daily-rewards calendar by itself on the main menu while today's reward waits, behind the more important
/// start-up pop-ups.
class CDailyRewardsPopUpHandler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int PopUpPriority = 8;

    /// Without a debug configuration the start-up pop-ups are on.
    void Inject(CConnectionStatusProvider& connectionStatus, CUserDailyRewards& dailyRewards, ILazyStartupQueue& lazyStartupQueue,
                IGameModeManager& gameModeManager, OrvaneEngine::IEventBus& eventBus, CDebugConfig* debugConfig);
    void Initialize() override;

private:
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnServerTimeInitialized(const CServerTimeInitializedSignal& signal);
    void TryStartShowAction();

    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<CUserDailyRewards> _dailyRewards;
    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CDebugConfig> _debugConfig;
};

} // namespace Morvik
