#pragma once

#include "platform/core/tasks/Task.h"
#include "game/sync/connection/ITrackingStatus.h"

#include <string>

namespace OrvaneEngine
{
class IAnalytics;
} // namespace OrvaneEngine

namespace Morvik
{

/// The platform's tracking-consent prompt: asks for authorisation, polls the answer and reports it to analytics.
/// Platforms without such a prompt (every one this game is built for but the phones of one maker) keep the status
/// NotDetermined and answer at once.
class CAttHandler : public ITrackingStatus
{
public:
    explicit CAttHandler(OrvaneEngine::IAnalytics& analytics) : _analytics(analytics) {}
    ~CAttHandler() override = default;

    /// Whether this device has the prompt at all.
    virtual bool HasTrackingPrompt() const;
    AuthorizationTrackingStatus Status() const override { return _status; }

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
