/*
 * Shows the currency icon of the active live event on an image. Initialize subscribes to state
 * changes and then draws the event already running; both ways lead to Repaint, which skips an
 * event id it has just handled. Inject has to come first, since Initialize uses the services at
 * once.
 */
#include "game/ui/widgets/entities/UiLiveEventCurrencyIcon.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "game/config/ResourceConfigs.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/events/UserLiveEvents.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CUiLiveEventCurrencyIcon);

void CUiLiveEventCurrencyIcon::Inject(const CResourceConfigs& resourceConfigs, const CUserLiveEvents& liveEvents,
                                      OrvaneEngine::IEventBus& eventBus)
{
    _resourceConfigs = &resourceConfigs;
    _liveEvents = &liveEvents;
    _eventBus = &eventBus;
}

void CUiLiveEventCurrencyIcon::Initialize()
{
    _eventBus->Subscribe<CLiveEventsStateChangedSignal>(*this,
                                                        [this](const CLiveEventsStateChangedSignal& signal)
                                                        {
                                                            // An event that ends repaints nothing, so its icon
                                                            // stays until another becomes active.
                                                            if (signal.IsActive)
                                                            {
                                                                Repaint(signal.EventId);
                                                            }
                                                        });
    // Covers an event that became active before the subscription and so sends no signal here.
    TryRefresh();
}

void CUiLiveEventCurrencyIcon::TryRefresh()
{
    if (auto active = _liveEvents->ActiveEventId())
    {
        Repaint(*active);
    }
}

OrvaneEngine::CUiComponentImage& CUiLiveEventCurrencyIcon::Image() const
{
    if (auto* image = _image.Get())
    {
        return *image;
    }
    return Object().RequireComponent<OrvaneEngine::CUiComponentImage>();
}

void CUiLiveEventCurrencyIcon::Repaint(int liveEvent)
{
    if (liveEvent == _lastSeenEvent)
    {
        return;
    }
    // Remembered before the lookups, so an id without a config or sprite is not looked up again
    // until a different id arrives.
    _lastSeenEvent = liveEvent;
    const auto* config = _resourceConfigs->LiveEvents.Find(static_cast<ServerData::ELiveEvent>(liveEvent));
    if (!config)
    {
        return;
    }
    // When no sprite is found, the image keeps the one it has.
    if (auto sprite = CUiSystem::Current().Sprites().Find(config->GetCurrencyIconBySize(_size)))
    {
        Image().SetSprite(sprite);
    }
}

} // namespace Morvik
