/*
 * Declares the map's play button component, which keeps one flag of its own besides its
 * references. Inject must come before Initialize, which finds the HUD, subscribes the private
 * handlers and paints for the first time. The handlers decide when the pulse runs, and the public
 * methods let other code start the mission, repaint the button or draw attention to it.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/buttons/UiChargeablePriceVisual.h"

namespace OrvaneEngine
{
class IEventBus;
class IMenuManager;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CMainMenuHud;
class CPlayMissionHandler;
class IUnlockConditionManager;
struct CGameModeActivatedSignal;
struct CMainMenuHudTabSwitchedSignal;
struct CPerkUnlockVFXSignal;

/// The map's play button: it shows the energy the mission costs and "Play", pulses for players who have not yet
/// unlocked perks, and hands presses to the play-mission flow.
class CMapPlayButton final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(IUnlockConditionManager& unlockConditionManager, CPlayMissionHandler& playMissionHandler,
                OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    void TryPlayMission();
    /// Calls the player's eye to the button after a jump to the map.
    void DoublePulse();
    void RepaintVisual();

private:
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);
    void OnPerkUnlockVfx(const CPerkUnlockVFXSignal& signal);
    void RefreshPulseAnimation();
    void EnablePulse();
    void DisablePulse();
    // The label's text changes a frame after the start, and RepaintVisual does not wait for it.
    Platform::CTask<> RepaintLabel();

    // Scaled by DoublePulse; the steady pulse goes through _tweener.
    Platform::CRef<Platform::CRectTransform> _pulseTarget;
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::CRef<OrvaneEngine::CUiComponentText> _playButtonText;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _priceText;
    // Without a tweener EnablePulse and DisablePulse do nothing.
    Platform::COptionalRef<OrvaneEngine::CTweener> _tweener;
    Platform::COptionalRef<Platform::CHorizontalLayoutGroup> _layoutGroup;
    Platform::CRef<CUiChargeablePriceVisual> _chargeablePriceVisual;

    Platform::CServiceRef<IUnlockConditionManager> _unlockConditionManager;
    Platform::CServiceRef<CPlayMissionHandler> _playMissionHandler;
    // Looked up among the parents in Initialize, not injected, and tested before use.
    Platform::CRef<CMainMenuHud> _mainMenuHud;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    // Goes from false to true once and is not reset. It lives in this object only, so a new button
    // asks the unlock manager again.
    bool _pulseDisabledForGood = false;

    AUTHORED_FIELDS(CMapPlayButton, _pulseTarget, _button, _playButtonText, _priceText, _tweener, _layoutGroup, _chargeablePriceVisual)
};

} // namespace Morvik
