/*
 * Decides whether ads may be personalised. A settled status, or running in the editor, answers yes
 * at once; otherwise the status is refreshed and, if still required, the consent form is shown.
 * The service's callbacks write the answer into a shared optional that the coroutine polls each
 * frame, and any reported error is logged and counts as no.
 */
#include "services/ads/network/PersonalizedAdsStatusProvider.h"

#include "platform/core/text/Format.h"
#include "engine/build/Platform.h"
#include "engine/logging/LoggerExtensions.h"
#include "services/ads/network/ConsentSdk.h"

#include <memory>
#include <optional>

namespace Tessaro
{

namespace Detail
{

// Settled means that no form is needed; Unknown and Required both lead to a request to the
// service.
bool IsConsentSettled(EConsentStatus status)
{
    return status == EConsentStatus::NotRequired || status == EConsentStatus::Obtained;
}

} // namespace Detail

Platform::CTask<bool> CPersonalizedAdsStatusProvider::GetCanUsePersonalizedAds(Platform::CCancellationToken token)
{
    if (Detail::IsConsentSettled(_consentSdk.ConsentStatus()) || OrvaneEngine::CPlatform::IsEditor)
    {
        co_return true;
    }
    co_return co_await GetUserSelectionFromDialog(token);
}

Platform::CTask<bool> CPersonalizedAdsStatusProvider::GetUserSelectionFromDialog(Platform::CCancellationToken token)
{
    // The service's callbacks set the answer; this request's own, so a late callback of an earlier one cannot answer it.
    auto answer = std::make_shared<std::optional<bool>>();
    auto logError = [this](const SConsentError& error)
    { OrvaneEngine::Logger::LogError(_logger, Platform::Format("GDRP consent error: {0} {1}", error.Code, error.Message)); };
    // The callbacks capture this, so the provider must stay alive until the service is done with
    // them.
    _consentSdk.RequestConsentInfoUpdate(false,
                                         [this, answer, logError](std::optional<SConsentError> error)
                                         {
                                             if (error)
                                             {
                                                 logError(*error);
                                                 *answer = false;
                                                 return;
                                             }
                                             const EConsentStatus status = _consentSdk.ConsentStatus();
                                             // The update may itself settle the status, for
                                             // example from Unknown to NotRequired, and then no
                                             // form appears.
                                             if (Detail::IsConsentSettled(status))
                                             {
                                                 *answer = true;
                                                 return;
                                             }
                                             // A status still Unknown after the update gives no
                                             // reason to show a form, so the answer is the
                                             // cautious no.
                                             if (status != EConsentStatus::Required)
                                             {
                                                 *answer = false;
                                                 return;
                                             }
                                             // Once the form is dismissed only Obtained means yes;
                                             // a status that is still Required gives false.
                                             _consentSdk.LoadAndShowConsentFormIfRequired(
                                                 [this, answer, logError](std::optional<SConsentError> formError)
                                                 {
                                                     if (formError)
                                                     {
                                                         logError(*formError);
                                                         *answer = false;
                                                         return;
                                                     }
                                                     *answer = _consentSdk.ConsentStatus() == EConsentStatus::Obtained;
                                                 });
                                         });
    // Tests whether an answer exists, not its value, so false ends the wait too. A service that
    // completes inside the request skips the loop without losing a frame.
    while (!answer->has_value())
    {
        co_await Platform::NextFrame();
        // Cancellation ends the wait by throwing, so the caller gets no answer rather than false.
        token.ThrowIfCancellationRequested();
    }
    co_return **answer;
}

} // namespace Tessaro
