/*
 * The pop-up looks at the active live event when it opens and when a state signal reaches it while
 * open, then either paints that event's content or closes. Content is made from the event's
 * template, held in _eventContext and reused on later openings while the event id matches.
 * InitializeNewContext may leave that reference empty, so both paths go through
 * CloseWithoutContext before painting.
 */
#include "game/ui/liveevents/LiveEventExclusiveRewardMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Object.h"
#include "engine/bundles/BundleCache.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/ui/liveevents/LiveEventMenuExclusiveContext.h"

#include <exception>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CLiveEventExclusiveRewardMenu);

void CLiveEventExclusiveRewardMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                           OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                           OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                                           CPlayerTopBar* playerTopBar, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                                           const CResourceConfigs& resourceConfigs, CUserLiveEvents& liveEvents)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _instantiator = &instantiator;
    _resourceConfigs = &resourceConfigs;
    _liveEvents = &liveEvents;
}

void CLiveEventExclusiveRewardMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    // The signal can also arrive while the pop-up is not open; the handler filters those by menu
    // state.
    Bus().Subscribe(this, &CLiveEventExclusiveRewardMenu::OnLiveEventsStateChanged);
}

void CLiveEventExclusiveRewardMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    const auto& event = _liveEvents->ActiveEvent();
    if (!event)
    {
        // Opened as the event ended, or asked for with none running: an empty frame would only stand in the way.
        LogWarning("The exclusive-reward pop-up has no live event to show; it closes");
        CloseThisMenu();
        return;
    }
    if (!_eventContext)
    {
        InitializeNewContext();
    }
    else if (_eventContext->Id() != event->EventId())
    {
        // Only the event id was compared, so a new run of the same event keeps its content here
        // and is bound to it in RepaintContext.
        ReplaceContext();
    }
    if (!CloseWithoutContext())
    {
        RepaintContext();
    }
}

void CLiveEventExclusiveRewardMenu::InitializeNewContext()
{
    const auto& event = _liveEvents->ActiveEvent();
    if (!event)
    {
        return;
    }
    const auto* config = _resourceConfigs->LiveEvents.Find(event->EventId());
    // An event absent from the config and one with no template end alike: a warning and no
    // context.
    if (!config || !config->ExclusiveRewardMenuContext.IsObjectAssigned())
    {
        LogWarning("The live event {} has no exclusive-reward content", EnumName(event->EventId()));
        return;
    }
    // A std::exception from making the content is logged and stops here, so it does not break the
    // menu's opening.
    try
    {
        auto& context = _instantiator->Instantiate<CLiveEventMenuExclusiveContext>(config->ExclusiveRewardMenuContext, &*_contextHolder,
                                                                                   OrvaneEngine::EBundleCacheType::Persistent);
        _eventContext = context;
        context.Initialize(event);
    }
    catch (const std::exception& error)
    {
        LogWarning("The live event {}'s exclusive-reward content cannot be made: {}", EnumName(event->EventId()), error.what());
    }
}

void CLiveEventExclusiveRewardMenu::ReplaceContext()
{
    if (_eventContext)
    {
        // The object is destroyed while the reference can still reach it; clearing the reference
        // afterwards leaves _eventContext empty if no new content is made.
        _eventContext->Object().Destroy();
        _eventContext = {};
    }
    InitializeNewContext();
}

void CLiveEventExclusiveRewardMenu::RepaintContext()
{
    if (!_eventContext)
    {
        return;
    }
    // The same event's next instance keeps the content but paints its own reward.
    if (const auto& event = _liveEvents->ActiveEvent(); event && event != _eventContext->LiveEvent())
    {
        _eventContext->Initialize(event);
    }
    _eventContext->Repaint();
    // The colour belongs to the content, so it is applied again with each paint in case the
    // content was replaced.
    _tableImage->SetColor(_eventContext->TableColor(), true);
}

void CLiveEventExclusiveRewardMenu::OnLiveEventsStateChanged(const CLiveEventsStateChangedSignal& signal)
{
    // In any other state the signal is dropped; the next OnMenuOpenStart reads the active event
    // anew.
    if (State() != OrvaneEngine::EMenuState::Opened)
    {
        return;
    }
    if (!signal.IsActive)
    {
        CloseThisMenu();
        return;
    }
    // Unlike an opening, an active signal rebuilds the content even when the event id is
    // unchanged.
    ReplaceContext();
    if (!CloseWithoutContext())
    {
        RepaintContext();
    }
}

bool CLiveEventExclusiveRewardMenu::CloseWithoutContext()
{
    if (_eventContext)
    {
        return false;
    }
    // The event names no content of its own (or it could not be made): there is no reward to present.
    CloseThisMenu();
    // True tells the caller that the menu is closing and there is nothing to paint.
    return true;
}

} // namespace Morvik
