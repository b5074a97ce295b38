#pragma once

#include "platform/core/Lifetime.h"
#include "engine/events/Event.h"
#include "game/hits/Effect.h"
#include "game/mission/targets/MissionTarget.h"

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CDroneModel;
class CDroneState;
class CEnemyHealth;
class CPopUpDamageCollection;
class IGameModeManager;
class IShowAgent;

/// The health of a drone: what its hit parts deal their damage to.
class IDroneHealth : public IMissionTargetHealth
{
public:
    /// The distance is the ray's own, in scene units.
    virtual void Hit(float damage, const SBodyPartHitInfo& hitInfo, float hitDistance) = 0;
};

/// Sets a drone marker's bar to the share of health left and hides the marker once none is left.
void RefreshDroneHealthBar(IShowAgent* marker, float health, float maxHealth);

/// A combat drone's health: as much as the mission's enemies have, times the model's factor. It keeps the marker's
/// bar, shows the player's damage (or the duel points of a killing shot), reports every hit and puts the drone into
/// its dead state when it runs out.
class CDroneHealth final : public Platform::CLifetimeOwner, public IDroneHealth
{
public:
    struct SDependencies
    {
        OrvaneEngine::IEventBus& EventBus;
        OrvaneEngine::ITranslation& Translation;
        IGameModeManager& GameModeManager;
        CEnemyHealth& EnemyHealth;
        /// Absent when the mission shows no damage numbers.
        CPopUpDamageCollection* PopUps;
    };

    CDroneHealth(const SDependencies& dependencies, IShowAgent* showAgent, CDroneState& state, CDroneModel& model);

    Platform::SUniqueId Id() const override { return _id; }
    OrvaneEngine::CEvent<>& OnDeath() override { return _onDeath; }
    bool IsDead() const override { return _health <= 0; }
    void Kill() override;
    void Hit(float damage, const SBodyPartHitInfo& hitInfo, float hitDistance) override;

    float Health() const { return _health; }
    float MaxHealth() const { return _maxHealth; }
    /// Forgets the marker once the drone gives it back.
    void Clear() { _showAgent = nullptr; }

private:
    void Death(const SBodyPartHitInfo& hitInfo);
    void ShowDamage(float damage, bool isCritical, EEffectType effectType);
    void ShowDuelPoints(ServerData::EBodyPart bodyPart);
    void RefreshHealthBar();

    SDependencies _dependencies;
    IShowAgent* _showAgent;
    CDroneState& _state;
    CDroneModel& _model;
    Platform::SUniqueId _id = Platform::SUniqueId::New();
    float _maxHealth;
    float _health;
    /// What other agents' bullets are scaled by, so that allies take as long to down a drone at any difficulty.
    float _damageCoef;
    OrvaneEngine::CEvent<> _onDeath{"drone_health_death"};
};

} // namespace Morvik
