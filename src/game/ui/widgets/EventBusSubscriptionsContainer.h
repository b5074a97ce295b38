#pragma once

#include "engine/events/EventBus.h"

#include <vector>

namespace Morvik
{

/// Bus subscriptions gathered so that their owner can drop them all at once.
class CEventBusSubscriptionsContainer final
{
public:
    CEventBusSubscriptionsContainer(OrvaneEngine::IEventBus& eventBus, int initialCapacity) : _eventBus(eventBus)
    {
        _subscriptions.reserve(static_cast<std::size_t>(initialCapacity));
    }

    template <class T, class F>
    void SubscribeAndRegister(F&& callback)
    {
        _subscriptions.push_back(_eventBus.Subscribe<T>(std::forward<F>(callback)));
    }
    /// In the order subscribed; the list is emptied even when one of them throws, which then passes on.
    void UnsubscribeAll();
    std::size_t Count() const { return _subscriptions.size(); }

private:
    OrvaneEngine::IEventBus& _eventBus;
    std::vector<OrvaneEngine::SSubscriptionId> _subscriptions;
};

} // namespace Morvik
