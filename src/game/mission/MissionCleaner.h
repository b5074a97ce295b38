#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CGameModeDeactivatedSignal;

/// Empties the mission pools when the player leaves gameplay for another mode; one mission straight after another
/// keeps them.
class CMissionCleaner final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    using CDisposal = std::function<void()>;

    explicit CMissionCleaner(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    void Initialize() override;

    /// Adds a pool's disposal; they run in the order added (parachutes, character models, ragdolls, vehicles,
    /// impacts, effects, item templates).
    void AddPool(CDisposal disposal) { _pools.push_back(std::move(disposal)); }

private:
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    std::vector<CDisposal> _pools;
};

} // namespace Morvik
