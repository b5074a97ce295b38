#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CMissionTargetCollection;
class CPlayerTarget;
class ITargetable;
struct CAgentCountChangedSignal;
struct CGameModeDeactivatedSignal;

/// Chooses what armed agents and vehicles shoot at: enemies shoot at allies and otherwise at the player, allies
/// shoot at enemies. The lists are rebuilt on every change of the mission's target count.
class CTargetsHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CTargetsHandler(CMissionTargetCollection& targetCollection, OrvaneEngine::IEventBus& eventBus);
    /// The player's side of the mission world, which tests may leave out.
    void Inject(CPlayerTarget* playerTarget);

    void Initialize() override;

    /// For an enemy shooter (true): a random ally, else the player. For a friendly one (false): a random enemy, or null.
    Platform::CRef<ITargetable> GetTarget(bool targetPlayer);
    void RefreshTargets();

private:
    void OnAgentCountChanged(const CAgentCountChangedSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    CMissionTargetCollection& _targetCollection;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::CRef<ITargetable> _playerTarget;
    /// What friendly shooters aim at: the living enemies.
    std::vector<Platform::CRef<ITargetable>> _friendlyTargets;
    /// What enemy shooters aim at: the living allies.
    std::vector<Platform::CRef<ITargetable>> _enemyTargets;
};

} // namespace Morvik
