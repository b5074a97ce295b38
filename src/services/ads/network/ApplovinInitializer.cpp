/*
 * Starts the mediation network at most once and turns its start callback into a flag that waiting
 * coroutines poll once per frame.
 */
#include "services/ads/network/ApplovinInitializer.h"

#include "services/ads/network/MediationSdk.h"

namespace Tessaro
{

void CApplovinInitializer::Initialize(const std::vector<std::string>& adUnitIds)
{
    if (_initializationRequested)
    {
        return;
    }
    _initializationRequested = true;
    _sdk.SetExtraParameter("pisw", "true");
    // Installed before Initialize, so that even a report from inside that call is caught.
    _sdk.SdkInitialized = [this]
    {
        _isInitialized = true;
        // Must stay the last statement, since clearing the slot can destroy this lambda.
        _sdk.SdkInitialized = nullptr;
    };
    _sdk.Initialize(adUnitIds);
}

Platform::CTask<> CApplovinInitializer::WaitForInitializationAsync(Platform::CCancellationToken token)
{
    while (!_isInitialized)
    {
        co_await Platform::NextFrame();
        token.ThrowIfCancellationRequested();
    }
}

} // namespace Tessaro
