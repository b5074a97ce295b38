#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CCampaign;
class CUser;
class ILazyStartupQueue;
struct CDebugConfig;
struct CGameModeLoadedSignal;
struct CMissionEndSignal;

/// Asks for a store rating at fixed points of campaign progress: on the main-menu load that follows a mission, when
/// the player's completed normal and boss missions reach one of the trigger counts, until the player has rated once.
class CRateUsHandler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int PopUpPriority = 1;
    static constexpr int MissionRepeatTrigger = 10;

    CRateUsHandler();

    /// Without a debug configuration the start-up pop-ups are on.
    void Inject(ILazyStartupQueue& lazyStartupQueue, OrvaneEngine::IEventBus& eventBus, CUser& user, CDebugConfig* debugConfig);
    void Initialize() override;

    /// Whether that many completed missions ask for a rating: the listed counts, then every tenth past the last.
    bool IsTrigger(int completedMissions) const;

private:
    void OnMissionEnd(const CMissionEndSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    int CompletedMissions() const;

    std::vector<int> _missionTriggers;
    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<CDebugConfig> _debugConfig;
    CCampaign* _campaign = nullptr;
    bool _isWaitingForExecute = false;
};

} // namespace Morvik
