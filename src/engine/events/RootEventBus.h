#pragma once

#include "engine/events/EventBusBase.h"
#include "engine/events/SubscriptionValidator.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{

class CChildEventBus;

/// The process's one bus, bound in the project container. It delivers every signal and resolves every request,
/// whichever bus it was asked on: its own tables first, then those of its children in creation order.
/// It outlives its children.
class CRootEventBus final : public CEventBusBase
{
public:
    /// The validator, which may be absent, is told of every subscription made on the root.
    explicit CRootEventBus(ISubscriptionValidator* subscriptionValidator = nullptr);
    ~CRootEventBus() override;

    /// Appends a child; a child bus does this itself when it is made.
    void AddChild(std::shared_ptr<CChildEventBus> child);
    /// Removes the first occurrence of the child.
    void RemoveChild(const CChildEventBus& child);
    std::size_t ChildCount() const { return _childBuses.size(); }

    /// Forgets every child bus; the root's own subscriptions, handlers and filters stay.
    /// Changing the children while a send or request walks them makes that walk fail with std::logic_error.
    void Clear() override;

    /// Passes a subscription to the validator when there is one.
    void ValidateTarget(std::type_index signalType, const Platform::CInjectable* receiver);

protected:
    SSubscriptionId AddSubscription(std::type_index type, SSubscriptionSpec spec) override;
    void SendAs(std::type_index type, const IEventBusSignal& signal) override;
    void ClearTaskAs(std::type_index type) override;
    void ProcessTaskAs(const std::type_info& type, const void* request) override;
    std::any ProcessTaskWithResponseAs(const std::type_info& type, const void* request) override;
    Platform::CTask<> ProcessTaskAsyncAs(const std::type_info& type, const void* request, Platform::CCancellationToken token) override;
    Platform::CTask<std::any> ProcessTaskAsyncWithResponseAs(const std::type_info& type, const void* request,
                                                             Platform::CCancellationToken token) override;

private:
    friend class CChildEventBus;

    bool IsSignalValid(std::type_index type, const IEventBusSignal& signal);
    /// Visits the children in order until the visitor returns true; throws when the list changes meanwhile.
    template <class F>
    bool ForEachChild(F&& visit);
    /// The child at index, or null past the end; throws when the list changed since version was read.
    std::shared_ptr<CChildEventBus> ChildAt(std::size_t index, std::uint64_t version) const;

    ISubscriptionValidator* _subscriptionValidator;
    std::vector<std::shared_ptr<CChildEventBus>> _childBuses;
    std::uint64_t _childVersion = 0;
};

} // namespace OrvaneEngine
