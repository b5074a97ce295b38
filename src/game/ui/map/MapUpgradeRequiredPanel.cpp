/*
 * Shows or hides a warning according to whether the play handler reports the weapon ready. Opening
 * the map tab or entering the main menu snaps the panel to the right state, while a change of
 * mission type waits a frame and then animates the difference. Both routes meet in
 * RefreshVisibility, which compares the handler's answer with the remembered state. The title is
 * painted apart from this, at the start and on each change of language.
 */
#include "game/ui/map/MapUpgradeRequiredPanel.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MapSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/map/PlayMissionHandler.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CMapUpgradeRequiredPanel);

void CMapUpgradeRequiredPanel::Inject(CPlayMissionHandler& playMissionHandler, OrvaneEngine::ITranslation& translation,
                                      OrvaneEngine::IEventBus& eventBus)
{
    _playMissionHandler = &playMissionHandler;
    _translation = &translation;
    _eventBus = &eventBus;
}

void CMapUpgradeRequiredPanel::Initialize()
{
    _eventBus->Subscribe(this, &CMapUpgradeRequiredPanel::OnTabSwitched);
    _eventBus->Subscribe(this, &CMapUpgradeRequiredPanel::OnGameModeActivated);
    _eventBus->Subscribe(this, &CMapUpgradeRequiredPanel::OnMissionTypeChanged);
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { RepaintTitleText(); });
    RepaintTitleText();
    // Forced, so the first state appears without a tween.
    RefreshVisibility(true);
}

void CMapUpgradeRequiredPanel::RepaintTitleText()
{
    // A missing translation shows the key itself, in capitals like any other title.
    const auto title = _translation->GetText("Mission.UpgradeRequired").value_or("Mission.UpgradeRequired");
    _requiredText->SetValue(ToUpper(title) + WarningIcon);
    ResizeNextFrame().OwnedBy(*this).Forget();
}

CTask<> CMapUpgradeRequiredPanel::ResizeNextFrame()
{
    // The text lays its icon out in the frame's layout pass; the band follows it then.
    co_await NextFrame();
    if (auto* resizer = _resizer.Get())
    {
        resizer->Resize();
    }
}

void CMapUpgradeRequiredPanel::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    if (signal.OpenedTab == EMainMenuHudTabId::Map)
    {
        // Readiness may have changed while another tab was open, so it is asked again and shown at
        // once.
        RefreshVisibility(true);
    }
}

void CMapUpgradeRequiredPanel::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        RefreshVisibility(true);
    }
}

void CMapUpgradeRequiredPanel::OnMissionTypeChanged(const COnMissionTypeChangedSignal&)
{
    // The handler takes the new kind from the same signal; a frame later it answers for it.
    RefreshNextFrame().OwnedBy(*this).Forget();
}

CTask<> CMapUpgradeRequiredPanel::RefreshNextFrame()
{
    co_await NextFrame();
    RefreshVisibility(false);
}

void CMapUpgradeRequiredPanel::RefreshVisibility(bool forceUpdate)
{
    const bool ready = _playMissionHandler->IsWeaponReady();
    if (forceUpdate)
    {
        // A tween still running would overwrite the alpha and height set next.
        KillTweens();
        CanvasGroup().SetAlpha(ready ? 0.0f : 1.0f);
        _isVisible = !ready;
        SetY(0);
        return;
    }
    // Nothing to do when the panel already shows, or is moving to, the wanted state: not ready and
    // visible, or ready and hidden. Without this a repeated signal would restart the animation.
    if (_isVisible == !ready)
    {
        return;
    }
    if (ready)
    {
        HidePanel();
    }
    else
    {
        ShowPanel();
    }
}

void CMapUpgradeRequiredPanel::SetY(float y)
{
    auto& rect = RectTransform();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void CMapUpgradeRequiredPanel::KillTweens()
{
    _fadeTween.Kill();
    _moveTween.Kill();
}

void CMapUpgradeRequiredPanel::ShowPanel()
{
    // Set before the tweens run, so the flag tells where the panel is heading and not how far it
    // has come.
    _isVisible = true;
    KillTweens();
    auto* group = &CanvasGroup();
    group->SetAlpha(0);
    SetY(HiddenY);
    _fadeTween = TweenFade(*group, 0, 1, 0.26f).SetEase(EEase::InOutSine).SetUnscaled();
    // OutBack carries the panel slightly past 0 before it settles. Unscaled time keeps it moving
    // when the game's time scale is 0.
    _moveTween = TweenFloat(*this, HiddenY, 0, 0.3f, [this](float y) { SetY(y); }).SetEase(EEase::OutBack).SetUnscaled();
}

void CMapUpgradeRequiredPanel::HidePanel()
{
    _isVisible = false;
    KillTweens();
    auto* group = &CanvasGroup();
    group->SetAlpha(1);
    SetY(0);
    // The fade ends at 0.05 + 0.2 = 0.25, just after the 0.22 move, so the panel is still partly
    // visible during most of its drop.
    _fadeTween = TweenFade(*group, 1, 0, 0.2f).SetDelay(0.05f).SetEase(EEase::InOutSine).SetUnscaled();
    _moveTween = TweenFloat(*this, 0, HiddenY, 0.22f, [this](float y) { SetY(y); }).SetEase(EEase::InBack).SetUnscaled();
}

} // namespace Morvik
