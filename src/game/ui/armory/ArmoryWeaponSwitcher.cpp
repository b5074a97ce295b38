#include "game/ui/armory/ArmoryWeaponSwitcher.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "game/messages/economy/ArmorySignals.h"

namespace Morvik
{

REGISTER_COMPONENT(CArmoryWeaponSwitcher);

void CArmoryWeaponSwitcher::Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus)
{
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
}

void CArmoryWeaponSwitcher::Initialize()
{
    _eventBus->Subscribe(this, &CArmoryWeaponSwitcher::OnWeaponSelected);
    _eventBus->Subscribe(this, &CArmoryWeaponSwitcher::OnWeaponLoaded);
    SetCurtainAlpha(0);
}

float CArmoryWeaponSwitcher::CurtainAlpha() const
{
    return _curtain->Color().a;
}

void CArmoryWeaponSwitcher::SetCurtainAlpha(float alpha) const
{
    _curtain->SetColor(_curtain->Color().WithAlpha(alpha));
}

void CArmoryWeaponSwitcher::RefreshAnimationToken()
{
    // Cancelling unwinds the running animation at once, so its clean-up is done before the next one starts.
    if (_animationCts)
    {
        _animationCts->Cancel();
    }
    _animationCts = _ctsProvider->GetNewLinkedCts();
}

void CArmoryWeaponSwitcher::OnWeaponSelected(const CArmoryWeaponSelectedSignal& signal)
{
    FadeInAndLoad(signal.WeaponId).Forget();
}

void CArmoryWeaponSwitcher::OnWeaponLoaded(const CArmoryWeaponLoadedSignal&)
{
    // A model that arrives while the curtain closes for a newer choice belongs to an older one: opening now would
    // drop the newer choice, and the viewer would go on showing another weapon than the card selected.
    if (_isFadingIn)
    {
        return;
    }
    FadeOut().Forget();
}

Platform::CTask<> CArmoryWeaponSwitcher::Fade(float alpha, float duration, Platform::CCancellationToken token)
{
    Platform::CTween tween = Platform::TweenFloat(*this, CurtainAlpha(), alpha, duration, [this](float value) { SetCurtainAlpha(value); })
                                 .SetEase(Platform::EEase::InOutSine)
                                 .SetUnscaled();
    auto kill = token.Register([tween]() mutable { tween.Kill(); });
    co_await tween;
}

Platform::CTask<> CArmoryWeaponSwitcher::FadeInAndLoad(ServerData::EWeaponId weaponId)
{
    RefreshAnimationToken();
    const Platform::CCancellationToken token = _animationCts->Token();
    _isFadingIn = true;
    try
    {
        co_await Fade(1, _fadeDuration, token).CancelledBy(token);
        token.ThrowIfCancellationRequested();
    }
    catch (const Platform::CTaskCancelled&)
    {
        _isFadingIn = false;
        if (_curtain)
        {
            SetCurtainAlpha(0);
        }
        co_return;
    }
    _isFadingIn = false;
    _eventBus->Send(CArmoryLoadWeaponSignal(weaponId));
}

Platform::CTask<> CArmoryWeaponSwitcher::FadeOut()
{
    RefreshAnimationToken();
    const Platform::CCancellationToken token = _animationCts->Token();
    co_await Fade(0, _fadeDuration, token).CancelledBy(token);
}

} // namespace Morvik
