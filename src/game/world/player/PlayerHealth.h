#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "data/features/design/GameplayConfig.h"
#include "game/hits/IImpactable.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CDuelModeHandler;
class CUser;
struct CGameModeActivatedSignal;
struct CGameModeDeactivatedSignal;
struct CPlayerHealthRestoreRequest;

/// The player's health in a mission: takes enemy damage, announces every change and declares the player dead.
/// In a duel the player never dies: the health refills at once. Until the tutorial mission is done no hit takes
/// it below a fifth.
class CPlayerHealth final : public Platform::CLifetimeOwner, public IDamageable
{
public:
    static constexpr float TutorialHealthFloor = 0.2f;

    CPlayerHealth(CDuelModeHandler& duelModeHandler, OrvaneEngine::IEventBus& eventBus, CUser& user);

    float Health() const { return _health; }
    float MaxHealth() const { return _maxHealth; }

    /// The player's hit id stays the empty one.
    Platform::SUniqueId HitId() const override { return {}; }
    void Hit(const CHitInfo& hitInfo) override;
    void RestoreHealth(const CPlayerHealthRestoreRequest& request);
    void RefreshTutorialState();

private:
    void Reset(const CGameModeDeactivatedSignal& signal);
    void SetTutorialState(const CGameModeActivatedSignal& signal);
    void Refill();

    CDuelModeHandler& _duelModeHandler;
    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
    float _health = ServerData::CGameplayConfig::MaxPlayerHealth;
    float _maxHealth = ServerData::CGameplayConfig::MaxPlayerHealth;
    bool _isInTutorial = false;
};

} // namespace Morvik
