#include "game/ads/InterstitialAdsHandler.h"

#include "engine/events/EventBus.h"
#include "game/messages/LoadingRequests.h"

namespace Morvik
{

CInterstitialAdsHandler::CInterstitialAdsHandler(OrvaneEngine::IEventBus& eventBus)
{
    eventBus.AddAsyncTaskHandler(this, &CInterstitialAdsHandler::OnPlayInterstitial);
}

Platform::CTask<> CInterstitialAdsHandler::OnPlayInterstitial(const CPlayInterstitialRequest&, Platform::CCancellationToken)
{
    co_return;
}

} // namespace Morvik
