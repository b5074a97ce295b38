/*
 * Drives a menu through opening, closing and being killed, and tells its parts, the signal bus and
 * outside listeners about each step. Construct turns the hooks a part implements into
 * subscriptions on the typed events, so later steps only have to fire those events. Open and Close
 * each wrap an awaited animation between a start step and an end step. They share one cancellation
 * source with KillMenu, so a new transition or a kill cuts the current animation short. Inject and
 * Construct must both have run before the first transition.
 */
#include "engine/menus/BaseMenuCore.h"

#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "engine/input/EventSystem.h"
#include "engine/menus/BaseMenuActivator.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuSignals.h"

#include <stdexcept>

namespace OrvaneEngine
{

using namespace Platform;

CBaseMenuCore::CBaseMenuCore()
    : _menuOpenStart("OnMenuOpenStart", *this),
      _menuOpenEnd("OnMenuOpenEnd", *this),
      _menuCloseStart("OnMenuCloseStart", *this),
      _menuCloseEnd("OnMenuCloseEnd", *this)
{
}

CBaseMenuCore::~CBaseMenuCore() = default;

void CBaseMenuCore::Inject(CEventSystem& eventSystem, IMenuManager& menuManager, IEventBus& eventBus)
{
    EventSystem = eventSystem;
    _menuManager = &menuManager;
    EventBus = &eventBus;
}

void CBaseMenuCore::Construct()
{
    // Open uses the activator without a check, so the menu's object needs one by then.
    _menuActivator = CRef<CBaseMenuActivator>(Object().GetComponent<CBaseMenuActivator>());
    // The menu's own object first, then everything below it, asleep or not; the menu itself is one of them.
    auto parts = Object().GetComponentsInChildren<IMenuPart>(true);
    AddSubmenuParts(parts);
    // Strategies get two objects: the root, which is the authored override when there is one, and
    // the menu's own object.
    CObject& root = _overrideRootTransform ? _overrideRootTransform->Object() : Object();
    for (const auto& strategy : _strategies)
    {
        strategy->Initialize(root, Object());
    }
    _state = EMenuState::Closed;
}

void CBaseMenuCore::AddSubmenuParts(std::span<IMenuPart* const> parts)
{
    for (auto* part : parts)
    {
        AddSubmenuPart(*part);
    }
}

// One part may implement several hooks and gets a subscription for each. Nothing here filters
// duplicates, so adding a part twice makes its hooks subscribe twice. The listeners hold plain
// pointers, so a part that is not a lifetime owner must outlive its subscriptions.
void CBaseMenuCore::AddSubmenuPart(IMenuPart& part)
{
    // A part that is a component ends its subscriptions when it goes.
    const auto* owner = dynamic_cast<const CLifetimeOwner*>(&part);
    if (auto* hook = dynamic_cast<IMenuOpenStart*>(&part))
    {
        SubscribeTyped(ETypedEvent::MenuOpenStart, owner, [hook] { hook->OnMenuOpenStart(); });
    }
    if (auto* hook = dynamic_cast<IMenuOpenEnd*>(&part))
    {
        SubscribeTyped(ETypedEvent::MenuOpenEnd, owner, [hook] { hook->OnMenuOpenEnd(); });
    }
    if (auto* hook = dynamic_cast<IMenuCloseStart*>(&part))
    {
        SubscribeTyped(ETypedEvent::MenuCloseStart, owner, [hook] { hook->OnMenuCloseStart(); });
    }
    if (auto* hook = dynamic_cast<IFirstMenuOpenStart*>(&part))
    {
        SubscribeTyped(ETypedEvent::FirstMenuOpenStart, owner, [hook] { hook->OnFirstMenuOpenStart(); });
    }
    if (auto* hook = dynamic_cast<IMenuCloseEnd*>(&part))
    {
        SubscribeTyped(ETypedEvent::MenuCloseEnd, owner, [hook] { hook->OnMenuCloseEnd(); });
    }
    if (dynamic_cast<IAutoEnableMenuPart*>(&part))
    {
        // The marker has an effect only on components, since the enabled switch belongs to them.
        if (auto* component = dynamic_cast<CComponent*>(&part))
        {
            SubscribeTyped(ETypedEvent::MenuOpenStart, owner, [component] { component->SetEnabled(true); });
            SubscribeTyped(ETypedEvent::MenuCloseEnd, owner, [component] { component->SetEnabled(false); });
        }
    }
}

void CBaseMenuCore::OnMenuOpenStart()
{
    if (!_firstOpenTriggered)
    {
        // Set before the event fires, so a nested call cannot fire it again. Closing or killing
        // the menu does not reset it.
        _firstOpenTriggered = true;
        InvokeTyped(ETypedEvent::FirstMenuOpenStart);
    }
}

CTask<> CBaseMenuCore::Open(std::optional<int> strategyIndex, CCancellationToken token)
{
    // This comes before the activator is switched on because cancelling a close under way runs
    // that close to its end, which hides the menu. In the opposite order the menu would open
    // invisible.
    CCancellationToken transition = ResetTransitionSource(token);
    _menuActivator->SetActive(true);
    _state = EMenuState::Opening;
    RunOpenStart();
    co_await Animate(strategyIndex, true, transition);
    RunOpenEnd();
    // Set after the end step, so listeners to the open end still read Opening.
    _state = EMenuState::Opened;
}

CTask<> CBaseMenuCore::Close(std::optional<int> strategyIndex, CCancellationToken token)
{
    CCancellationToken transition = ResetTransitionSource(token);
    _state = EMenuState::Closing;
    RunCloseStart();
    co_await Animate(strategyIndex, false, transition);
    // Listeners to the close end run while the menu is still active and its state is still
    // Closing; hiding it and changing the state come afterwards.
    RunCloseEnd();
    if (_menuActivator)
    {
        _menuActivator->SetActive(false);
    }
    _state = EMenuState::Closed;
}

CTask<> CBaseMenuCore::Animate(std::optional<int> strategyIndex, bool opening, CCancellationToken token)
{
    if (_strategies.empty())
    {
        // Without strategies the transition goes straight to its end step, whatever index was
        // asked for.
        co_return;
    }
    try
    {
        int index = strategyIndex.value_or(0);
        if (index < 0 || static_cast<std::size_t>(index) >= _strategies.size())
        {
            // Thrown inside the try, so a bad index is logged and the transition still finishes.
            // With two strategies, index 2 lands here and the menu opens or closes without
            // animation.
            throw std::out_of_range(Format("no animation {0} among its {1}", index, _strategies.size()));
        }
        CBaseMenuStrategy& strategy = *_strategies[static_cast<std::size_t>(index)];
        CTask<> animation = opening ? strategy.Open(token) : strategy.Close(token);
        // A kill or a new transition stops the animation at once, not on its next frame.
        animation.CancelledBy(token);
        co_await animation;
    }
    catch (const CTaskCancelled&)
    {
        // The transition goes on to its end without the rest of the animation; ended with the menu, it does not,
        // as a task whose owner has ended never goes on after what it waited for.
    }
    catch (...)
    {
        LogCurrentException(LogContext());
    }
}

void CBaseMenuCore::KillMenu()
{
    if (_stateChangeCts)
    {
        // A transition under way runs its end steps now, before this returns.
        _stateChangeCts->Cancel();
    }
    // The cancel above may already have moved the state. A cut-off opening has reached Opened, so
    // both close steps run here and listeners get a matching close; a cut-off closing has reached
    // Closed, so its end step is not repeated.
    switch (_state)
    {
    case EMenuState::Closing:
        RunCloseEnd();
        break;
    case EMenuState::Opened:
        RunCloseStart();
        RunCloseEnd();
        break;
    case EMenuState::Closed:
    case EMenuState::Opening:
        break;
    }
    if (_menuActivator)
    {
        _menuActivator->SetActive(false);
    }
    _state = EMenuState::Closed;
}

void CBaseMenuCore::CloseThisMenu()
{
    // Going through the manager keeps this close in its queue of transitions; calling Close
    // directly would bypass it.
    _menuManager->CloseMenu(Id());
}

void CBaseMenuCore::KillThisMenu()
{
    _menuManager->KillMenu(Id());
}

std::string CBaseMenuCore::LogContext() const
{
    return "menu " + GetMenuName();
}

void CBaseMenuCore::OnDestroy()
{
    ReleaseLock();
    ClearTyped();
}

void CBaseMenuCore::ReleaseLock()
{
    // The event system may have gone first when the whole scene goes.
    if (auto* eventSystem = EventSystem.Get())
    {
        // This also runs when the lock was not added, as when a menu that does not block input
        // finishes opening or an idle menu is destroyed.
        eventSystem->RemoveInputLocker(_menuAnimationInputLock);
    }
}

CCancellationToken CBaseMenuCore::ResetTransitionSource(const CCancellationToken& token)
{
    if (_stateChangeCts)
    {
        // The old source must be cancelled before it is replaced, or the animation it controls
        // would keep running beside the new one.
        _stateChangeCts->Cancel();
    }
    // Linked to the caller's token, so the animation stops when the caller cancels as well as on a
    // kill or a new transition.
    _stateChangeCts = CCancellationSource::CreateLinked({token});
    return _stateChangeCts->Token();
}

void CBaseMenuCore::RunOpenStart()
{
    if (BlocksInputWhileOpening())
    {
        // Locked before anything is announced, so input is already refused when the first listener
        // runs.
        EventSystem->AddInputLocker(_menuAnimationInputLock);
    }
    // The order is the same in all four steps: bus signal, typed event for the parts, then the
    // plain menu event.
    SendSignalSafely(CMenuOpenStartSignal(Id()));
    InvokeTyped(ETypedEvent::MenuOpenStart);
    Announce(_menuOpenStart);
}

void CBaseMenuCore::RunOpenEnd()
{
    // Released first, so listeners to the open end no longer find this menu's lock in place.
    ReleaseLock();
    SendSignalSafely(CMenuOpenEndSignal(Id()));
    InvokeTyped(ETypedEvent::MenuOpenEnd);
    Announce(_menuOpenEnd);
}

void CBaseMenuCore::RunCloseStart()
{
    // Closing takes the lock whatever BlocksInputWhileOpening answers; that choice covers only the
    // opening.
    EventSystem->AddInputLocker(_menuAnimationInputLock);
    SendSignalSafely(CMenuCloseStartSignal(Id()));
    InvokeTyped(ETypedEvent::MenuCloseStart);
    Announce(_menuCloseStart);
}

void CBaseMenuCore::RunCloseEnd()
{
    ReleaseLock();
    SendSignalSafely(CMenuCloseEndSignal(Id()));
    InvokeTyped(ETypedEvent::MenuCloseEnd);
    Announce(_menuCloseEnd);
}

void CBaseMenuCore::Announce(CEvent<IMenu*>& event)
{
    IMenu* self = this;
    event.Invoke(self);
}

} // namespace OrvaneEngine
