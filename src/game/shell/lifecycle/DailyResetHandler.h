#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace ServerData
{
class CDailyResetResponse;
class CResponseHit;
} // namespace ServerData

namespace Morvik
{

class CHitBuilder;
class CServerErrorHandler;
class CUser;
class IHitDispatcher;
struct CConnectionStatusChangedSignal;
struct CServerTimeMidnightSignal;

/// The daily reset: at each server midnight asks the server for the new day's offers, after resending the whole
/// player when the server is expected to lack it. A reset that brings no offers (the session had lapsed while the
/// device slept past midnight, the server could not be reached) stays owed and is asked again as soon as the server
/// connection is established anew; a refused session is handed to the error handler, which has the game connect again.
class CDailyResetHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CDailyResetHandler(IHitDispatcher& hitDispatcher, OrvaneEngine::ICtsProvider& ctsProvider, CHitBuilder& hitBuilder,
                       OrvaneEngine::IEventBus& eventBus, CUser& user, CServerErrorHandler& errorHandler)
        : _hitDispatcher(hitDispatcher),
          _ctsProvider(ctsProvider),
          _hitBuilder(hitBuilder),
          _eventBus(eventBus),
          _user(user),
          _errorHandler(errorHandler)
    {
    }

    void Initialize() override;
    /// Sends the daily-reset request, with RefreshOffers on success; until then the reset is owed.
    void SendDailyResetRequest();
    void RefreshOffers(const ServerData::CDailyResetResponse& response);
    /// Whether a reset went unanswered and waits for the next established connection.
    bool IsResetOwed() const { return _resetOwed; }

private:
    void OnServerMidnight(const CServerTimeMidnightSignal& signal);
    void OnConnectionStatusChanged(const CConnectionStatusChangedSignal& signal);
    void OnAnswer(const std::shared_ptr<ServerData::CResponseHit>& answer);
    Platform::CTask<> ResetAsync(Platform::CCancellationToken token);

    IHitDispatcher& _hitDispatcher;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    CHitBuilder& _hitBuilder;
    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
    CServerErrorHandler& _errorHandler;
    bool _resetOwed = false;
};

} // namespace Morvik
