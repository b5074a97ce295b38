#include "game/privacy/AppAttHandler.h"

#include "game/ads/MorvikAppLovinConfig.h"
#include "services/ads/IAdsManager.h"

namespace Morvik
{

Platform::CTask<> CAppAttHandler::TryShowAfterStart(Platform::CCancellationToken token)
{
    token.ThrowIfCancellationRequested();
    // The ad network starts once the player's answer on tracking is known (here at once: no prompt on this platform).
    co_await _adsManager.InitializeProviderAsync(std::make_shared<CMorvikAppLovinConfig>(), token);
}

void CAppAttHandler::TryShowAfterMainMenuLoad(Platform::CCancellationToken) {}

Platform::CTask<> CAppAttHandler::AwaitShowAtt(Platform::CCancellationToken token)
{
    token.ThrowIfCancellationRequested();
    co_return;
}

} // namespace Morvik
