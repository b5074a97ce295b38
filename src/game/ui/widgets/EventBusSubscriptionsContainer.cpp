/*
 * The list is moved out before the loop, so code that touches the container during an Unsubscribe
 * cannot disturb the iteration.
 */
#include "game/ui/widgets/EventBusSubscriptionsContainer.h"

namespace Morvik
{

void CEventBusSubscriptionsContainer::UnsubscribeAll()
{
    auto subscriptions = std::move(_subscriptions);
    _subscriptions.clear();
    for (const auto& id : subscriptions)
    {
        _eventBus.Unsubscribe(id);
    }
}

} // namespace Morvik
