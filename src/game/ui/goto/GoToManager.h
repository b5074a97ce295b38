#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/di/Container.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/goto/GotoHandler.h"

#include <map>
#include <memory>
#include <typeindex>

namespace OrvaneEngine
{
class CEventSystem;
}

namespace Morvik
{

class CInputLock;

/// Owns the go-to handlers, one per go-to signal class, and the input lock they hold while they navigate.
class CGoToManager final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CGoToManager(Platform::CContainer& container, OrvaneEngine::IEventBus& eventBus, OrvaneEngine::CEventSystem& eventSystem);
    ~CGoToManager() override;

    void Initialize() override;

    /// Makes a THandler with this manager, injects it, and lets TSignal start it. Registering a signal twice throws.
    template <class TSignal, class THandler>
    THandler& RegisterHandler()
    {
        auto handler = std::make_unique<THandler>(*this);
        THandler& added = *handler;
        AddHandler(typeid(TSignal), std::move(handler));
        _eventBus.Subscribe<TSignal>(*this, [this](const TSignal& signal) { ProcessGoTo(signal); });
        _container.Inject(added);
        return added;
    }

    /// Starts the handler of the signal's class, if any, and lets it run alone.
    void ProcessGoTo(const IGoToSignal& signal);

    /// Go-tos overlap: the lock stays until the last one that took it lets go.
    void LockInput();
    void UnlockInput();
    bool IsInputLocked() const { return _lockCount > 0; }

private:
    void AddHandler(std::type_index signalType, std::unique_ptr<IGoToHandler> handler);

    Platform::CContainer& _container;
    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::CEventSystem& _eventSystem;
    std::unique_ptr<CInputLock> _inputLock;
    std::map<std::type_index, std::unique_ptr<IGoToHandler>> _handlers;
    int _lockCount = 0;
};

} // namespace Morvik
