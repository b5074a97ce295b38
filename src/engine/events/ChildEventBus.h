#pragma once

#include "engine/events/EventBusBase.h"

#include <memory>

namespace OrvaneEngine
{

class CRootEventBus;

/// One scene's bus, bound in the scene's container. It keeps its own subscriptions, filters and request handlers,
/// but sends and asks through the root, so a component need not know on which bus a partner lives.
/// The root shares ownership of it, so it lives, cleared, until the root forgets its children.
class CChildEventBus final : public CEventBusBase
{
public:
    /// Makes a child and registers it with the root, so that it takes part in every later send and request.
    static std::shared_ptr<CChildEventBus> Create(CRootEventBus& rootEventBus);

    /// Empties this bus's own filters, handlers and subscriptions; it stays in the root's list.
    void Clear() override;

protected:
    void SendAs(std::type_index type, const IEventBusSignal& signal) override;
    void ClearTaskAs(std::type_index type) override;
    void ProcessTaskAs(const std::type_info& type, const void* request) override;
    std::any ProcessTaskWithResponseAs(const std::type_info& type, const void* request) override;
    Platform::CTask<> ProcessTaskAsyncAs(const std::type_info& type, const void* request, Platform::CCancellationToken token) override;
    Platform::CTask<std::any> ProcessTaskAsyncWithResponseAs(const std::type_info& type, const void* request,
                                                             Platform::CCancellationToken token) override;

private:
    friend class CRootEventBus;

    explicit CChildEventBus(CRootEventBus& rootEventBus);

    void SendToOwnSubscribers(std::type_index type, const IEventBusSignal& signal);
    /// This child's part of the root's check: its filters of the signal's type, then its global ones.
    bool IsSignalValidOnSubscriber(std::type_index type, const IEventBusSignal& signal);

    CRootEventBus& _rootEventBus;
};

} // namespace OrvaneEngine
