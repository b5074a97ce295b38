/*
 * Draws the player's pain as a flash on each hit and a looping pulse while health is low. A health
 * signal first settles whether the pulse runs, then may start the flash, which stops the pulse and
 * brings it back afterwards. Both write the one alpha through SetAlpha, where 1 means invisible.
 * _pulseCts and _hitCts double as the marks that a pulse or a flash is running, so whoever ends
 * one must also clear its source for another to start.
 */
#include "game/ui/gameplay/health/PainHudOverlay.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "data/features/design/GameplayConfig.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingSignals.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CPainHudOverlay);

void CPainHudOverlay::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider)
{
    _eventBus = &eventBus;
    _ctsProvider = &ctsProvider;
}

void CPainHudOverlay::Initialize()
{
    _eventBus->Subscribe(this, &CPainHudOverlay::OnPlayerHealthChanged);
    _eventBus->Subscribe(this, &CPainHudOverlay::OnMarketingDebugChanged);
    _eventBus->Subscribe(this, &CPainHudOverlay::OnGameModeDeactivated);
    // UpdatePain needs the highest threshold first, as it keeps the last match it meets.
    std::sort(_painValues.begin(), _painValues.end(),
              [](const SHealthPainValue& a, const SHealthPainValue& b) { return a.Health > b.Health; });
    SetAlpha(1.0f);
}

void CPainHudOverlay::OnDestroy()
{
    if (_hitCts)
    {
        _hitCts->Cancel();
    }
    // Kills the tween, whose callback writes to this object.
    StopBackgroundAnimation();
}

void CPainHudOverlay::OnPlayerHealthChanged(const CPlayerHealthChangedSignal& signal)
{
    // Goes before the flash, which looks at whether the pulse is running to decide what to return
    // to.
    UpdatePain(signal.Health, ServerData::CGameplayConfig::MaxPlayerHealth);
    if (signal.IsHit)
    {
        PlayHitAnimationAsync().Forget();
    }
}

void CPainHudOverlay::OnMarketingDebugChanged(const CMarketingDebugChangedSignal&)
{
    // The promotional-capture switches are all off in this build; the overlay has nothing to change.
}

void CPainHudOverlay::OnGameModeDeactivated(const CGameModeDeactivatedSignal&)
{
    HideOverlay();
}

void CPainHudOverlay::UpdatePain(float currentHealth, float maxHealth)
{
    // Multiplied first, so that 45 of 150 is 30 % exactly.
    const float percentage = maxHealth > 0 ? currentHealth * 100.0f / maxHealth : 0.0f;
    // The smallest threshold still at or above the health chooses the pain; above every threshold there is none.
    float alpha = 0;
    // No early exit: with thresholds 60 and 30 and health at 30 %, both match and the later one,
    // 30, wins. At 45 % only 60 matches. The chosen alpha counts only as above zero or not.
    for (const SHealthPainValue& value : _painValues)
    {
        if (static_cast<float>(value.Health) >= percentage)
        {
            alpha = value.Alpha;
        }
    }
    if (alpha > 0)
    {
        TryBackgroundAnimation();
    }
    else
    {
        StopBackgroundAnimation();
    }
}

void CPainHudOverlay::TryBackgroundAnimation()
{
    // Health signals keep coming while health is low; without this check each would restart the
    // pulse from its first value.
    if (_pulseCts)
    {
        return;
    }
    ShowBloodSplatter(true);
    _pulseCts = _ctsProvider->GetNewLinkedCts();
    SetAlpha(_minAlpha);
    _pulseTween = TweenFloat(*this, _minAlpha, _maxPulseAlpha, 2 * _pulseDuration, [this](float alpha) { SetAlpha(alpha); })
                      .SetEase(EEase::InOutSine)
                      .SetLoops(-1, ELoopType::Yoyo);
    // The game's reset ends the pulse as a stop does.
    _pulseRegistration = _pulseCts->Token().Register([tween = _pulseTween]() mutable { tween.Kill(); });
}

