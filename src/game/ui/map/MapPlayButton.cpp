/*
 * Runs the map's play button: its price and label, the press, and a pulse that depends on where
 * the player is. Game mode, tab, perk and menu events end in EnablePulse or DisablePulse, with
 * RefreshPulseAnimation settling the menu case by the active tab and the open menus. A press goes
 * straight to the play-mission handler, which is also given the price visual. RepaintVisual sets
 * the price at once and leaves the label to a coroutine that waits two frames.
 */
#include "game/ui/map/MapPlayButton.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "engine/translation/ITranslation.h"
#include "data/campaign/CampaignConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/map/PlayMissionHandler.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CMapPlayButton);

void CMapPlayButton::Inject(IUnlockConditionManager& unlockConditionManager, CPlayMissionHandler& playMissionHandler,
                            OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::ITranslation& translation,
                            OrvaneEngine::IEventBus& eventBus)
{
    _unlockConditionManager = &unlockConditionManager;
    _playMissionHandler = &playMissionHandler;
    _menuManager = &menuManager;
    _translation = &translation;
    _eventBus = &eventBus;
}

void CMapPlayButton::Initialize()
{
    _mainMenuHud = Object().GetComponentInParent<CMainMenuHud>();
    _eventBus->Subscribe(this, &CMapPlayButton::OnGameModeActivated);
    _eventBus->Subscribe(this, &CMapPlayButton::OnTabSwitched);
    _eventBus->Subscribe(this, &CMapPlayButton::OnPerkUnlockVfx);
    // The check runs when a menu starts to open and again only when one has closed fully, so this
    // path does not bring the pulse back during a closing animation.
    _menuManager->MenuOpenStart().Subscribe(*this, [this](OrvaneEngine::IMenu*) { RefreshPulseAnimation(); });
    _menuManager->MenuCloseEnd().Subscribe(*this, [this](OrvaneEngine::IMenu*) { RefreshPulseAnimation(); });
    _playMissionHandler->SetChargeablePriceVisual(*_chargeablePriceVisual);
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { RepaintVisual(); });
    _button->SetAction([this] { TryPlayMission(); });
    RepaintVisual();
}

void CMapPlayButton::TryPlayMission()
{
    _playMissionHandler->TryStartMission();
}

void CMapPlayButton::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (!GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        DisablePulse();
        return;
    }
    RepaintVisual();
    EnablePulse();
}

void CMapPlayButton::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    if (signal.OpenedTab == EMainMenuHudTabId::Map)
    {
        EnablePulse();
    }
    else
    {
        DisablePulse();
    }
}

void CMapPlayButton::OnPerkUnlockVfx(const CPerkUnlockVFXSignal&)
{
    DisablePulse();
}

// Changes nothing on other tabs, where OnTabSwitched has already stopped the pulse. On the map the
// pulse needs an empty menu list: if two menus are active and one closes, it stays off.
void CMapPlayButton::RefreshPulseAnimation()
{
    if (!_mainMenuHud || _mainMenuHud->ActiveTab() != EMainMenuHudTabId::Map)
    {
        return;
    }
    if (!_menuManager->ActiveMenus().empty())
    {
        DisablePulse();
    }
    else
    {
        EnablePulse();
    }
}

void CMapPlayButton::EnablePulse()
{
    auto* tweener = _tweener.Get();
    if (!tweener)
    {
        return;
    }
    // Once perks are unlocked the player knows the way, and the button rests for good.
    if (_pulseDisabledForGood || _unlockConditionManager->IsUnlocked(EUnlockConditionId::PerkUnlock))
    {
        // Latched, so later calls skip the unlock query. DisablePulse does not set it, which is
        // why a pause for a tab or a menu can be undone.
        _pulseDisabledForGood = true;
        tweener->Disable();
        return;
    }
    tweener->Enable();
}

void CMapPlayButton::DisablePulse()
{
    if (auto* tweener = _tweener.Get())
    {
        tweener->Disable();
    }
}

void CMapPlayButton::DoublePulse()
{
    // Yoyo counts each direction as a loop, so 4 loops run out, back, out, back: two pulses in 4 x
    // 0.2 = 0.8, ending at the scale it started from. An odd count would leave the target at 1.2.
    TweenScale(_pulseTarget->Object().Transform(), 1.2f, 0.2f).SetLoops(4, ELoopType::Yoyo).SetEase(EEase::InOutSine).SetUnscaled();
}

void CMapPlayButton::RepaintVisual()
{
    if (auto* price = _priceText.Get())
    {
        price->SetValue(_playMissionHandler->EntryPrice()->Count());
    }
    RepaintLabel().OwnedBy(*this).Forget();
}

CTask<> CMapPlayButton::RepaintLabel()
{
    // The row is laid out once for the new text and then frozen, so the pulse does not make it lay out again.
    if (auto* group = _layoutGroup.Get())
    {
        group->SetEnabled(true);
    }
    co_await NextFrame();
    _playButtonText->SetValue(ToUpper(_translation->GetText("General.Play").value_or("General.Play")));
    // Gives the enabled row a frame with the new text; freezing it at once could keep the old
    // text's layout.
    co_await NextFrame();
    if (auto* group = _layoutGroup.Get())
    {
        group->SetEnabled(false);
    }
}

} // namespace Morvik
