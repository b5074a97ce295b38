#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/ui/CanvasGroup.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/widgets/ViewContent.h"

namespace Morvik
{

class CGameModeFactory;
class CMissionEnterInternetChecker;
class IGameLoader;
class IGameModeManager;
struct CMissionEndSignal;

/// The screen over a paused mission: replay it for its energy price (side jobs: for a rewarded ad) or leave to the
/// main menu. It stops the mission while open, except in a duel, whose clock runs on. The player resumes by closing
/// it (the layout's resume button, the back key or a tap beside the panel), which lets the mission run again.
class CPauseMenu final : public CMorvikMenu<CPauseMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CMissionEnterInternetChecker& missionEnterInternetChecker, IGameModeManager& gameModeManager,
                CGameModeFactory& gameModeFactory, IGameLoader& gameLoader);

    EMenuId MenuId() const override { return EMenuId::PauseMenu; }
    void Initialize() override;
    void OnMenuOpenEnd() override;
    void OnMenuCloseStart() override;

    bool IsDuelRunning() const;
    bool IsJobMission() const;
    bool AreButtonsInteractable() const { return _footerContent.CanvasGroup().Interactable(); }

private:
    Platform::CTask<> LazyInitializationAsync();
    Platform::CTask<> PlayOpenMenuAnimationAsync();
    Platform::CTask<> ReplayMissionForAdAsync();
    void OnMissionEnd(const CMissionEndSignal& signal);
    void RefreshReplayButtons();
    void ResetSatesForAnimation();
    void SetInteractableButtons(bool interactable);
    bool ReplayCondition() const;
    void FailReplayAction();
    void ReplayMission();
    void OnReplayForAdClick();
    void ExitToMainMenu();

    Platform::CRef<Platform::CCanvasGroup> _mainCanvasGroup;
    SViewContent _headerContent;
    SViewContent _footerContent;
    Platform::CRef<OrvaneEngine::CUiButton> _exitToMainMenuButton;
    Platform::CRef<CUiBuyButton> _replayMissionButton;
    Platform::CRef<OrvaneEngine::CUiButton> _replayForAdButton;

    Platform::CServiceRef<CMissionEnterInternetChecker> _missionEnterInternetChecker;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<CGameModeFactory> _gameModeFactory;
    Platform::CServiceRef<IGameLoader> _gameLoader;
    float _startFooterPosY = 0;
    float _startHeaderPosY = 0;

    AUTHORED_FIELDS_EXTEND(CPauseMenu, CMorvikMenuCore, _mainCanvasGroup, _headerContent, _footerContent, _exitToMainMenuButton,
                           _replayMissionButton, _replayForAdButton)
};

} // namespace Morvik
