/*
 * Carries signals and requests across the root's own tables and those of its child buses. A signal
 * is first put to the filters of all the buses and only then delivered, while a request stops at
 * the bus that answers it. Walks over the children go through ChildAt, which compares a version
 * number that every change to the list raises. Code that alters the child list must raise that
 * number too, or a running walk would skip or repeat children unnoticed.
 */
#include "engine/events/RootEventBus.h"

#include "engine/events/ChildEventBus.h"

#include <algorithm>
#include <stdexcept>

namespace OrvaneEngine
{

namespace
{

[[noreturn]] void ThrowHandlerNotFound(const std::type_info& type)
{
    throw std::runtime_error("Command handler for " + ShortTypeName(type) + " not found.");
}

} // namespace

CRootEventBus::CRootEventBus(ISubscriptionValidator* subscriptionValidator) : _subscriptionValidator(subscriptionValidator) {}

CRootEventBus::~CRootEventBus() = default;

void CRootEventBus::AddChild(std::shared_ptr<CChildEventBus> child)
{
    ++_childVersion;
    _childBuses.push_back(std::move(child));
}

void CRootEventBus::RemoveChild(const CChildEventBus& child)
{
    // Matched by address; a child that is not in the list leaves both the list and the version as
    // they were, so running walks go on.
    auto found = std::find_if(_childBuses.begin(), _childBuses.end(), [&](const auto& entry) { return entry.get() == &child; });
    if (found != _childBuses.end())
    {
        ++_childVersion;
        // Released after the list is whole again, in case this was its last owner.
        auto removed = std::move(*found);
        _childBuses.erase(found);
    }
}

void CRootEventBus::Clear()
{
    ++_childVersion;
    // The children are moved to a local and released at the end of the function, so a child
    // destroyed here finds the root's list already empty.
    auto children = std::move(_childBuses);
    _childBuses.clear();
}

void CRootEventBus::ValidateTarget(std::type_index signalType, const Platform::CInjectable* receiver)
{
    if (_subscriptionValidator)
    {
        _subscriptionValidator->Validate(signalType, receiver);
    }
}

SSubscriptionId CRootEventBus::AddSubscription(std::type_index type, SSubscriptionSpec spec)
{
    // Must come before the next line, which moves the spec away together with its receiver.
    ValidateTarget(type, spec.Receiver);
    return CEventBusBase::AddSubscription(type, std::move(spec));
}

std::shared_ptr<CChildEventBus> CRootEventBus::ChildAt(std::size_t index, std::uint64_t version) const
{
    // With three children at version 4, a visitor that removes one raises the version to 5, and
    // the walk's next call, ChildAt(1, 4), throws instead of stepping over the child that moved
    // into slot 0. The check runs only when the next child is fetched, so a visitor that changes
    // the list and then ends the walk causes no throw.
    if (version != _childVersion)
    {
        throw std::logic_error("the child event buses changed while they were being walked");
    }
    // A copy, so that a child dropped by the root while it is being visited stays whole until the visit ends.
    return index < _childBuses.size() ? _childBuses[index] : nullptr;
}

// Returns true if a visitor stopped the walk, and false when the list ran out, which includes an
// empty list.
template <class F>
bool CRootEventBus::ForEachChild(F&& visit)
{
    const std::uint64_t version = _childVersion;
    for (std::size_t i = 0;; ++i)
    {
        auto child = ChildAt(i, version);
        if (!child)
        {
            return false;
        }
        if (visit(*child))
        {
            return true;
        }
    }
}

bool CRootEventBus::IsSignalValid(std::type_index type, const IEventBusSignal& signal)
{
    if (!_preprocessors.IsSignalValid(type, signal))
    {
        return false;
    }
    // A child that refuses refuses the signal for every bus, the root's subscribers included.
    return !ForEachChild([&](CChildEventBus& child) { return !child.IsSignalValidOnSubscriber(type, signal); });
}

void CRootEventBus::SendAs(std::type_index type, const IEventBusSignal& signal)
{
    // Filters are asked on all buses before the first delivery, so a refusal by the last child
    // still keeps the signal from the root's subscribers.
    if (!IsSignalValid(type, signal))
    {
        return;
    }
    _signals.Deliver(type, signal);
    // This walk reads the version after the root's delivery, so children added or removed by the
    // root's subscribers do not make it throw; a change made by a child's subscriber does, if the
    // walk goes on.
    ForEachChild(
        [&](CChildEventBus& child)
        {
            child.SendToOwnSubscribers(type, signal);
            return false;
        });
}

void CRootEventBus::ClearTaskAs(std::type_index type)
{
    // Unlike a request, clearing does not stop at the first bus that holds the type.
    _tasksDb.ClearCommand(type);
    ForEachChild(
        [&](CChildEventBus& child)
        {
            child._tasksDb.ClearCommand(type);
            return false;
        });
}

void CRootEventBus::ProcessTaskAs(const std::type_info& type, const void* request)
{
    // The first bus that holds the type under any kind decides; the wrong kind there is an error, not a miss.
    if (_tasksDb.CommandDefined(type))
    {
        _tasksDb.ProcessCommand(type, request);
        return;
    }
    bool served = ForEachChild(
        [&](CChildEventBus& child)
        {
            if (!child._tasksDb.CommandDefined(type))
            {
                return false;
            }
            child._tasksDb.ProcessCommand(type, request);
            return true;
        });
    if (!served)
    {
        ThrowHandlerNotFound(type);
    }
}

std::any CRootEventBus::ProcessTaskWithResponseAs(const std::type_info& type, const void* request)
{
    // The root's result is final even when it is empty; only an empty result from a child lets the
    // search continue.
    if (_tasksDb.CommandDefined(type))
    {
        return _tasksDb.ProcessCommandWithResponse(type, request);
    }
    // A child whose handler gives no response counts as not answering, and the search goes on.
    std::any response;
    ForEachChild(
        [&](CChildEventBus& child)
        {
            if (!child._tasksDb.CommandDefined(type))
            {
                return false;
            }
            response = child._tasksDb.ProcessCommandWithResponse(type, request);
            return response.has_value();
        });
    if (!response.has_value())
    {
        ThrowHandlerNotFound(type);
    }
    return response;
}

// The coroutine keeps only the request's address, so the caller must keep the request alive until
// the task has ended.
Platform::CTask<> CRootEventBus::ProcessTaskAsyncAs(const std::type_info& type, const void* request, Platform::CCancellationToken token)
{
    if (_tasksDb.CommandDefined(type))
    {
        co_await _tasksDb.ProcessAsyncCommand(type, request, token);
        co_return;
    }
    // The children are asked one after another, each once the previous one's task has ended.
    const std::uint64_t version = _childVersion;
    // Written out rather than passed to ForEachChild, because co_await inside the visitor would
    // turn that lambda into a coroutine, which could not return a plain bool.
    for (std::size_t i = 0;; ++i)
    {
        // This pointer lives in the coroutine's frame, so the child and its handler table stay
        // alive while the task is suspended, even if the root drops the child.
        auto child = ChildAt(i, version);
        if (!child)
        {
            break;
        }
        if (child->_tasksDb.CommandDefined(type))
        {
            co_await child->_tasksDb.ProcessAsyncCommand(type, request, token);
            co_return;
        }
    }
    ThrowHandlerNotFound(type);
}

Platform::CTask<std::any> CRootEventBus::ProcessTaskAsyncWithResponseAs(const std::type_info& type, const void* request,
                                                                        Platform::CCancellationToken token)
{
    if (_tasksDb.CommandDefined(type))
    {
        co_return co_await _tasksDb.ProcessAsyncCommandWithResponse(type, request, token);
    }
    const std::uint64_t version = _childVersion;
    for (std::size_t i = 0;; ++i)
    {
        auto child = ChildAt(i, version);
        if (!child)
        {
            break;
        }
        if (child->_tasksDb.CommandDefined(type))
        {
            // If the children change during this wait, a response is still returned, but an empty
            // one leads to the next ChildAt, which throws std::logic_error.
            std::any response = co_await child->_tasksDb.ProcessAsyncCommandWithResponse(type, request, token);
            if (response.has_value())
            {
                co_return response;
            }
        }
    }
    ThrowHandlerNotFound(type);
}

} // namespace OrvaneEngine
