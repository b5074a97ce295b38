#pragma once

#include "platform/core/UniqueId.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "engine/events/Event.h"
#include "data/features/characters/CharactersConfigBase.h"
#include "game/hits/Effect.h"
#include "game/hits/HitInfo.h"
#include "game/messages/gameplay/EAgentType.h"
#include "game/mission/targets/MissionTarget.h"

#include <functional>

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CAgentEffects;
class CCharacterModel;
class CCharacterState;
class CEnemyHealth;
class CPopUpDamageCollection;
class CVfxCollection;
class IGameModeManager;
class IShowAgent;

/// An agent's health: takes the damage its body parts worked out, keeps the marker's bar, shows damage numbers,
/// reports every hit, starts ammunition effects and decides how the agent dies.
class CAgentHealth final : public Platform::CLifetimeOwner, public IMissionTargetHealth, public IDamageableOverTime
{
public:
    struct SDependencies
    {
        CVfxCollection& VfxCollection;
        /// Absent when the mission shows no damage numbers.
        CPopUpDamageCollection* PopUps;
        /// The vehicle a driver with this health id drives; empty while the mission has no vehicles.
        std::function<ServerData::EVehicleId(Platform::SUniqueId)> DrivenVehicle;
        IGameModeManager& GameModeManager;
        CEnemyHealth& EnemyHealth;
        OrvaneEngine::IEventBus& EventBus;
        OrvaneEngine::ITranslation& Translation;
    };

    CAgentHealth(const SDependencies& dependencies, ServerData::ECharacterModelId characterModelId,
                 const ServerData::CCharacterConfig& characterConfig, CCharacterState& state, EAgentType agentType, Platform::SUniqueId id,
                 bool requiredToMission, bool isEnemy);

    void Setup(CCharacterModel& model, CAgentEffects& effects, IShowAgent* marker);
    /// Forgets the model and the marker once the agent lets them go.
    void Clear();

    Platform::SUniqueId Id() const override { return _id; }
    OrvaneEngine::CEvent<>& OnDeath() override { return _onDeath; }
    OrvaneEngine::CEvent<>& OnHit() { return _onHit; }
    bool IsDead() const override { return _health <= 0; }
    bool IsHurt() const { return _health < _maxHealth; }
    float Health() const { return _health; }
    float MaxHealth() const override { return _maxHealth; }
    bool IsEnemy() const { return _isEnemy; }
    bool IsEnemyRequiredToMission() const { return _isEnemyRequiredToMission; }
    ServerData::ECharacterModelId CharacterModelId() const { return _characterModelId; }

    /// From a body part, after its own damage rules; the distance is in metres.
    void Hit(float damage, const SBodyPartHitInfo& hitInfo, float hitDistance);
    void HitBlockedByArmor(const SBodyPartHitInfo& hitInfo);
    void DamageTick(float damage, EEffectType effectType) override;
    void Kill() override;
    /// True when the agent lives and the damage would take it to 0.
    bool IsDeadlyDamage(float damage) const { return _health > 0 && _health - damage <= 0; }

    /// While set, any hit that is not blocked kills (parachutists, some crews).
    bool HitToKill = false;

private:
    void Death(const SBodyPartHitInfo& hit);
    void RefreshHealthBar();
    void ShowDuelPoints(ServerData::EBodyPart bodyPart);
    void ShowDamage(float damage, bool critical, EEffectType effectType);
    bool IsDuelMission() const;
    void PlayGoreHeadshot();
    ServerData::EVehicleId DrivenVehicle() const;

    SDependencies _dependencies;
    ServerData::ECharacterModelId _characterModelId;
    const ServerData::CCharacterConfig& _characterConfig;
    CCharacterState& _state;
    EAgentType _agentType;
    Platform::SUniqueId _id;
    bool _isEnemy;
    bool _isEnemyRequiredToMission;
    float _maxHealth;
    float _health;
    float _agentDamageCoef;
    Platform::CRef<CCharacterModel> _model;
    Platform::CRef<CAgentEffects> _effects;
    Platform::CRef<IShowAgent> _marker;
    OrvaneEngine::CEvent<> _onDeath{"agent_health_death"};
    OrvaneEngine::CEvent<> _onHit{"agent_health_hit"};
};

} // namespace Morvik
