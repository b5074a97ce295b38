#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <functional>
#include <map>
#include <typeindex>
#include <utility>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
struct IEventBusSignal;
} // namespace OrvaneEngine

namespace Morvik
{

/// Where a change must be kept: in the save file, on the game server, or both.
enum class ESaveTarget : int
{
    None = 0,
    LocalSave = 1,
    RemoteSave = 2,
    Both = 3,
};

/// Decides by a signal's type whether the change it announces goes to the save file, to the server, or to both, and
/// hands it to the one handler installed for each.
class CSaveCenter final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    using CHandler = std::function<void(const OrvaneEngine::IEventBusSignal&)>;

    explicit CSaveCenter(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    /// Subscribes every signal of the table.
    void Initialize() override;
    /// Throws std::invalid_argument when the target already has its handler.
    void Subscribe(ESaveTarget target, CHandler handler);

    /// The target of a signal type; None for a type that is not in the table.
    ESaveTarget TargetOf(std::type_index type) const;

private:
    template <class T>
    void RegisterSignal(ESaveTarget target);
    void OnSignalReceived(const std::type_info& type, const OrvaneEngine::IEventBusSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    std::map<std::type_index, ESaveTarget> _allowedTargets;
    std::vector<std::pair<ESaveTarget, CHandler>> _saveHandlers;
};

} // namespace Morvik
