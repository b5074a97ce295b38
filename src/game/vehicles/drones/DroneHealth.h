#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/events/Event.h"
#include "game/hits/Effect.h"
#include "game/mission/targets/MissionTarget.h"

#include <string>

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
class CFlyingDroneModel;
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

/// What every drone's health shares: the health left out of its most, the marker's bar, the player's damage numbers
/// and the death that puts the drone into its dead state, from its last hit or from Kill.
class CDroneHealthBase : public Platform::CLifetimeOwner, public IDroneHealth
{
public:
    Platform::SUniqueId Id() const override { return _id; }
    OrvaneEngine::CEvent<>& OnDeath() override { return _onDeath; }
    bool IsDead() const override { return _health <= 0; }
    void Kill() override;

    float Health() const { return _health; }
    float MaxHealth() const { return _maxHealth; }
    /// Forgets the marker once the drone gives it back.
    void Clear() { _showAgent = nullptr; }

protected:
    /// As much health as the mission's enemies have, times the model's factor.
    CDroneHealthBase(CEnemyHealth& enemyHealth, CPopUpDamageCollection* popUps, IShowAgent* showAgent, CDroneState& state,
                     CFlyingDroneModel& model, std::string deathEventName);

    /// Takes the damage off and keeps the bar.
    void TakeDamage(float damage);
    void Death(const SBodyPartHitInfo& hitInfo);
    void ShowDamage(float damage);
    void RefreshHealthBar();
    CDroneState& State() const { return _state; }
    /// Absent when the mission shows no damage numbers.
    CPopUpDamageCollection* PopUps() const { return _popUps.Get(); }

private:
    Platform::CServiceRef<CPopUpDamageCollection> _popUps;
    Platform::CRef<IShowAgent> _showAgent;
    CDroneState& _state;
    CFlyingDroneModel& _model;
    Platform::SUniqueId _id = Platform::SUniqueId::New();
    float _maxHealth;
    float _health;
    OrvaneEngine::CEvent<> _onDeath;
};

/// A combat drone's health: it shows the player's damage (or the duel points of a killing shot), scales other agents'
/// bullets to the difficulty and reports every hit.
class CDroneHealth final : public CDroneHealthBase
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

    void Hit(float damage, const SBodyPartHitInfo& hitInfo, float hitDistance) override;

private:
    void ShowDuelPoints(ServerData::EBodyPart bodyPart);

    SDependencies _dependencies;
    CDroneModel& _model;
    /// What other agents' bullets are scaled by, so that allies take as long to down a drone at any difficulty.
    float _damageCoef;
};

} // namespace Morvik
