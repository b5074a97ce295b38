/*
 * Connects the event bus to the player's offers, with one handler for the user signal and one that
 * answers subscription offer requests as a task.
 */
#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/messages/economy/PurchaseRequests.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUser;
struct CUserSetSignal;

/// Answers which of the player's offers sells a subscription, once the offers are known.
class CUserOfferProvider final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // Only stores the bus; it is held by reference and must outlive this object.
    explicit CUserOfferProvider(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    void Initialize() override;

private:
    void OnUserSet(const CUserSetSignal& signal);
    // Returning a task lets the answer arrive after the call itself has returned.
    Platform::CTask<CGetSubscriptionOfferResponse> GetSubscriptionOffer(const CGetSubscriptionOfferRequest& request,
                                                                        Platform::CCancellationToken token);

    OrvaneEngine::IEventBus& _eventBus;
    // Not set by the constructor.
    Platform::CRef<CUser> _user;
};

} // namespace Morvik
