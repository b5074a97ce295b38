/*
 * Implements a listener list that stays usable while its own listeners change it, end their owners
 * or destroy the event. The list lives in a shared state, and InvokeListeners works on a copy of
 * it while holding that state. Owner links, bound objects and the reset signal all lead to Remove
 * or Clear, which detach a listener from its owner as it leaves the list. Links hold plain
 * pointers, so they have to be cut before what they point to goes away.
 */
#include "engine/events/Event.h"

#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/logging/EngineReadableException.h"
#include "engine/pools/ListPool.h"
#include "engine/reset/ResetGameSignal.h"

#include <vector>

namespace OrvaneEngine::Detail
{

struct CEventCore::SListener
{
    std::function<void(const void*)> Call;
    SCallbackIdentity Identity;
    // Empty for a listener without an owner, which therefore counts as callable for good. Sharing
    // the token lets the flag be read even after the owner object is gone.
    std::shared_ptr<Platform::SLifeToken> OwnerToken;
    Platform::CLifetimeLink OwnerLink;

    // An unsubscribed listener still runs in an invocation that had it in its snapshot; one whose owner ended never does.
    bool IsCallable() const { return !OwnerToken || OwnerToken->Alive; }
};

struct CEventCore::SState
{
    std::string EventName;
    std::vector<std::shared_ptr<SListener>> Listeners;
    std::vector<Platform::CLifetimeLink> DestroyLinks;
    // Turned off by the destructor; an invocation still on the stack reads it through its own
    // share of the state.
    bool EventAlive = true;

    void Remove(const SListener* listener)
    {
        for (auto it = Listeners.begin(); it != Listeners.end(); ++it)
        {
            if (it->get() == listener)
            {
                // Taking the pointer out first keeps the listener alive past the erase, so its
                // link is reset and its callable released only when the list is whole again.
                auto removed = std::move(*it);
                Listeners.erase(it);
                removed->OwnerLink.Reset();
                return;
            }
        }
    }
};

CEventCore::CEventCore(std::string eventName, std::size_t initialActionsPoolSize) : _state(std::make_shared<SState>())
{
    _state->EventName = std::move(eventName);
    _state->Listeners.reserve(initialActionsPoolSize);
}

CEventCore::CEventCore(std::string eventName, const Platform::CLifetimeOwner& sourceSceneObject, std::size_t initialActionsPoolSize)
    : CEventCore(std::move(eventName), initialActionsPoolSize)
{
    BindToOnDestroy(&sourceSceneObject);
}

CEventCore::CEventCore(std::string eventName, IEventBus& eventBus, std::size_t initialActionsPoolSize)
    : CEventCore(std::move(eventName), initialActionsPoolSize)
{
    eventBus.Subscribe<CResetGameSignal>(_resetScope, [this](const CResetGameSignal&) { Clear(); });
}

CEventCore::~CEventCore()
{
    // The reset subscription goes first (the scope ends before the state), then every listener is let go.
    _resetScope.Lifetime().End();
    // Set before Clear so that a running invocation, whose snapshot Clear cannot reach, stops
    // before its next listener.
    _state->EventAlive = false;
    Clear();
    _state->DestroyLinks.clear();
}

const std::string& CEventCore::EventName() const
{
    return _state->EventName;
}

std::size_t CEventCore::ListenerCount() const
{
    return _state->Listeners.size();
}

void CEventCore::Clear()
{
    // The list is emptied before any listener is released, so code run by a callable's destruction
    // finds no half-cleared list. Links are reset explicitly because a snapshot may keep a
    // listener alive after this.
    auto listeners = std::move(_state->Listeners);
    _state->Listeners.clear();
    for (auto& listener : listeners)
    {
        listener->OwnerLink.Reset();
    }
}

void CEventCore::BindToOnDestroy(const Platform::CLifetimeOwner* sceneObject)
{
    if (!sceneObject || !sceneObject->IsAlive())
    {
        return;
    }
    // Each bound object adds a link that stays until the event is destroyed. The end of one object
    // only empties the list; the event still accepts new listeners afterwards.
    _state->DestroyLinks.emplace_back(sceneObject->Lifetime(), [this] { Clear(); });
}

void CEventCore::AddListener(std::function<void(const void*)> call, SCallbackIdentity identity, const Platform::CLifetimeOwner* owner)
{
    if (owner && !owner->IsAlive())
    {
        return;
    }
    auto listener = std::make_shared<SListener>();
    listener->Call = std::move(call);
    listener->Identity = identity;
    if (owner)
    {
        listener->OwnerToken = owner->Lifetime().Token();
        // The raw pointers keep neither the state nor the listener alive. They stay valid because
        // Remove and Clear reset the link whenever a listener leaves the list.
        listener->OwnerLink =
            Platform::CLifetimeLink(owner->Lifetime(), [state = _state.get(), raw = listener.get()] { state->Remove(raw); });
    }
    _state->Listeners.push_back(std::move(listener));
}

void CEventCore::RemoveListener(const SCallbackIdentity& identity)
{
    auto& listeners = _state->Listeners;
    // Searching from the end finds the latest match. Listeners added without an identity never
    // compare equal, so they are passed over.
    for (std::size_t i = listeners.size(); i-- > 0;)
    {
        if (listeners[i]->Identity == identity)
        {
            _state->Remove(listeners[i].get());
            return;
        }
    }
}

void CEventCore::InvokeListeners(const void* argument)
{
    // Held for the whole invocation: a listener may destroy the event, or the object that owns it.
    auto state = _state;
    CListPool<std::shared_ptr<SListener>>::CLease snapshot;
    // With A, B and C listed, A calling Clear still lets B and C run, while A ending B's owner
    // skips B alone. The copied shared pointers also keep a callable alive while it unsubscribes
    // itself.
    snapshot->assign(state->Listeners.begin(), state->Listeners.end());
    // The snapshot decides who is called; only the end of the event itself stops the walk.
    for (std::size_t i = 0; i < snapshot->size() && state->EventAlive; ++i)
    {
        const auto& listener = (*snapshot)[i];
        if (!listener->IsCallable())
        {
            continue;
        }
        try
        {
            listener->Call(argument);
        }
        catch (...)
        {
            Platform::LogError("{}", CEngineReadableException(std::current_exception()).ToString());
        }
    }
}

} // namespace OrvaneEngine::Detail
