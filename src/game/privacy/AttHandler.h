#pragma once

#include "platform/core/EnumNames.h"
#include "platform/core/Task.h"

#include <string>

namespace OrvaneEngine
{
class IAnalytics;
} // namespace OrvaneEngine

namespace Morvik
{

/// The platform's tracking-authorisation status.
enum class AuthorizationTrackingStatus : int
{
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
};
ENUM_NAMES(AuthorizationTrackingStatus, NotDetermined, Restricted, Denied, Authorized)

/// The platform's tracking-consent prompt: asks for authorisation, polls the answer and reports it to analytics.
/// Platforms without such a prompt (every one this game is built for but the phones of one maker) keep the status
/// NotDetermined and answer at once.
class CAttHandler
{
public:
    explicit CAttHandler(OrvaneEngine::IAnalytics& analytics) : _analytics(analytics) {}
    virtual ~CAttHandler() = default;

    /// Whether this device has the prompt at all.
    virtual bool HasTrackingPrompt() const;
    AuthorizationTrackingStatus Status() const { return _status; }

    /// Shows the prompt where there is one and waits for its answer, about four seconds at least; the answer is
    /// reported with the placement. Its value is always NotDetermined: callers read Status.
    Platform::CTask<AuthorizationTrackingStatus> TryShowRequest(std::string placement);

protected:
    /// Asks the platform for authorisation (its prompt shows the first time) and refreshes the status.
    virtual Platform::CTask<> TryRequestStatus();
    void SetStatus(AuthorizationTrackingStatus status) { _status = status; }

private:
    Platform::CTask<> RetryStatusRequest();

    OrvaneEngine::IAnalytics& _analytics;
    AuthorizationTrackingStatus _status = AuthorizationTrackingStatus::NotDetermined;
};

} // namespace Morvik
