#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/messages/economy/EconomySignals.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CGameModeActivatedSignal;
struct CGameModeLoadFailedSignal;

/// What the player spent to start a mission (the entry energy, a replay's, an offline signal) is kept here until a
/// game mode is up, and given back when the load fails for good: a level whose content cannot be opened costs nothing.
class CMissionEntryRefund final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CMissionEntryRefund(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    void Initialize() override;

private:
    void OnEntitiesSpend(const CEntitiesSpendSignal& signal);
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnGameModeLoadFailed(const CGameModeLoadFailedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    /// The spends since the last mode came up, in order.
    std::vector<CEntitiesSpendSignal> _staked;
};

} // namespace Morvik
