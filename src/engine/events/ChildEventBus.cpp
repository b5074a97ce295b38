/*
 * Forwards sends, requests and handler removal to the root bus, which decides the order across all
 * buses. The root comes back through the two private methods at the end, which touch only this
 * bus's own tables. The root is held by plain reference, so it must outlive any use of the child.
 */
#include "engine/events/ChildEventBus.h"

#include "engine/events/RootEventBus.h"

namespace OrvaneEngine
{

std::shared_ptr<CChildEventBus> CChildEventBus::Create(CRootEventBus& rootEventBus)
{
    // The constructor is private, which std::make_shared could not reach. Registration waits until
    // the shared_ptr exists, because the root is given a share of it.
    std::shared_ptr<CChildEventBus> child(new CChildEventBus(rootEventBus));
    rootEventBus.AddChild(child);
    return child;
}

CChildEventBus::CChildEventBus(CRootEventBus& rootEventBus) : _rootEventBus(rootEventBus) {}

void CChildEventBus::Clear()
{
    ClearOwnTables();
}

void CChildEventBus::SendAs(std::type_index type, const IEventBusSignal& signal)
{
    _rootEventBus.SendAs(type, signal);
}

void CChildEventBus::ClearTaskAs(std::type_index type)
{
    _rootEventBus.ClearTaskAs(type);
}

void CChildEventBus::ProcessTaskAs(const std::type_info& type, const void* request)
{
    _rootEventBus.ProcessTaskAs(type, request);
}

std::any CChildEventBus::ProcessTaskWithResponseAs(const std::type_info& type, const void* request)
{
    return _rootEventBus.ProcessTaskWithResponseAs(type, request);
}

Platform::CTask<> CChildEventBus::ProcessTaskAsyncAs(const std::type_info& type, const void* request, Platform::CCancellationToken token)
{
    // The request is passed as a borrowed pointer; ProcessTaskAsync keeps the object in its own
    // coroutine while it awaits this task.
    return _rootEventBus.ProcessTaskAsyncAs(type, request, token);
}

Platform::CTask<std::any> CChildEventBus::ProcessTaskAsyncWithResponseAs(const std::type_info& type, const void* request,
                                                                         Platform::CCancellationToken token)
{
    return _rootEventBus.ProcessTaskAsyncWithResponseAs(type, request, token);
}

void CChildEventBus::SendToOwnSubscribers(std::type_index type, const IEventBusSignal& signal)
{
    // Calling SendAs here instead would start the whole send again at the root.
    _signals.Deliver(type, signal);
}

bool CChildEventBus::IsSignalValidOnSubscriber(std::type_index type, const IEventBusSignal& signal)
{
    return _preprocessors.IsSignalValid(type, signal);
}

} // namespace OrvaneEngine
