#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/events/CallbackIdentity.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace OrvaneEngine
{

class IEventBus;

namespace Detail
{

/// What both kinds of named event share, typed away: the listeners take their argument as a pointer.
class CEventCore
{
public:
    explicit CEventCore(std::string eventName, std::size_t initialActionsPoolSize = 0);
    CEventCore(std::string eventName, const Platform::CLifetimeOwner& sourceSceneObject, std::size_t initialActionsPoolSize = 0);
    /// Clears the event on every game reset sent on the bus.
    CEventCore(std::string eventName, IEventBus& eventBus, std::size_t initialActionsPoolSize = 0);
    CEventCore(const CEventCore&) = delete;
    CEventCore& operator=(const CEventCore&) = delete;

    const std::string& EventName() const;
    std::size_t ListenerCount() const;

    /// Removes every listener.
    void Clear();
    /// Clears the event when the object ends, so listeners of a torn-down screen are not kept.
    /// Nothing happens for an absent object or one that has ended.
    void BindToOnDestroy(const Platform::CLifetimeOwner* sceneObject);

protected:
    ~CEventCore();

    void AddListener(std::function<void(const void*)> call, SCallbackIdentity identity, const Platform::CLifetimeOwner* owner);
    /// Removes the latest listener with this identity.
    void RemoveListener(const SCallbackIdentity& identity);
    void InvokeListeners(const void* argument);

private:
    struct SListener;
    struct SState;

    class CResetScope final : public Platform::CLifetimeOwner
    {
    };

    std::shared_ptr<SState> _state;
    CResetScope _resetScope;
};

} // namespace Detail

/// A named event owned by the object that announces it: a click, a menu's open-start, a language change.
/// Listeners run in subscription order on a snapshot of the list; one that throws is logged and the next runs.
/// Listeners added or removed during an invocation do not change who it calls, but a listener whose owner ends is
/// not called again, not even by an invocation under way, and nothing more is called once the event itself ends.
/// CEvent<> has no argument; CEvent<T> passes one T to each listener.
template <class T = void>
class CEvent final : public Detail::CEventCore
{
public:
    using CEventCore::CEventCore;

    void Invoke(const T& argument) { InvokeListeners(&argument); }

    /// A listener that stays until Clear; the same one subscribed twice is called twice.
    template <class F>
        requires std::invocable<F&, const T&>
    void Subscribe(F&& listener)
    {
        AddListener(Wrap(std::forward<F>(listener)), {}, nullptr);
    }
    /// A listener that ends with its owner.
    template <class F>
        requires std::invocable<F&, const T&>
    void Subscribe(const Platform::CLifetimeOwner& owner, F&& listener)
    {
        AddListener(Wrap(std::forward<F>(listener)), {}, &owner);
    }
    /// A member function, which ends with its object and can be unsubscribed by the same method and object.
    template <class TOwner, class M>
        requires std::is_member_function_pointer_v<M> && std::derived_from<TOwner, Platform::CLifetimeOwner> &&
                 std::invocable<M, TOwner*, const T&>
    void Subscribe(TOwner* owner, M method)
    {
        AddListener(Wrap([owner, method](const T& argument) { (owner->*method)(argument); }), SCallbackIdentity::Of(owner, method), owner);
    }
    /// Removes the latest subscription of this method on this object; nothing when there is none.
    template <class TOwner, class M>
        requires std::is_member_function_pointer_v<M>
    void Unsubscribe(const TOwner* owner, M method)
    {
        RemoveListener(SCallbackIdentity::Of(owner, method));
    }

private:
    template <class F>
    static std::function<void(const void*)> Wrap(F&& listener)
    {
        return [listener = std::forward<F>(listener)](const void* argument) mutable { listener(*static_cast<const T*>(argument)); };
    }
};

template <>
class CEvent<void> final : public Detail::CEventCore
{
public:
    using CEventCore::CEventCore;

    void Invoke() { InvokeListeners(nullptr); }

    template <std::invocable F>
    void Subscribe(F&& listener)
    {
        AddListener(Wrap(std::forward<F>(listener)), {}, nullptr);
    }
    template <std::invocable F>
    void Subscribe(const Platform::CLifetimeOwner& owner, F&& listener)
    {
        AddListener(Wrap(std::forward<F>(listener)), {}, &owner);
    }
    template <class TOwner, class M>
        requires std::is_member_function_pointer_v<M> && std::derived_from<TOwner, Platform::CLifetimeOwner> && std::invocable<M, TOwner*>
    void Subscribe(TOwner* owner, M method)
    {
        AddListener(Wrap([owner, method] { (owner->*method)(); }), SCallbackIdentity::Of(owner, method), owner);
    }
    template <class TOwner, class M>
        requires std::is_member_function_pointer_v<M>
    void Unsubscribe(const TOwner* owner, M method)
    {
        RemoveListener(SCallbackIdentity::Of(owner, method));
    }

private:
    template <class F>
    static std::function<void(const void*)> Wrap(F&& listener)
    {
        return [listener = std::forward<F>(listener)](const void*) mutable { listener(); };
    }
};

} // namespace OrvaneEngine
