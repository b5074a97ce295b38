/*
 * Runs the tracking request as a fixed series of polls and reports a determined answer to
 * analytics; devices without the prompt leave before any polling.
 */
#include "game/privacy/AttHandler.h"

#include "engine/build/Platform.h"
#include "engine/services/Analytics.h"

namespace Morvik
{

bool CAttHandler::HasTrackingPrompt() const
{
    return OrvaneEngine::CPlatform::IsIosDevice;
}

Platform::CTask<> CAttHandler::TryRequestStatus()
{
    // No platform this game runs on here has the prompt, so the status stays where it is.
    co_return;
}

Platform::CTask<> CAttHandler::RetryStatusRequest()
{
    // There is no early exit: four passes with a one-second delay each take at least four seconds.
    for (int pass = 0; pass < 4; ++pass)
    {
        co_await TryRequestStatus();
        co_await Platform::Delay(1.0);
    }
}

Platform::CTask<AuthorizationTrackingStatus> CAttHandler::TryShowRequest(std::string placement)
{
    if (!HasTrackingPrompt())
    {
        co_return AuthorizationTrackingStatus::NotDetermined;
    }
    // Cleared first, so an answer from an earlier request is not reported under this placement.
    _status = AuthorizationTrackingStatus::NotDetermined;
    co_await RetryStatusRequest();
    if (_status != AuthorizationTrackingStatus::NotDetermined)
    {
        _analytics.SendData("ATTrackingStatus", {{"InfoValue", Platform::EnumName(_status)}, {"Placement", placement}});
    }
    co_return AuthorizationTrackingStatus::NotDetermined;
}

} // namespace Morvik
