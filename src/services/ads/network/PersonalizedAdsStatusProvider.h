#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"

namespace OrvaneEngine
{
class ILogger;
}

namespace Tessaro
{

class IConsentSdk;

/// Answers, before the ad network starts, whether its ads may be personalised; shows the consent form when the
/// consent service says one is needed.
class CPersonalizedAdsStatusProvider final
{
public:
    CPersonalizedAdsStatusProvider(OrvaneEngine::ILogger& logger, IConsentSdk& consentSdk) : _logger(logger), _consentSdk(consentSdk) {}

    Platform::CTask<bool> GetCanUsePersonalizedAds(Platform::CCancellationToken token);
    Platform::CTask<bool> GetUserSelectionFromDialog(Platform::CCancellationToken token);

private:
    OrvaneEngine::ILogger& _logger;
    IConsentSdk& _consentSdk;
};

} // namespace Tessaro
