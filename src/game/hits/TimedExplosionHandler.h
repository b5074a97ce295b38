#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <functional>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CGameplayConfig;
struct CGameModeDeactivatedSignal;
struct CGameTimeTickSignal;

/// An explosion waiting for its chain delay.
struct CTimedExplosive
{
    std::function<void()> ExplodeAction;
    float TimeRemainingInSeconds = 0;
};

/// Delays the explosions that other blasts set off by the chain delay, counted on game time, so a pause or a slowed
/// clock stretches the chain.
class CTimedExplosionHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CTimedExplosionHandler(const CGameplayConfig& gameplayConfig, OrvaneEngine::IEventBus& eventBus);

    void Initialize() override;
    void AddTimedExplosive(std::function<void()> explodeAction);
    std::size_t PendingCount() const { return _timedExplosives.size(); }

private:
    void OnGameTimeTick(const CGameTimeTickSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    const CGameplayConfig& _gameplayConfig;
    OrvaneEngine::IEventBus& _eventBus;
    std::vector<CTimedExplosive> _timedExplosives;
};

} // namespace Morvik
