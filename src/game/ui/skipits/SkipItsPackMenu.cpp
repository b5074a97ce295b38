#include "game/ui/skipits/SkipItsPackMenu.h"

#include "engine/events/EventBus.h"
#include "data/values/EAdPlacement.h"
#include "game/messages/economy/EconomyRequests.h"

namespace Morvik
{

Platform::CTask<> PlaySkipItsAdvert(OrvaneEngine::IEventBus& bus, SSkipItsAdRequest request)
{
    // No cancellation: the ad button waits for its answer whatever the pop-up does meanwhile.
    const auto response = co_await bus.ProcessTaskAsync<CPlayAdRequest, CPlayAdResponse>(CPlayAdRequest(request.Placement, request.Unit));
    const auto& action = response && response->IsSuccess ? request.OnSuccess : request.OnFail;
    if (action)
    {
        action();
    }
}

} // namespace Morvik
