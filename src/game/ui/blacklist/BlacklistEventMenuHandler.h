#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CConnectionStatusProvider;
class CLiveEvent;
class CUserContracts;
class CUserLiveEvents;
class ILazyStartupQueue;
class IRemoteConfig;
class IStartupAction;
struct CGameModeLoadedSignal;
struct CMissionEndSignal;
struct COpenMenuSignal;

/// Opens the blacklist event's menu by itself on the main menu while the event runs and something in it waits to be
/// claimed: a reached reward at every visit, a finished contract every so many missions by the remote rule.
class CBlacklistEventMenuHandler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    enum class EPopUpFrequencyVariant : int
    {
        Baseline = 0,
        EverySecondMission = 1,
        EveryThirdMission = 2,
    };

    static constexpr int PopUpPriority = 19;
    static constexpr int BaselineRequiredMissions = 0;
    static constexpr int EverySecondMissionRequiredMissions = 2;
    static constexpr int EveryThirdMissionRequiredMissions = 3;

    void Inject(CConnectionStatusProvider& connectionStatus, ILazyStartupQueue& lazyStartupQueue, CUserLiveEvents& liveEvents,
                IRemoteConfig& remoteConfig, CUserContracts& contracts, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    bool IsBlacklistEventActive() const;
    /// The player's active live event while it is the blacklist event, still scheduled and short of the end of its
    /// last chance; null otherwise. Every screen of the event asks this before it shows anything of it.
    static std::shared_ptr<CLiveEvent> ActiveBlacklistEvent(const CUserLiveEvents& liveEvents);
    bool CanShowPopUp(bool hasUnclaimedContracts, bool hasUnclaimedEventRewards) const;
    int GetRequiredMissionsBetweenPopUps() const;
    EPopUpFrequencyVariant GetFrequencyVariant() const;
    int MissionsSinceLastPopUp() const { return _missionsSinceLastPopUp; }

private:
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnMissionEnd(const CMissionEndSignal& signal);
    void OnOpenMenu(const COpenMenuSignal& signal);
    void TryShowPopUp();
    std::unique_ptr<IStartupAction> OpenPopUpMenu();

    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    Platform::CServiceRef<CUserLiveEvents> _liveEvents;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<CUserContracts> _contracts;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    int _missionsSinceLastPopUp = 0;
};

} // namespace Morvik
