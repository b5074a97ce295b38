#pragma once

#include "engine/events/EventBus.h"
#include "engine/events/SignalPreprocessors.h"
#include "engine/events/SignalsDb.h"
#include "engine/events/TasksDb.h"

namespace OrvaneEngine
{

/// What the root and the child buses share: each keeps its own filters, request handlers and subscriptions.
class CEventBusBase : public IEventBus
{
public:
    using IEventBus::Unsubscribe;

    void AddGlobalSignalPreprocessor(ISignalPreprocessor<>& signalPreprocessor) override;
    void RemoveGlobalSignalPreprocessor(ISignalPreprocessor<>& signalPreprocessor) override;
    void Unsubscribe(SSubscriptionId id) override;

    /// How many of this bus's own subscriptions to exactly the type are live.
    std::size_t SubscriberCount(std::type_index type) const { return _signals.Count(type); }

protected:
    CEventBusBase() = default;
    ~CEventBusBase() override = default;

    SSubscriptionId AddSubscription(std::type_index type, SSubscriptionSpec spec) override;
    void RemoveSubscription(std::type_index type, const SCallbackIdentity& identity) override;
    void AddSingleSignalPreprocessorAs(std::type_index type, IBaseSignalPreprocessor& preprocessor,
                                       bool (*ask)(IBaseSignalPreprocessor&, const IEventBusSignal&)) override;
    void RemoveSingleSignalPreprocessorAs(std::type_index type, IBaseSignalPreprocessor& preprocessor) override;
    void AddHandlerAs(std::type_index type, SRequestHandler handler, const Platform::CLifetimeOwner* owner) override;

    /// Empties the filters, then the handlers, then the subscriptions.
    void ClearOwnTables();

    CSignalPreprocessors _preprocessors;
    CTasksDb _tasksDb;
    CSignalsDb _signals;
};

} // namespace OrvaneEngine
