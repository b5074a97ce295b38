/*
 * Stands in for an ad network by reporting readiness at once and ending each show when an outcome
 * appears in _pendingPlayResult.
 */
#include "services/ads/network/EditorAds.h"

namespace Tessaro
{

void CEditorAds::InitializeProvider(const IAdsProviderInitializationData&, bool)
{
    if (auto callback = Initialized)
    {
        callback();
    }
    if (auto callback = AdReady)
    {
        callback(EAdUnit::Rewarded);
        callback(EAdUnit::Interstitial);
    }
}

Platform::CTask<CAdPlayResult> CEditorAds::PlayAd(EAdUnit, Platform::CCancellationToken token)
{
    // Drops an outcome set while no show was waiting, which would otherwise end this one at once.
    _pendingPlayResult.reset();
    while (!_pendingPlayResult)
    {
        co_await Platform::NextFrame();
        token.ThrowIfCancellationRequested();
    }
    CAdPlayResult result = *_pendingPlayResult;
    _pendingPlayResult.reset();
    co_return result;
}

} // namespace Tessaro
