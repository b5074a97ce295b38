#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <optional>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUser;
struct CPlaymodeMissionCompletedSignal;
struct CUserSetSignal;

/// Whether the game server keeps this player's data for good: once the player has played far enough into the first
/// chapter, or has begun a new cycle of the campaign. Unknown until a player is set; once true it stays true.
class CRemoteSavingEligibilityProvider final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CRemoteSavingEligibilityProvider(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    void Initialize() override;

    std::optional<bool> IsEligible() const { return _isEligible; }

private:
    void OnUserSet(const CUserSetSignal& signal);
    void OnMissionCompleted(const CPlaymodeMissionCompletedSignal& signal);
    void Evaluate();

    OrvaneEngine::IEventBus& _eventBus;
    // The base scene's player, which a restart ends before this project service.
    Platform::CRef<CUser> _user;
    /// Forgets the player when it ends: a restart replaces the base scene that holds it, and this rule outlives it.
    Platform::CLifetimeLink _userEnd;
    std::optional<bool> _isEligible;
};

} // namespace Morvik
