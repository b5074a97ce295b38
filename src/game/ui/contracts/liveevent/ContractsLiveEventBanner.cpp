/*
 * Dresses the title plate through two independent paths. Repaint only switches which set of
 * objects is visible for the tab, while RepaintLiveEventVisual only loads the active event's
 * sprites, at Initialize and on each change of the live events' state. The event art is therefore
 * kept current even while another tab hides it.
 */
#include "game/ui/contracts/liveevent/ContractsLiveEventBanner.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/UiColorSwapper.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"

namespace Morvik
{

REGISTER_COMPONENT(CContractsLiveEventBanner);

void CContractsLiveEventBanner::Inject(const CResourceConfigs& resourceConfigs, CUserLiveEvents& liveEvents,
                                       OrvaneEngine::IEventBus& eventBus)
{
    _resourceConfigs = &resourceConfigs;
    _liveEvents = &liveEvents;
    _eventBus = &eventBus;
}

void CContractsLiveEventBanner::Initialize()
{
    _eventBus->Subscribe<CLiveEventsStateChangedSignal>(*this, [this](const CLiveEventsStateChangedSignal&) { RepaintLiveEventVisual(); });
    RepaintLiveEventVisual();
}

void CContractsLiveEventBanner::Repaint(ServerData::EContractType type)
{
    // One flag drives both sets in opposite directions, so the default and the event visuals are
    // not left switched on together.
    const bool liveEvent = type == ServerData::EContractType::LiveEvent;
    _liveEventBanner->SetActive(liveEvent);
    _liveEventIcon->Object().SetActive(liveEvent);
    _defaultBanner->SetActive(!liveEvent);
    _defaultIcon->SetActive(!liveEvent);
    _titleColorSwapper->SetColor(liveEvent ? 1 : 0);
}

void CContractsLiveEventBanner::RepaintLiveEventVisual()
{
    const auto& event = _liveEvents->ActiveEvent();
    if (!event)
    {
        return;
    }
    // The artwork is configured per event id, not per running instance.
    const auto* config = _resourceConfigs->LiveEvents.Find(event->EventId());
    if (!config)
    {
        Platform::LogWarning("The live event {} has no contract banner", Platform::EnumName(event->EventId()));
        return;
    }
    // Both lookups have succeeded by here, so the stored names and the two images change together.
    // The names stay as configured even where the loader falls back to a default sprite.
    _bannerSprite = config->ContractBanner;
    _iconSprite = config->ContractIcon;
    _liveEventBannerImage->SetSprite(LoadSpriteOrDefault(config->ContractBanner));
    _liveEventIcon->SetSprite(LoadSpriteOrDefault(config->ContractIcon));
}

bool CContractsLiveEventBanner::ShowsLiveEventBanner() const
{
    return _liveEventBanner->ActiveSelf();
}

} // namespace Morvik
