/*
 * Slides a panel in when a skip-its count arrives, keeps it up for a while and slides it out
 * again. OnEntityChanged feeds TryShow, which runs ShowAsync, then WaitToHideAsync, then HideAsync
 * through TryHide. The three share one cancellation source, so starting one stops the one before
 * it. _isVisible is switched before that cancel, because the clean-up of a stopped slide may read
 * it.
 */
#include "game/ui/topbar/SkipItsTopBarField.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/User.h"
#include "game/ui/particles/UiParticlesManager.h"

namespace Morvik
{

using namespace Platform;

void CSkipItsTopBarField::Inject(CUiParticlesManager& particlesManager, OrvaneEngine::ICtsProvider& ctsProvider,
                                 OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _particlesManager = &particlesManager;
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
    _user = &user;
}

void CSkipItsTopBarField::Construct()
{
    // Matches the initial _isVisible of false, so the first show slides in from the hidden place.
    Place(_hidePanelPosX, 0);
}

void CSkipItsTopBarField::Initialize()
{
    _eventBus->Subscribe(this, &CSkipItsTopBarField::OnEntityChanged);
    _particlesManager->RegisterTarget(*_particleTarget);
}

void CSkipItsTopBarField::OnEntityChanged(const CEntityChangedSignal& signal)
{
    const auto* count = dynamic_cast<const ServerData::CConsumableValueEntity*>(signal.NewValue.get());
    // A null or differently typed new value makes the cast give null, so it is ignored like any
    // other currency.
    if (!count || count->Id() != ServerData::EValueEntity::SkipIts)
    {
        return;
    }
    // A drop from 5 to 3 punches, a rise from 3 to 5 only shows the panel. This must stay ahead of
    // TryShow: PunchSpend reads _isVisible to learn whether the panel still has to slide in.
    if (count->Count() < _lastSeenCurrencyCount)
    {
        PunchSpend();
    }
    _lastSeenCurrencyCount = count->Count();
    TryShow();
}

void CSkipItsTopBarField::Place(float x, float alpha)
{
    vec2 position = _panel.RectTransform().AnchoredPosition();
    _panel.RectTransform().SetAnchoredPosition(vec2(x, position.y));
    _panel.CanvasGroup().SetAlpha(alpha);
}

void CSkipItsTopBarField::RenewToken()
{
    // A newer slide or wait replaces the running one, which snaps to its end.
    if (_visibleCts)
    {
        _visibleCts->Cancel();
    }
    _visibleCts = _ctsProvider->GetNewLinkedCts();
}

// Reads the token from _visibleCts, so RenewToken must come first; before its first call the
// pointer is null.
void CSkipItsTopBarField::Run(CTask<> task)
{
    task.CancelledBy(_visibleCts->Token()).OwnedBy(*this).Forget();
}

void CSkipItsTopBarField::TryShow()
{
    if (_isVisible)
    {
        // Already in view: the wait starts over, and a show slide still running is cut and snaps
        // into place.
        StartWaitToHide();
        return;
    }
    _isVisible = true;
    RenewToken();
    Run(ShowAsync());
}

void CSkipItsTopBarField::StartWaitToHide()
{
    RenewToken();
    Run(WaitToHideAsync());
}

void CSkipItsTopBarField::TryHide()
{
    if (!_isVisible)
    {
        return;
    }
    _isVisible = false;
    RenewToken();
    Run(HideAsync());
}

CTask<> CSkipItsTopBarField::Slide(float x, float alpha)
{
    // The start values are read a frame later, not at the call, so the slide begins from where the
    // panel then stands.
    co_await NextFrame();
    auto& rect = _panel.RectTransform();
    float startX = rect.AnchoredPosition().x;
    float startAlpha = _panel.CanvasGroup().Alpha();
    CTween move = TweenFloat(*this, startX, x, _switchStateTimeDuration,
                             [&rect](float value) { rect.SetAnchoredPosition(vec2(value, rect.AnchoredPosition().y)); })
                      .SetEase(EEase::InOutSine)
                      .SetUnscaled();
    // The fade starts 0.1 s late and is shortened by as much: with 0.35 s it runs 0.25 s and ends
    // together with the move. The floor of 0.01 keeps the duration positive when the authored time
    // is 0.1 s or less.
    CTween fade = TweenFloat(*this, startAlpha, alpha, std::max(_switchStateTimeDuration - 0.1f, 0.01f),
                             [this](float value) { _panel.CanvasGroup().SetAlpha(value); })
                      .SetDelay(0.1f)
                      .SetEase(EEase::InOutSine)
                      .SetUnscaled();
    co_await move;
    co_await fade;
}

CTask<> CSkipItsTopBarField::ShowAsync()
{
    {
        // Cut short, the panel stands shown at once and still waits to hide.
        CScopeGuard snap(
            [this]
            {
                // Ended with the field, the panel may be gone already.
                if (_isVisible && IsAlive())
                {
                    Place(_showPanelPosX, 1);
                }
            });
        co_await Slide(_showPanelPosX, 1);
    }
    // Outside the inner block, so the snap has already run. This call cancels the token this very
    // task runs under, so it has to stay the last step.
    StartWaitToHide();
}

CTask<> CSkipItsTopBarField::WaitToHideAsync()
{
    co_await DelayUnscaled(_visibilityTimeDuration);
    TryHide();
}

CTask<> CSkipItsTopBarField::HideAsync()
{
    CScopeGuard snap(
        [this]
        {
            // _isVisible is not tested here: when a new show cuts the hide, TryShow has already
            // set it to true, and the panel must still snap to the hidden place first.
            if (IsAlive())
            {
                Place(_hidePanelPosX, 0);
            }
        });
    co_await Slide(_hidePanelPosX, 0);
}

void CSkipItsTopBarField::PunchSpend()
{
    _punchTween.Kill(false);
    CTransform& text = _countText->Object().Transform();
    // A punch stopped midway leaves the text scaled, and the next one would build on that size.
    text.SetLocalScale(vec3(1));
    _punchTween = TweenPunchScale(text, vec3(0.3f, 0.3f, 0), 0.1f, {.Vibrato = 0, .Elasticity = 0})
                      .SetDelay(_isVisible ? 0.0f : _switchStateTimeDuration)
                      .SetUnscaled()
                      .OnComplete([this] { _valueBinder->Refresh(); });
}

REGISTER_COMPONENT(CSkipItsTopBarField);

} // namespace Morvik
