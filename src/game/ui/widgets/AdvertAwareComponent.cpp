/*
 * Turns three advert signals into one flag and two hooks: a start sets the flag, and success and
 * failure both clear it and call the same hook.
 */
#include "game/ui/widgets/AdvertAwareComponent.h"

#include "engine/events/EventBus.h"
#include "services/ads/AdSignals.h"

namespace Morvik
{

void CAdvertAwareComponent::SubscribeToAdverts(OrvaneEngine::IEventBus& eventBus)
{
    eventBus.Subscribe(this, &CAdvertAwareComponent::OnAdStarted);
    eventBus.Subscribe(this, &CAdvertAwareComponent::OnAdSucceeded);
    eventBus.Subscribe(this, &CAdvertAwareComponent::OnAdFailed);
}

void CAdvertAwareComponent::OnAdStarted(const Tessaro::CAdStartedSignal&)
{
    // This is a flag and not a count, so after two starts in a row the first ending already clears
    // it.
    _isAdPlaying = true;
    OnAdBegan();
}

void CAdvertAwareComponent::OnAdSucceeded(const Tessaro::CAdSucceededSignal&)
{
    _isAdPlaying = false;
    OnAdOver();
}

void CAdvertAwareComponent::OnAdFailed(const Tessaro::CAdFailedSignal&)
{
    _isAdPlaying = false;
    OnAdOver();
}

} // namespace Morvik
