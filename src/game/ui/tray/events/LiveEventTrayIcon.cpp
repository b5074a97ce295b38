/*
 * Shows the live event that matters now, the active one or else the first upcoming one, with its
 * own look, timer and badge. Signals call for refreshes, and Update polls the events' states for
 * changes that come with time alone. A full refresh decides visibility, swaps the look when the
 * event's kind differs, and points the timer at the event's end or start. The look may bring its
 * own timer and badge holder, so those are chosen after it is instantiated. A tap opens the active
 * event's menu or answers with a tooltip.
 */
#include "game/ui/tray/events/LiveEventTrayIcon.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/layout/LayoutElement.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/events/EventBus.h"
#include "engine/formatting/OrvaneTimeSpan.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/lifecycle/instantiation/OrvaneDestroyer.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/menus/MenuSignals.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentGraphicGroup.h"
#include "engine/widgets/UiButton.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/values/EValueEntity.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/contracts/Contract.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/utils/TrayIconVisual.h"
#include "game/ui/hud/TweenExtensions.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/markers/badges/UiMarker.h"
#include "game/ui/tray/events/LiveEventTrayIconTimer.h"
#include "game/ui/tray/events/LiveEventTrayIconVisual.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"

#include <algorithm>
#include <exception>

namespace Morvik
{

using namespace Platform;
using ServerData::EContractType;
using ServerData::ELiveEvent;

REGISTER_COMPONENT(CLiveEventTrayIcon);

void CLiveEventTrayIcon::Inject(CConnectionStatusProvider& connectionStatusProvider,
                                OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, CResourceConfigs& resourceConfigs,
                                OrvaneEngine::OrvaneFramework::COrvaneDestroyer& destroyer, OrvaneEngine::IBundleManager& bundleManager,
                                CUser& user, OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus,
                                CContainer& container)
{
    _connectionStatusProvider = &connectionStatusProvider;
    _instantiator = &instantiator;
    _resourceConfigs = &resourceConfigs;
    _destroyer = &destroyer;
    _bundleManager = &bundleManager;
    _user = &user;
    _translation = &translation;
    _eventBus = &eventBus;
    _container = &container;
}

void CLiveEventTrayIcon::Construct()
{
    // The whole button takes taps, whatever the event's look covers of it.
    _buttonImage->SetColor(SColor(1, 1, 1, 0));
    _buttonImage->SetRaycastTarget(true);
}

void CLiveEventTrayIcon::Initialize()
{
    _timeFormatProvider = CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(*_translation);
    // Both event signals rebuild the look without comparing kinds, whereas RefreshAll swaps it
    // when the kind has changed.
    const auto onEventsChanged = [this]
    {
        RefreshVisibility();
        RefreshVisual();
        RefreshMarker();
    };
    _eventBus->Subscribe<CLiveEventsSetupDataCompletedSignal>(*this, [onEventsChanged](const CLiveEventsSetupDataCompletedSignal&)
                                                              { onEventsChanged(); });
    _eventBus->Subscribe<CLiveEventsStateChangedSignal>(*this,
                                                        [onEventsChanged](const CLiveEventsStateChangedSignal&) { onEventsChanged(); });
    _eventBus->Subscribe<CMainMenuHudTabSwitchedSignal>(*this, [this](const CMainMenuHudTabSwitchedSignal&) { RefreshMarker(); });
    // Back from a mission the player may have unlocked the events: the model reads the missions at this load.
    _eventBus->Subscribe<CGameModeLoadedSignal>(*this, [this](const CGameModeLoadedSignal&) { RefreshAll(); });
    _eventBus->Subscribe<OrvaneEngine::CMenuCloseStartSignal>(*this,
                                                              [this](const OrvaneEngine::CMenuCloseStartSignal&) { RefreshMarker(); });
    _eventBus->Subscribe<CConnectionStatusChangedSignal>(*this, [this](const CConnectionStatusChangedSignal&) { RefreshMarker(); });
    // Points reach milestones and contracts fill while the map is shown too (a claim on the event tab, a toast).
    _eventBus->Subscribe<CEntitiesGainedSignal>(*this,
                                                [this](const CEntitiesGainedSignal& signal)
                                                {
                                                    if (signal.HasEntity(ServerData::EValueEntity::EventPoint))
                                                    {
                                                        RefreshMarker();
                                                    }
                                                });
    _eventBus->Subscribe<CContractProgressChangedSignal>(*this, [this](const CContractProgressChangedSignal&) { RefreshMarker(); });

    if (auto* hud = Object().GetComponentInParent<CMainMenuHud>())
    {
        // Without a HUD above the icon _uiMarker stays null, and every use of it checks for that.
        _uiMarker =
            &hud->CreateMarker([this] { return MarkerCount(); }, EMenuMarkerType::Important, *_uiMarkerHolder, EMenuMarkerInfoType::Auto);
    }
    else
    {
        LogWarning("LiveEventTrayIcon: no main menu HUD above the icon, so it shows no badge");
    }
    _button->SetAction([this] { OnClick(); });
    // Comes after the marker is made, so that RefreshVisual can move the badge into the look's own
    // holder.
    RefreshVisibility();
    RefreshVisual();
    RefreshMarker();
    // Taken last, so the first check in Update sees a difference only if a state has moved since.
    _lastStateKey = StateKey();
}

void CLiveEventTrayIcon::Update()
{
    // Unscaled time keeps the checks running when the game's time scale is slowed or zero.
    _sinceStateCheck += CScheduler::Current().UnscaledDeltaTime();
    if (_sinceStateCheck < StateCheckInterval)
    {
        return;
    }
    _sinceStateCheck = 0;
    // An announcement begins, or an event ends, by the clock alone; the model only tells when the active event changes.
    if (std::string key = StateKey(); key != _lastStateKey)
    {
        _lastStateKey = std::move(key);
        RefreshAll();
    }
}

// Joins the instance and state of all events, then the active event's instance. Two events might
// give "a:X;b:Y;b", so a change of state, a new or removed event and a change of the active one
// all alter the key.
std::string CLiveEventTrayIcon::StateKey() const
{
    const auto& events = _user->LiveEvents();
    std::string key;
    for (const auto& event : events.Events())
    {
        key += event->InstanceId();
        key += ':';
        key += EnumName(event->EvaluateState());
        key += ';';
    }
    if (const auto& active = events.ActiveEvent())
    {
        key += active->InstanceId();
    }
    return key;
}

// Cheaper than a full rebuild: the look is built again only when the kind differs, and otherwise
// just the timer is set, as two events of one kind can have different times.
void CLiveEventTrayIcon::RefreshAll()
{
    RefreshVisibility();
    const auto event = EventConcerned();
    // Must use the same default kind as RefreshVisual: with another one, a moment without events
    // would never match _visualEvent and would rebuild the look at each refresh.
    const ELiveEvent kind = event ? event->EventId() : ELiveEvent::ChristmasEvent;
    if (kind != _visualEvent)
    {
        RefreshVisual();
    }
    else
    {
        RefreshTimer();
    }
    RefreshMarker();
}

std::shared_ptr<CLiveEvent> CLiveEventTrayIcon::EventConcerned() const
{
    const auto& events = _user->LiveEvents();
    if (events.ActiveEvent())
    {
        return events.ActiveEvent();
    }
    return events.TryGetFirstEventByStateFlags(ELiveEventStateFlags::Upcoming);
}

bool CLiveEventTrayIcon::CanShow(const CLiveEvent& event) const
{
    const bool known = event.EventId() != ELiveEvent::None && _resourceConfigs->LiveEvents.Find(event.EventId());
    const bool inOrder = event.HasTimesInOrder();
    // The bar and the badge read the milestones as a climb: a threshold at or below the one before it is no track.
    const bool rising = event.HasRisingMilestones();
    if (known && inOrder && rising)
    {
        return true;
    }
    // Once an instance: the check runs at every refresh.
    if (_reportedEvents.insert(event.InstanceId()).second)
    {
        // Just the first failed check is named, in the order art, times, milestones: an event
        // without art and with times out of order is reported for its art.
        LogWarning("LiveEventTrayIcon: the live event {} is not shown: {}", event.InstanceId(),
                   !known     ? "the game has no art for its kind"
                   : !inOrder ? "its times are out of order"
                              : "its milestones do not rise");
    }
    return false;
}

bool CLiveEventTrayIcon::ShouldBeShown() const
{
    const auto& events = _user->LiveEvents();
    // An active event is judged alone: if it cannot be shown, the icon hides rather than turning
    // to an upcoming one. The unlock check below applies to upcoming events alone.
    if (const auto& active = events.ActiveEvent())
    {
        return CanShow(*active);
    }
    // The empty check has to stand first, because front() on an empty list is undefined.
    if (events.Events().empty() || !events.Events().front()->IsUnlocked())
    {
        return false;
    }
    const auto upcoming = events.TryGetFirstEventByStateFlags(ELiveEventStateFlags::Upcoming);
    return upcoming && CanShow(*upcoming);
}

void CLiveEventTrayIcon::RefreshVisibility()
{
    const bool shown = ShouldBeShown();
    // The object stays active while hidden, so its subscriptions and Update can bring it back.
    CCanvasGroupExtensions::SetEnableCanvasGroup(*_visual, shown);
    _layoutElement->SetIgnoreLayout(!shown);
}

bool CLiveEventTrayIcon::IsShown() const
{
    return _visual->Alpha() > 0;
}

// Replaces the look in a fixed order: find the art, load it, remove the old copy, instantiate the
// new one, then choose timer and badge holder. Finding and loading come before the removal, so a
// failure there leaves the old look standing.
void CLiveEventTrayIcon::RefreshVisual()
{
    const auto event = EventConcerned();
    const ELiveEvent kind = event ? event->EventId() : ELiveEvent::ChristmasEvent;
    if (kind == ELiveEvent::None)
    {
        return;
    }
    const CLiveEventConfig* config = _resourceConfigs->LiveEvents.Find(kind);
    if (!config)
    {
        // Left as it was; the icon is hidden for such an event.
        RefreshTimer();
        return;
    }
    CRef<CObject> visualTemplate;
    try
    {
        visualTemplate = _bundleManager->LoadItem<CObject>(config->TrayIcon, OrvaneEngine::EBundleCacheType::Persistent);
    }
    catch (const std::exception& error)
    {
        // _visualEvent is left as it was, so if it differs from this kind the next RefreshAll
        // tries the load again.
        LogError("LiveEventTrayIcon: the look of {} cannot be loaded: {}", EnumName(kind), error.what());
        RefreshTimer();
        return;
    }
    if (auto* old = _currentVisualObject.Get())
    {
        // The badge may stand in the old look, which is about to go.
        if (_uiMarker)
        {
            _uiMarker->SetParent(*_uiMarkerHolder, false);
        }
        _destroyer->Destroy(*old);
    }
    // Cleared so that a copy without a visual does not leave a reference to the old one.
    _currentVisual = {};
    CObject& copy = _instantiator->Instantiate(*visualTemplate, &_visualHolder->Object(), &*_container);
    // Kept apart from the visual: a copy that turns out to have none still goes with the next look.
    _currentVisualObject = &copy;
    // Set even if the copy proves to have no visual, so RefreshAll does not build the same look
    // over and over.
    _visualEvent = kind;
    auto* visual = copy.GetComponent<CTrayIconVisual>();
    if (!visual)
    {
        LogError("LiveEventTrayIcon: the look of {} ({}) has no tray icon visual", EnumName(kind), config->TrayIcon.AssetPath());
    }
    else
    {
        _currentVisual = visual;
    }
    // The cast gives null for a missing visual and for a plain tray visual alike; both then use
    // the icon's own timer and badge holder.
    auto* liveVisual = dynamic_cast<CLiveEventTrayIconVisual*>(visual);
    CLiveEventTrayIconTimer* timerOverride = liveVisual ? liveVisual->TimerOverride() : nullptr;
    _currentTimer = timerOverride ? timerOverride : _timer.Get();
    // The icon's own timer object is switched off when the look brings one, so the two are not
    // shown together.
    _timer->Object().SetActive(_currentTimer.Get() == _timer.Get());
    if (_uiMarker)
    {
        CRectTransform* holder = liveVisual ? liveVisual->MarkerHolderOverride() : nullptr;
        _uiMarker->SetParent(holder ? *holder : *_uiMarkerHolder, false);
    }
    // Waits until _currentTimer is chosen, or the times would go to the previous timer.
    RefreshTimer();
    RefreshTintGroupNextFrame().Forget();
}

CTrayIconVisual* CLiveEventTrayIcon::CurrentVisual() const
{
    return _currentVisual.Get();
}

CLiveEventTrayIconTimer& CLiveEventTrayIcon::CurrentTimer() const
{
    // Before the first look is built there is no chosen timer, so the icon's own serves.
    return _currentTimer ? *_currentTimer : *_timer;
}

// Counts to the end of an active event or to the start of an upcoming one; with neither, the times
// set before stay and just the running state is updated.
void CLiveEventTrayIcon::RefreshTimer()
{
    CLiveEventTrayIconTimer& timer = CurrentTimer();
    const auto& events = _user->LiveEvents();
    if (const auto& active = events.ActiveEvent())
    {
        timer.SetActiveEventEndTime(active->EndTimeInMs());
    }
    else if (const auto upcoming = events.TryGetFirstEventByStateFlags(ELiveEventStateFlags::Upcoming))
    {
        timer.SetUpcomingEventStartTime(upcoming->StartTimeInMs());
    }
    timer.SetCountdownActive(IsMapShown());
}

bool CLiveEventTrayIcon::IsMapShown() const
{
    const auto* hud = Object().GetComponentInParent<CMainMenuHud>();
    // False without a HUD, when the HUD's object or a parent is inactive, or on another tab.
    return hud && hud->Object().ActiveInHierarchy() && hud->ActiveTab() == EMainMenuHudTabId::Map;
}

CTask<> CLiveEventTrayIcon::RefreshTintGroupNextFrame()
{
    // The new look's pictures are under the button from the next frame on, and are pressed with it from then.
    co_await NextFrame();
    _componentGraphic->RefreshChildGraphics();
}

// Adds claimable progress rewards and claimable event contracts: 2 rewards and 3 contracts give 5
// online but 2 offline, where contracts are left out. Without an active event the badge counts 0.
int CLiveEventTrayIcon::MarkerCount() const
{
    const auto& events = _user->LiveEvents();
    if (!events.ActiveEvent())
    {
        return 0;
    }
    int count = events.GetCountProgressRewardsToClaim();
    if (_connectionStatusProvider->IsOnline())
    {
        for (const auto& contract : _user->Contracts().GetContracts(EContractType::LiveEvent))
        {
            count += contract->CanBeClaimed() ? 1 : 0;
        }
    }
    return count;
}

CUiMarker* CLiveEventTrayIcon::Marker() const
{
    return _uiMarker ? _uiMarker.Get() : nullptr;
}

void CLiveEventTrayIcon::RefreshMarker()
{
    if (_uiMarker)
    {
        _uiMarker->Refresh();
    }
}

std::string CLiveEventTrayIcon::NextEventText() const
{
    const std::int64_t remainingInMs = _user->LiveEvents().GetRemainingTimeToNextEventInMs();
    // Whole seconds, rounded down and never negative: 90500 ms gives 90, and a start already past
    // gives 0.
    const std::int64_t seconds = std::max<std::int64_t>(0, remainingInMs / 1000);
    return _translation->GetText(StartsInTranslationKey).value_or(StartsInTranslationKey) + ": " +
           OrvaneEngine::SOrvaneTimeSpan::GetTime(seconds, *_timeFormatProvider);
}

void CLiveEventTrayIcon::OnClick()
{
    const auto& events = _user->LiveEvents();
    if (const auto& active = events.ActiveEvent())
    {
        switch (active->EventId())
        {
        case ELiveEvent::BlacklistEvent:
            // A tap on an offline placeholder does not open the menu; a tooltip and a signal go
            // out in its place.
            if (active->IsOfflinePlaceholder())
            {
                _eventBus->Send(OrvaneEngine::CSignalTooltip(NoInternetTranslationKey));
                _eventBus->Send(CBlacklistTutorialTrayIconOfflineSignal());
            }
            else
            {
                _eventBus->Send(COpenMenuSignal(EMenuId::BlacklistEventMenu, false));
            }
            break;
        case ELiveEvent::ChristmasEvent:
            _eventBus->Send(COpenContractsMenuSignal(EContractType::LiveEvent, false));
            break;
        default:
            break;
        }
        return;
    }
    // Events are known but none is active, so the tooltip tells the time to the next one; an empty
    // list falls through to the no-connection text.
    if (!events.Events().empty())
    {
        _eventBus->Send(OrvaneEngine::CSignalTooltip(NextEventText(), false));
        return;
    }
    _eventBus->Send(OrvaneEngine::CSignalTooltip(NoInternetTranslationKey));
}

} // namespace Morvik
