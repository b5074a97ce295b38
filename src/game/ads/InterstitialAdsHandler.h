#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Task.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CPlayInterstitialRequest;

/// Decides whether an interstitial advert plays when the game loader gives it the chance.
// PENDING: the interstitial policy (opportunities, cool-downs, no-ads purchases) and the ads service; until they
// exist no advert is due and the request ends at once.
class CInterstitialAdsHandler final : public Platform::CLifetimeOwner
{
public:
    explicit CInterstitialAdsHandler(OrvaneEngine::IEventBus& eventBus);

private:
    Platform::CTask<> OnPlayInterstitial(const CPlayInterstitialRequest& request, Platform::CCancellationToken token);
};

} // namespace Morvik
