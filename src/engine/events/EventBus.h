#pragma once

#include "platform/core/lifetime/Errors.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"
#include "platform/di/Injectable.h"
#include "engine/events/EventBusSignal.h"
#include "engine/events/SignalPreprocessor.h"
#include "engine/events/SignalsDb.h"
#include "engine/events/TasksDb.h"

#include <any>
#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace OrvaneEngine
{

namespace Detail
{

template <class T>
struct SOptionalValue
{
    using Type = T;
};
template <class T>
struct SOptionalValue<std::optional<T>>
{
    using Type = T;
};
/// The response type a handler's result stands for: R for R and for std::optional<R>.
template <class R>
using TResponseOf = typename SOptionalValue<std::remove_cvref_t<R>>::Type;

template <class TResult, class R>
std::any ToAnyResponse(R&& response)
{
    std::optional<TResult> value(std::forward<R>(response));
    return value ? std::any(std::move(*value)) : std::any();
}

/// Turns a response that went through the bus back into its type; an empty one is "no response".
template <class TResult>
std::optional<TResult> FromAnyResponse(std::any response, const std::type_info& request)
{
    if (!response.has_value())
    {
        return std::nullopt;
    }
    if (auto* value = std::any_cast<TResult>(&response))
    {
        return std::move(*value);
    }
    throw Platform::CCastError("the response to " + Platform::TypeName(request) + " is a " + Platform::TypeName(response.type()) +
                               ", not a " + Platform::TypeName<TResult>());
}

template <class TResult, class R>
Platform::CTask<std::any> AwaitAsAnyResponse(Platform::CTask<R> task)
{
    static_assert(!std::is_void_v<R>, "an asynchronous handler with a response returns a CTask of the response");
    co_return ToAnyResponse<TResult>(co_await task);
}

template <class T>
concept Signal = std::derived_from<T, IEventBusSignal>;

template <class TOwner>
const Platform::CInjectable* ReceiverOf(const TOwner& owner)
{
    if constexpr (std::is_base_of_v<Platform::CInjectable, TOwner>)
    {
        return &owner;
    }
    else
    {
        return nullptr;
    }
}

} // namespace Detail

/// The typed, synchronous message bus over which features talk without knowing each other.
///
/// Signals: Send<T> delivers to the subscribers of exactly T (never of a base class), on the root bus first and then
/// on each scene's child bus in creation order, after every filter has let the signal through. A subscription made
/// with an owner ends with the owner; one made with a plain callable ends with Unsubscribe(id) or its bus's Clear.
///
/// Requests: a request type has at most one handler of each kind per bus; a request asked on any bus is served by
/// the root's handler, else by the first child that has one. A handler made with an owner ends with the owner.
///
/// The templates only type the call and hand it to the virtual core below, which the two buses implement.
class IEventBus
{
public:
    IEventBus() = default;
    IEventBus(const IEventBus&) = delete;
    IEventBus& operator=(const IEventBus&) = delete;
    virtual ~IEventBus() = default;

    virtual void AddGlobalSignalPreprocessor(ISignalPreprocessor<>& signalPreprocessor) = 0;
    virtual void RemoveGlobalSignalPreprocessor(ISignalPreprocessor<>& signalPreprocessor) = 0;

    /// Adds a filter for signals of type T; a filter of a base type U of T may stand for it.
    template <Detail::Signal T, class U>
        requires std::derived_from<T, U>
    void AddSingleSignalPreprocessor(ISignalPreprocessor<U>& signalPreprocessor)
    {
        AddSingleSignalPreprocessorAs(
            typeid(T), signalPreprocessor, [](IBaseSignalPreprocessor& preprocessor, const IEventBusSignal& signal)
            { return static_cast<ISignalPreprocessor<U>&>(preprocessor).IsSignalValid(static_cast<const T&>(signal)); });
    }
    template <Detail::Signal T, class U>
        requires std::derived_from<T, U>
    void RemoveSingleSignalPreprocessor(ISignalPreprocessor<U>& signalPreprocessor)
    {
        RemoveSingleSignalPreprocessorAs(typeid(T), signalPreprocessor);
    }

    /// Subscribes a member function; the subscription ends when the owner's lifetime ends.
    template <class TOwner, class C, Detail::Signal T>
        requires std::derived_from<TOwner, C> && std::derived_from<TOwner, Platform::CLifetimeOwner>
    SSubscriptionId Subscribe(TOwner* owner, void (C::*method)(const T&))
    {
        C* receiver = owner;
        return AddSubscription(typeid(T), SSubscriptionSpec{[receiver, method](const IEventBusSignal& signal)
                                                            { (receiver->*method)(static_cast<const T&>(signal)); },
                                                            SCallbackIdentity::Of(receiver, method), owner, Detail::ReceiverOf(*owner)});
    }

    /// Subscribes a callable that ends with the owner's lifetime.
    template <Detail::Signal T, class TOwner, class F>
        requires std::derived_from<TOwner, Platform::CLifetimeOwner> && std::invocable<F&, const T&>
    SSubscriptionId Subscribe(const TOwner& owner, F&& callback)
    {
        return AddSubscription(typeid(T), SSubscriptionSpec{Wrap<T>(std::forward<F>(callback)), {}, &owner, Detail::ReceiverOf(owner)});
    }

    /// Subscribes a callable that stays until Unsubscribe with the returned id, or until this bus is cleared.
    /// The same callable subscribed twice is called twice.
    template <Detail::Signal T, class F>
        requires std::invocable<F&, const T&>
    SSubscriptionId Subscribe(F&& callback)
    {
        return AddSubscription(typeid(T), SSubscriptionSpec{Wrap<T>(std::forward<F>(callback)), {}, nullptr});
    }

    /// Removes one of this bus's own subscriptions; an id it does not hold is ignored.
    virtual void Unsubscribe(SSubscriptionId id) = 0;

    /// Removes the latest subscription of this member function on this receiver, made on this bus.
    template <class TOwner, class C, Detail::Signal T>
        requires std::derived_from<TOwner, C>
    void Unsubscribe(TOwner* owner, void (C::*method)(const T&))
    {
        const C* receiver = owner;
        RemoveSubscription(typeid(T), SCallbackIdentity::Of(receiver, method));
    }

    /// Delivers the signal to the subscribers of exactly T on every bus, once the filters have let it through.
    /// Everything runs before Send returns; a subscriber's exception ends the delivery and reaches the caller.
    template <Detail::Signal T>
    void Send(const T& signal)
    {
        SendAs(typeid(T), signal);
    }

    /// Delivers a signal kept for later to the subscribers of its own run-time class, as a Send of that class would.
    void SendStored(const IEventBusSignal& signal) { SendAs(typeid(signal), signal); }

    /// Root: forgets its child buses. Child: empties its own filters, handlers and subscriptions.
    virtual void Clear() = 0;

    /// Removes the handler of T, one table deep, from the root and every child.
    template <class T>
    void ClearTask()
    {
        ClearTaskAs(typeid(T));
    }

    /// Registers the handler of TRequest on this bus: one-way when TResult is void, else with a response.
    /// A handler with a response returns a TResult, or a std::optional<TResult> that may be empty ("no response").
    /// Throws "Command already exists in the database." when this bus has a handler of that kind already.
    template <class TRequest, class TResult = void, class F>
        requires std::invocable<F&, const TRequest&>
    void AddTaskHandler(F&& handler)
    {
        AddHandlerAs(typeid(TRequest), SyncHandler<TRequest, TResult>(std::forward<F>(handler)), nullptr);
    }

    /// Registers a member function as the handler; it leaves the table when the owner ends.
    template <class TOwner, class C, class TArgument, class R>
        requires std::derived_from<TOwner, C> && std::derived_from<TOwner, Platform::CLifetimeOwner>
    void AddTaskHandler(TOwner* owner, R (C::*method)(TArgument))
    {
        using TRequest = std::remove_cvref_t<TArgument>;
        using TResult = std::conditional_t<std::is_void_v<R>, void, Detail::TResponseOf<R>>;
        C* receiver = owner;
        AddHandlerAs(typeid(TRequest),
                     SyncHandler<TRequest, TResult>([receiver, method](const TRequest& request) { return (receiver->*method)(request); }),
                     owner);
    }

    /// Registers the asynchronous handler of TRequest, called with (request, token); without TResult it returns a CTask<>,
    /// with one a CTask<TResult> or CTask<std::optional<TResult>>.
    template <class TRequest, class TResult = void, class F>
        requires std::invocable<F&, const TRequest&, Platform::CCancellationToken>
    void AddAsyncTaskHandler(F&& handler)
    {
        AddHandlerAs(typeid(TRequest), AsyncHandler<TRequest, TResult>(std::forward<F>(handler)), nullptr);
    }

    /// Registers a member coroutine as the asynchronous handler; it leaves the table when the owner ends,
    /// and, being a member coroutine, a run in progress is cancelled then too.
    template <class TOwner, class C, class TArgument, class R>
        requires std::derived_from<TOwner, C> && std::derived_from<TOwner, Platform::CLifetimeOwner>
    void AddAsyncTaskHandler(TOwner* owner, Platform::CTask<R> (C::*method)(TArgument, Platform::CCancellationToken))
    {
        using TRequest = std::remove_cvref_t<TArgument>;
        using TResult = std::conditional_t<std::is_void_v<R>, void, Detail::TResponseOf<R>>;
        C* receiver = owner;
        AddHandlerAs(typeid(TRequest),
                     AsyncHandler<TRequest, TResult>([receiver, method](const TRequest& request, Platform::CCancellationToken token)
                                                     { return (receiver->*method)(request, token); }),
                     owner);
    }

    /// Runs the one-way handler of TRequest (root first, then the children in creation order).
    /// Throws "Command handler for <name> not found." when no bus has one.
    template <class TRequest>
    void ProcessTask(const TRequest& request)
    {
        ProcessTaskAs(typeid(TRequest), &request);
    }
    /// The form without a request hands the handler a default request.
    template <class TRequest>
        requires std::default_initializable<TRequest>
    void ProcessTask()
    {
        ProcessTask(TRequest{});
    }

    /// Runs the handler with response of TRequest. An empty result is the root's handler answering "no response";
    /// a child that answers none counts as not answering.
    template <class TRequest, class TResult>
    std::optional<TResult> ProcessTask(const TRequest& request)
    {
        return Detail::FromAnyResponse<TResult>(ProcessTaskWithResponseAs(typeid(TRequest), &request), typeid(TRequest));
    }
    template <class TRequest, class TResult>
        requires std::default_initializable<TRequest>
    std::optional<TResult> ProcessTask()
    {
        return ProcessTask<TRequest, TResult>(TRequest{});
    }

    /// Runs the asynchronous one-way handler. The call never throws: every failure fails the returned task.
    /// The token goes unchanged to the handler. The request is kept in the task until it ends.
    template <class TRequest>
    Platform::CTask<> ProcessTaskAsync(TRequest request, Platform::CCancellationToken token = {})
    {
        co_await ProcessTaskAsyncAs(typeid(TRequest), &request, token);
    }
    template <class TRequest>
        requires std::default_initializable<TRequest>
    Platform::CTask<> ProcessTaskAsync(Platform::CCancellationToken token = {})
    {
        return ProcessTaskAsync<TRequest>(TRequest{}, token);
    }

    template <class TRequest, class TResult>
    Platform::CTask<std::optional<TResult>> ProcessTaskAsync(TRequest request, Platform::CCancellationToken token = {})
    {
        std::any response = co_await ProcessTaskAsyncWithResponseAs(typeid(TRequest), &request, token);
        co_return Detail::FromAnyResponse<TResult>(std::move(response), typeid(TRequest));
    }
    template <class TRequest, class TResult>
        requires std::default_initializable<TRequest>
    Platform::CTask<std::optional<TResult>> ProcessTaskAsync(Platform::CCancellationToken token = {})
    {
        return ProcessTaskAsync<TRequest, TResult>(TRequest{}, token);
    }

protected:
    // The type-erased core. A request pointer points to an object of exactly the given type.
    virtual SSubscriptionId AddSubscription(std::type_index type, SSubscriptionSpec spec) = 0;
    virtual void RemoveSubscription(std::type_index type, const SCallbackIdentity& identity) = 0;
    virtual void SendAs(std::type_index type, const IEventBusSignal& signal) = 0;
    virtual void AddSingleSignalPreprocessorAs(std::type_index type, IBaseSignalPreprocessor& preprocessor,
                                               bool (*ask)(IBaseSignalPreprocessor&, const IEventBusSignal&)) = 0;
    virtual void RemoveSingleSignalPreprocessorAs(std::type_index type, IBaseSignalPreprocessor& preprocessor) = 0;
    virtual void ClearTaskAs(std::type_index type) = 0;
    virtual void AddHandlerAs(std::type_index type, SRequestHandler handler, const Platform::CLifetimeOwner* owner) = 0;
    virtual void ProcessTaskAs(const std::type_info& type, const void* request) = 0;
    virtual std::any ProcessTaskWithResponseAs(const std::type_info& type, const void* request) = 0;
    virtual Platform::CTask<> ProcessTaskAsyncAs(const std::type_info& type, const void* request, Platform::CCancellationToken token) = 0;
    virtual Platform::CTask<std::any> ProcessTaskAsyncWithResponseAs(const std::type_info& type, const void* request,
                                                                     Platform::CCancellationToken token) = 0;

private:
    template <class T, class F>
    static std::function<void(const IEventBusSignal&)> Wrap(F&& callback)
    {
        return [callback = std::forward<F>(callback)](const IEventBusSignal& signal) mutable { callback(static_cast<const T&>(signal)); };
    }

    template <class TRequest, class TResult, class F>
    static SRequestHandler SyncHandler(F&& handler)
    {
        SRequestHandler erased;
        if constexpr (std::is_void_v<TResult>)
        {
            erased.Kind = ERequestKind::OneWay;
            erased.OneWay = [handler = std::forward<F>(handler)](const void* request) mutable
            { handler(*static_cast<const TRequest*>(request)); };
        }
        else
        {
            static_assert(std::is_convertible_v<std::invoke_result_t<F&, const TRequest&>, std::optional<TResult>>,
                          "a handler with a response returns the response or a std::optional of it");
            erased.Kind = ERequestKind::WithResponse;
            erased.WithResponse = [handler = std::forward<F>(handler)](const void* request) mutable
            { return Detail::ToAnyResponse<TResult>(handler(*static_cast<const TRequest*>(request))); };
        }
        return erased;
    }

    template <class TRequest, class TResult, class F>
    static SRequestHandler AsyncHandler(F&& handler)
    {
        SRequestHandler erased;
        if constexpr (std::is_void_v<TResult>)
        {
            static_assert(std::is_convertible_v<std::invoke_result_t<F&, const TRequest&, Platform::CCancellationToken>, Platform::CTask<>>,
                          "an asynchronous one-way handler returns a CTask<>");
            erased.Kind = ERequestKind::Async;
            erased.Async = [handler = std::forward<F>(handler)](const void* request, Platform::CCancellationToken token) mutable
            { return Platform::CTask<>(handler(*static_cast<const TRequest*>(request), token)); };
        }
        else
        {
            using TTask = std::invoke_result_t<F&, const TRequest&, Platform::CCancellationToken>;
            erased.Kind = ERequestKind::AsyncWithResponse;
            erased.AsyncWithResponse = [handler = std::forward<F>(handler)](const void* request, Platform::CCancellationToken token) mutable
            {
                TTask task = handler(*static_cast<const TRequest*>(request), token);
                return Detail::AwaitAsAnyResponse<TResult>(std::move(task));
            };
        }
        return erased;
    }
};

/// The request type's name without its namespace, as the not-found message gives it.
std::string ShortTypeName(const std::type_info& type);

} // namespace OrvaneEngine
