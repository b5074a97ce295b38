#pragma once

#include "platform/core/text/EnumNames.h"

#include <functional>
#include <optional>
#include <string>

namespace Tessaro
{

/// Where the player stands on personalised ads, as the consent service keeps it.
enum class EConsentStatus : int
{
    Unknown = 0,
    NotRequired = 1,
    Required = 2,
    Obtained = 3,
};
ENUM_NAMES(EConsentStatus, Unknown, NotRequired, Required, Obtained)

/// An error the consent service reports.
struct SConsentError
{
    int Code = 0;
    std::string Message;
};

/// The ad network's consent service: the status it keeps, an update of it, and the form it shows when asked.
class IConsentSdk
{
public:
    using CCompletion = std::function<void(std::optional<SConsentError>)>;

    virtual ~IConsentSdk() = default;
    virtual EConsentStatus ConsentStatus() const = 0;
    /// Asks the service for the player's current status; the completion runs on the main thread.
    virtual void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, CCompletion onComplete) = 0;
    /// Shows the consent form when the status needs one; the completion runs once it is dismissed.
    virtual void LoadAndShowConsentFormIfRequired(CCompletion onDismissed) = 0;
};

/// The local backend: no personal data leaves the machine, so consent is never required and every request
/// completes at once.
class CLocalConsentSdk final : public IConsentSdk
{
public:
    EConsentStatus ConsentStatus() const override { return EConsentStatus::NotRequired; }
    void RequestConsentInfoUpdate(bool, CCompletion onComplete) override { onComplete(std::nullopt); }
    void LoadAndShowConsentFormIfRequired(CCompletion onDismissed) override { onDismissed(std::nullopt); }
};

} // namespace Tessaro
