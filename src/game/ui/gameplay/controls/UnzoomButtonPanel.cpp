/*
 * Shows the unzoom button while the player is zoomed in, outside the tutorial mission and bullet
 * time. Signals update the flags that CanShow combines, and a zoom-in has three ways to bring the
 * button up: the zoom's end, the gun reaching its aim state, or a timed fallback. Whichever comes
 * first wins, since FadeIn does nothing once the button is shown. Waiting and fading each run in a
 * task slot of their own, which StartTask replaces and the hide paths cancel.
 */
#include "game/ui/gameplay/controls/UnzoomButtonPanel.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "data/values/ETutorialType.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/gun/EGunAnimatorState.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/User.h"
#include "game/player/progress/UserProgress.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CUnzoomButtonPanel);

void CUnzoomButtonPanel::Inject(IRemoteConfig& remoteConfig, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                                CUser& user)
{
    _remoteConfig = &remoteConfig;
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
    _user = &user;
}

void CUnzoomButtonPanel::Initialize()
{
    // Runs before the config check, so the canvas group is transparent and deaf to touches even
    // when the feature is off and nothing gets subscribed.
    HideInstant();
    if (!_remoteConfig->GetValue(ERemoteConfigKey::UnzoomButtonEnabled).BoolValue)
    {
        // Switched off for the whole scene: the button never shows.
        SetEnabled(false);
        return;
    }
    _unzoomButton->SetAction([this] { OnUnzoomClick(); });
    _eventBus->Subscribe(this, &CUnzoomButtonPanel::OnZoomSwitch);
    _eventBus->Subscribe(this, &CUnzoomButtonPanel::OnZoomEnd);
    _eventBus->Subscribe(this, &CUnzoomButtonPanel::OnGunAnimateChanged);
    _eventBus->Subscribe(this, &CUnzoomButtonPanel::OnGameModeActivated);
    _eventBus->Subscribe(this, &CUnzoomButtonPanel::OnBulletTime);
}

void CUnzoomButtonPanel::OnPointerEnter(SPointerEventData&)
{
    SetHovered(true);
}

void CUnzoomButtonPanel::OnPointerExit(SPointerEventData&)
{
    SetHovered(false);
}

void CUnzoomButtonPanel::SetHovered(bool hovered)
{
    // Without this check a repeated enter, or a hide with no pointer over the button, would send
    // listeners a hover signal that changes nothing.
    if (hovered == _isHovered)
    {
        return;
    }
    _isHovered = hovered;
    _buttonImage->SetSpriteName(hovered ? _hoveredSprite : _idleSprite);
    _eventBus->Send(CUnzoomButtonHoverSignal(hovered));
}

void CUnzoomButtonPanel::OnUnzoomClick()
{
    // Only asks for the zoom-out; the button stays up until a zoom switch signal with IsZoomIn
    // false fades it.
    _eventBus->Send(CUnzoomRequestSignal{});
}

bool CUnzoomButtonPanel::CanShow() const
{
    return !_isTutorialMission && !_isBulletTimeActive && _isZoomed;
}

void CUnzoomButtonPanel::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (GameModeQueries::IsGamePlay(signal.GameMode.get()))
    {
        // Read again only for gameplay modes; other modes leave the flag as it was but still run
        // the resets below.
        _isTutorialMission = !_user->Progress().Tutorial().IsComplete(ServerData::ETutorialType::TutorialMission, 1);
    }
    // A mission left with the scope up or in the kill camera says nothing on its way out: the next one starts
    // unzoomed and in real time, whatever the last one was doing.
    _isZoomed = false;
    _isBulletTimeActive = false;
    HideInstant();
}

void CUnzoomButtonPanel::OnZoomSwitch(const CZoomSwitchSignal& signal)
{
    // Set as the zoom starts, not when it ends, so that the aim state can already show the button.
    _isZoomed = signal.IsZoomIn;
    if (signal.IsZoomIn)
    {
        StartTask(_fallbackShow, FallbackShow());
        return;
    }
    FadeOut();
}

void CUnzoomButtonPanel::OnZoomEnd(const CZoomEndSignal& signal)
{
    if (signal.IsZoomIn)
    {
        TryShow();
    }
}

void CUnzoomButtonPanel::OnGunAnimateChanged(const CGunAnimateChanged& signal)
{
    if (signal.State == EGunAnimatorState::Aim)
    {
        TryShow();
    }
}

void CUnzoomButtonPanel::OnBulletTime(const CBulletTimeSignal& signal)
{
    // Must change before the branches: a zoom-in that finishes during bullet time is then refused
    // by CanShow, and the end of bullet time makes up for it below.
    _isBulletTimeActive = signal.IsActive;
    if (signal.IsActive)
    {
        HideInstant();
        return;
    }
    // HideInstant has cancelled any pending fallback, so a player still zoomed in gets the button
    // back from here.
    if (!_isTutorialMission && _isZoomed)
    {
        FadeIn();
    }
}

void CUnzoomButtonPanel::TryShow()
{
    if (CanShow())
    {
        FadeIn();
    }
}

CTask<> CUnzoomButtonPanel::FallbackShow()
{
    // Scaled time: the zoom it waits for runs on it too.
    co_await Delay(FallbackShowTime);
    // Done waiting: let go of the handle, so that showing does not cancel this very task.
    _fallbackShow = {};
    TryShow();
}

void CUnzoomButtonPanel::FadeIn()
{
    if (_isShown)
    {
        return;
    }
    _isShown = true;
    _fallbackShow.Cancel();
    // Touches count from the start of the fade-in, not from its end.
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetBlocksRaycasts(true);
    StartTask(_fade, Fade(1, true));
}

void CUnzoomButtonPanel::FadeOut()
{
    // Comes before the early return because a zoom-out may arrive while the fallback is still
    // waiting and the button has not appeared.
    _fallbackShow.Cancel();
    if (!_isShown)
    {
        return;
    }
    _isShown = false;
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
    // Cleared here without waiting for a pointer exit, so that listeners are not left believing a
    // hidden button is hovered.
    SetHovered(false);
    StartTask(_fade, Fade(0, false));
}

void CUnzoomButtonPanel::HideInstant()
{
    _fallbackShow.Cancel();
    _fade.Cancel();
    _isShown = false;
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
    SetHovered(false);
}

CTask<> CUnzoomButtonPanel::Fade(float target, bool easeIn)
{
    CCanvasGroup& group = *_canvasGroup;
    // Unscaled, so slowed game time does not stretch the fade.
    co_await TweenFade(group, target, _fadeDuration).SetEase(easeIn ? EEase::InQuad : EEase::OutQuad).SetUnscaled();
}

// The slot is taken by reference so that the member itself holds the new task and a later Cancel
// reaches it.
void CUnzoomButtonPanel::StartTask(CTask<>& slot, CTask<> task)
{
    // One of each at a time: a newer one cancels the older; the game's reset ends both quietly.
    slot.Cancel();
    slot = std::move(task);
    slot.CancelledBy(_ctsProvider->Token());
    slot.Forget();
}

} // namespace Morvik
