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
}

namespace Morvik
{

class CHitBuilder;
class CUser;
class IHitDispatcher;
struct CServerTimeMidnightSignal;

/// The daily reset: at each server midnight asks the server for the new day's offers, after resending the whole
/// player when the server is expected to lack it.
class CDailyResetHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CDailyResetHandler(IHitDispatcher& hitDispatcher, OrvaneEngine::ICtsProvider& ctsProvider, CHitBuilder& hitBuilder,
                       OrvaneEngine::IEventBus& eventBus, CUser& user)
        : _hitDispatcher(hitDispatcher), _ctsProvider(ctsProvider), _hitBuilder(hitBuilder), _eventBus(eventBus), _user(user)
    {
    }

    void Initialize() override;
    /// Sends the daily-reset request, with RefreshOffers on success; a failure is dropped.
    void SendDailyResetRequest();
    void RefreshOffers(const ServerData::CDailyResetResponse& response);

private:
    void OnServerMidnight(const CServerTimeMidnightSignal& signal);
    Platform::CTask<> ResetAsync(Platform::CCancellationToken token);

    IHitDispatcher& _hitDispatcher;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    CHitBuilder& _hitBuilder;
    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
};

} // namespace Morvik