void CPainHudOverlay::StopBackgroundAnimation()
{
    if (!_pulseCts)
    {
        return;
    }
    _pulseCts->Cancel();
    _pulseCts.reset();
    _pulseRegistration.Reset();
    _pulseTween.Kill();
}

CTask<> CPainHudOverlay::PlayHitAnimationAsync()
{
    // A hit during a flash neither restarts nor lengthens it.
    if (_hitCts)
    {
        co_return;
    }
    ShowBloodSplatter(true);
    // Must be read before StopBackgroundAnimation below, which ends the pulse.
    const bool wasPulsing = IsPulsing();
    _hitCts = _ctsProvider->GetNewLinkedCts();
    // Serves only for comparison after the waits and is never dereferenced, as the source may be
    // gone by then.
    const CCancellationSource* mine = _hitCts.get();
    const CCancellationToken token = _hitCts->Token();
    StopBackgroundAnimation();
    // A pulse starts again from _minAlpha, so ending there avoids a jump; with no pulse the
    // overlay ends invisible at 1.
    const float end = wasPulsing ? _minAlpha : 1.0f;
    bool completed = false;
    try
    {
        // The lambda takes the overlay as a parameter and captures nothing: the lambda object dies
        // at the end of this statement, and a coroutine still running would lose its captures. The
        // tween starts from the current alpha, so a stopped pulse passes into the flash without a
        // jump.
        CTask<> rise = [](CPainHudOverlay& self) -> CTask<>
        {
            co_await TweenFloat(self, self._alpha, self._maxAlpha, self._fadeTimeDuration, [&self](float alpha) { self.SetAlpha(alpha); });
        }(*this);
        co_await rise.CancelledBy(token);
        CTask<> hold = [](float seconds) -> CTask<> { co_await Delay(seconds); }(_shotTimeDuration);
        co_await hold.CancelledBy(token);
        CTask<> fall = [](CPainHudOverlay& self, float end) -> CTask<>
        {
            co_await TweenFloat(self, self._alpha, end, self._fadeTimeDuration, [&self](float alpha) { self.SetAlpha(alpha); })
                .SetEase(EEase::InOutSine);
        }(*this, end);
        co_await fall.CancelledBy(token);
        SetAlpha(end);
        completed = true;
    }
    catch (const CTaskCancelled&)
    {
        // Left with the game mode or the scene: the overlay has been put at rest by whoever cancelled.
    }
    // A hide may have ended this flash and a new hit started another before this one woke.
    if (_hitCts.get() == mine)
    {
        _hitCts->Cancel();
        _hitCts.reset();
    }
    // A cancelled flash must not restart the pulse or touch the splatter, which would undo the
    // hide that cancelled it.
    if (!completed)
    {
        co_return;
    }
    if (wasPulsing)
    {
        TryBackgroundAnimation();
    }
    else
    {
        ShowBloodSplatter(false);
    }
}

void CPainHudOverlay::HideOverlay()
{
    ShowBloodSplatter(false);
    SetAlpha(1.0f);
    if (_hitCts)
    {
        _hitCts->Cancel();
        // Cleared at once, so a new hit can start its own flash even if the cancelled one has not
        // woken yet.
        _hitCts.reset();
    }
    StopBackgroundAnimation();
}

void CPainHudOverlay::ShowBloodSplatter(bool show)
{
    if (auto* splatter = _bloodSplatterScreen.Get())
    {
        splatter->SetActive(show);
    }
}

void CPainHudOverlay::SetAlpha(float alpha)
{
    _alpha = alpha;
    // The scale is inverted: an alpha of 0.25 draws at 0.75 opacity, and 1 draws nothing. The
    // clamp keeps the colour valid if a value strays outside 0 to 1.
    _renderer->SetColor(_renderer->Color().WithAlpha(std::clamp(1.0f - alpha, 0.0f, 1.0f)));
}

} // namespace Morvik
