#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/missionresult/BaseMissionResultMenuState.h"

namespace OrvaneEngine
{
struct CMenuCloseEndSignal;
}

namespace Morvik
{

class CMissionResultsSource;
class CUser;
class IGameModeManager;
class IRemoteConfig;
enum class EMissionFailedType : int;
enum class EMissionResultType : int;

/// The screen that closes every mission that is not a duel. Each opening shows one of its states, a success or the
/// failure, while the mission stays frozen behind it; a success waits for the chest room first when the player
/// holds all its keys. Its close unfreezes the mission and announces that it was left.
class CMissionResultMenu final : public CMorvikMenu<CMissionResultMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CMissionResultsSource& resultsDispatcher, IRemoteConfig& remoteConfig, CUser* user,
                IGameModeManager& gameModeManager);

    EMenuId MenuId() const override { return EMenuId::MissionResultMenu; }
    bool CanBeClosedByEscape() override { return false; }
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuOpenEnd() override;
    void OnMenuCloseEnd() override;

    /// Chooses the state of the next opening; called right before the menu starts to open.
    void SetMissionResult(EMissionResultType resultType, EMissionFailedType failedType);
    /// The state that SetMissionResult would choose for that result.
    EMissionResultMenuState ResolveStateKey(EMissionResultType resultType) const;

    CBaseMissionResultMenuState* CurrentState() const { return _processState.Get(); }
    EMissionFailedType FailedType() const { return _failedType; }
    bool IsWaitingForChestRoomClose() const { return _isWaitingForChestRoomClose; }
    CBaseMissionResultMenuState* FindState(EMissionResultMenuState key) const;

private:
    Platform::CTask<> OpenChestRoom();
    /// Whether the scene has a chest-room screen to wait for.
    bool HasChestRoomMenu() const;
    void OnOtherMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);
    void ShowState();
    bool IsSideJobMission() const;

    Platform::COrderedMap<EMissionResultMenuState, CBaseMissionResultMenuState*> _statesMap;
    Platform::CRef<CBaseMissionResultMenuState> _processState;
    Platform::CServiceRef<CMissionResultsSource> _resultsDispatcher;
    bool _isWaitingForChestRoomClose = false;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    bool _isSuccessResult = false;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    EMissionFailedType _failedType{};
};

} // namespace Morvik
