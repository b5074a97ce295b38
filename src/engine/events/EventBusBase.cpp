/*
 * Forwards each bus operation to one of the three tables the bus owns, for filters, request
 * handlers and subscriptions. Nothing here looks at another bus, so an id or identity is searched
 * for only in this bus's own subscriptions.
 */
#include "engine/events/EventBusBase.h"

namespace OrvaneEngine
{

void CEventBusBase::AddGlobalSignalPreprocessor(ISignalPreprocessor<>& signalPreprocessor)
{
    _preprocessors.AddGlobal(signalPreprocessor);
}

void CEventBusBase::RemoveGlobalSignalPreprocessor(ISignalPreprocessor<>& signalPreprocessor)
{
    _preprocessors.RemoveGlobal(signalPreprocessor);
}

void CEventBusBase::Unsubscribe(SSubscriptionId id)
{
    _signals.Remove(id);
}

SSubscriptionId CEventBusBase::AddSubscription(std::type_index type, SSubscriptionSpec spec)
{
    return _signals.Add(type, std::move(spec));
}

void CEventBusBase::RemoveSubscription(std::type_index type, const SCallbackIdentity& identity)
{
    _signals.Remove(type, identity);
}

// The filter is stored under its untyped base, so ask is kept with it: the table later calls ask
// with the filter and the signal to get the verdict for that type.
void CEventBusBase::AddSingleSignalPreprocessorAs(std::type_index type, IBaseSignalPreprocessor& preprocessor,
                                                  bool (*ask)(IBaseSignalPreprocessor&, const IEventBusSignal&))
{
    _preprocessors.AddSingle(type, preprocessor, ask);
}

void CEventBusBase::RemoveSingleSignalPreprocessorAs(std::type_index type, IBaseSignalPreprocessor& preprocessor)
{
    _preprocessors.RemoveSingle(type, preprocessor);
}

void CEventBusBase::AddHandlerAs(std::type_index type, SRequestHandler handler, const Platform::CLifetimeOwner* owner)
{
    _tasksDb.Add(type, std::move(handler), owner);
}

void CEventBusBase::ClearOwnTables()
{
    _preprocessors.ClearSingle();
    _preprocessors.ClearGlobal();
    _tasksDb.Clear();
    _signals.Clear();
}

} // namespace OrvaneEngine
