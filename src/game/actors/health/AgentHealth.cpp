/*
 * Turns hits, damage-over-time ticks and direct kills into one falling health value and, at 0 or
 * below, into a death. The three routes take health away in their own ways but meet in Death,
 * which raises the death event and then moves the shared character state into dying. Health at or
 * below 0 is the sole mark of death, so each route tests it first to avoid dying twice. Setup
 * supplies the model, effects and marker; until then, and after Clear for the model and marker,
 * the steps that need them are skipped.
 */
#include "game/actors/health/AgentHealth.h"

#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "data/campaign/CampaignIds.h"
#include "data/campaign/MissionConfig.h"
#include "game/actors/health/AgentEffects.h"
#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterAudio.h"
#include "game/characters/CharacterBodyPartCollection.h"
#include "game/characters/CharacterHead.h"
#include "game/characters/CharacterModel.h"
#include "game/enemyhealth/EnemyHealth.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/mission/targets/ShowAgent.h"
#include "game/vfx/PopUpDamage.h"
#include "game/vfx/PopUpDamageCollection.h"
#include "game/vfx/TimedVisual.h"
#include "game/vfx/VfxCollection.h"

namespace Morvik
{

namespace
{
// Affects only how the damage number is shown; the damage itself is not changed by it.
bool IsCriticalPart(ServerData::EBodyPart part)
{
    return part == ServerData::EBodyPart::Head || part == ServerData::EBodyPart::UpperBody || part == ServerData::EBodyPart::LowerBody;
}

// Entries in the effect list may be null and are skipped.
bool HasParalyzingEffect(const SBodyPartHitInfo& hit)
{
    for (const auto& effect : hit.Effects)
    {
        if (effect && effect->Type() == EEffectType::Paralyzing)
        {
            return true;
        }
    }
    return false;
}

// Damage under this counts as blocked: no grunt, hit event, ammunition effects or death follow,
// but the hit is still reported, marked as blocked. Exactly 0.01 is not blocked.
constexpr float BlockedDamage = 0.01f;
} // namespace

// The character config and state are kept by reference and must outlive this object. A mission
// requirement counts only for enemies.
CAgentHealth::CAgentHealth(const SDependencies& dependencies, ServerData::ECharacterModelId characterModelId,
                           const ServerData::CCharacterConfig& characterConfig, CCharacterState& state, EAgentType agentType,
                           Platform::SUniqueId id, bool requiredToMission, bool isEnemy)
    : _dependencies(dependencies),
      _characterModelId(characterModelId),
      _characterConfig(characterConfig),
      _state(state),
      _agentType(agentType),
      _id(id),
      _isEnemy(isEnemy),
      _isEnemyRequiredToMission(isEnemy && requiredToMission)
{
    const float enemyHealth = dependencies.EnemyHealth.EnemyHealth();
    const float baseEnemyHealth = dependencies.EnemyHealth.BaseEnemyHealth();
    _maxHealth = enemyHealth * characterConfig.HealthCoef;
    _health = _maxHealth;
    // Follows how far enemy health has moved from its base. With health 150 and base 100 the
    // factor is 1.5, while a HealthCoef of 2 gives this agent a maximum of 300. A base of 0 falls
    // back to 1 to avoid dividing by zero.
    _agentDamageCoef = baseEnemyHealth > 0 ? enemyHealth / baseEnemyHealth : 1.0f;
}

void CAgentHealth::Setup(CCharacterModel& model, CAgentEffects& effects, IShowAgent* marker)
{
    _model = model;
    _effects = &effects;
    _marker = marker;
}

void CAgentHealth::Clear()
{
    _model.Reset();
    _marker = nullptr;
}

bool CAgentHealth::IsDuelMission() const
{
    return GameModeQueries::IsCurrentMissionType(&_dependencies.GameModeManager, ServerData::EMissionType::Duel);
}

void CAgentHealth::Hit(float damage, const SBodyPartHitInfo& hitInfo, float hitDistance)
{
    // Must come before the IsDead test: an agent dying in paralysis already has no health, so that
    // test would swallow the hit meant to end the paralysis. Such a hit takes no health and sends
    // no signal.
    if (_state.IsParalyzeDying())
    {
        _state.EndParalyzeDying(hitInfo);
        if (hitInfo.BodyPart == ServerData::EBodyPart::Head)
        {
            PlayGoreHeadshot();
        }
        return;
    }
    if (IsDead())
    {
        return;
    }
    // Taken before any damage, because the steps below can change the state and the signal at the
    // end reports both the old and the new one.
    const EAgentState stateOnHit = _state.State();
    const EAgentSubState subStateOnHit = _state.CurrentSubState();
    if (hitInfo.DamageSourceType == EDamageSourceType::Agent)
    {
        // Only agents' hits are scaled, which keeps fights between agents in proportion to the
        // raised health: at a factor of 1.5, 20 damage becomes 30.
        damage *= _agentDamageCoef;
    }
    _health -= damage;

    if (hitInfo.DamageSourceType == EDamageSourceType::Player)
    {
        // Health is already reduced here, so a killing hit in a duel shows its points in place of
        // the damage number.
        if (IsDuelMission() && _health <= 0)
        {
            ShowDuelPoints(hitInfo.BodyPart);
        }
        else
        {
            ShowDamage(damage, IsCriticalPart(hitInfo.BodyPart), EEffectType::None);
        }
    }

    const bool blocked = damage < BlockedDamage;
    if (!blocked)
    {
        // Placed inside the unblocked branch, so a blocked hit cannot kill even while the flag is
        // set.
        if (HitToKill)
        {
            _health = 0;
        }
        _onHit.Invoke();
        if (_model && _model->CharacterAudio())
        {
            _model->CharacterAudio()->PlayGruntSound();
        }
        RefreshHealthBar();
        if (_effects)
        {
            // Runs after HitToKill so that the lethal flag is right, and before Death changes the
            // state.
            _effects->ApplyEffects(hitInfo, _health <= 0);
        }
        if (_health <= 0)
        {
            Death(hitInfo);
        }
        else
        {
            _state.ReceivedDamage(hitInfo);
        }
    }

    // Reports Dead for a lethal hit even if the state itself has gone into paralysed dying
    // instead.
    const EAgentState stateNow = _health <= 0 ? EAgentState::Dead : _state.State();
    _dependencies.EventBus.Send(CTargetHitSignal::OnAgentHit(_characterConfig.CharacterId, hitInfo.BodyPart, hitInfo.DamageSourceType,
                                                             stateOnHit, subStateOnHit, stateNow, _state.CurrentSubState(), _agentType,
                                                             DrivenVehicle(), hitDistance, blocked, hitInfo.IsParachuteHit));
}

void CAgentHealth::HitBlockedByArmor(const SBodyPartHitInfo& hitInfo)
{
    // Compares the squared length, so a force shorter than about 0.00001 gives no knockback. No
    // health is lost and no signal is sent on this path.
    if (!IsDead() && glm::dot(hitInfo.HitForce, hitInfo.HitForce) >= 1e-10f)
    {
        _state.ReceivedKnockback(hitInfo);
    }
}

// Unlike Hit, a tick uses the damage unscaled, leaves the state alone while the agent survives,
// and sends the target-hit signal only when it kills.
void CAgentHealth::DamageTick(float damage, EEffectType effectType)
{
    if (IsDead())
    {
        return;
    }
    const EAgentState stateOnHit = _state.State();
    const EAgentSubState subStateOnHit = _state.CurrentSubState();
    _health -= damage;
    RefreshHealthBar();
    if (IsDuelMission() && _health <= 0)
    {
        ShowDuelPoints(ServerData::EBodyPart::None);
    }
    else
    {
        ShowDamage(damage, false, effectType);
    }
    if (_model && _model->CharacterAudio())
    {
        _model->CharacterAudio()->PlayGruntSound();
    }
    _onHit.Invoke();
    if (_health > 0)
    {
        return;
    }
    Death(SBodyPartHitInfo{});
    _dependencies.EventBus.Send(CTargetHitSignal::OnAgentHit(
        _characterConfig.CharacterId, ServerData::EBodyPart::None, EDamageSourceType::DamageOverTime, stateOnHit, subStateOnHit,
        EAgentState::Dead, _state.CurrentSubState(), _agentType, DrivenVehicle(), 0, false, false));
}

void CAgentHealth::Kill()
{
    if (IsDead())
    {
        return;
    }
    // Set before the events, so listeners already see a dead agent and a nested Kill or Hit
    // returns early.
    _health = 0;
    _onHit.Invoke();
    RefreshHealthBar();
    Death(SBodyPartHitInfo{});
}

// Callers must bring health to 0 or below first. The event goes out before the state changes, so
// its listeners still see the state the agent died in.
void CAgentHealth::Death(const SBodyPartHitInfo& hit)
{
    _onDeath.Invoke();
    if (HasParalyzingEffect(hit) && _state.IsParalyzeDeathEligible())
    {
        // Without a model only the visual is left out; the state must still change.
        if (_model)
        {
            auto& visual = _dependencies.VfxCollection.Get<CTimedVisual>(EVfxId::Paralyzed);
            visual.Setup(_dependencies.VfxCollection);
            visual.SetParent(_model->BodyPartsCollection().CameraFocusTransform());
        }
        _state.EnterParalyzeDying(hit);
    }
    else
    {
        _state.SetState(hit);
    }
    if (hit.BodyPart == ServerData::EBodyPart::Head)
    {
        PlayGoreHeadshot();
    }
}

void CAgentHealth::PlayGoreHeadshot()
{
    if (_model && _model->CharacterHead())
    {
        _model->CharacterHead()->TryActivateGoreHeadshot();
    }
}

void CAgentHealth::RefreshHealthBar()
{
    // A marker without a health bar fails the cast and is just hidden on death. The bar gets a
    // fraction: 75 of 300 gives 0.25.
    if (auto* bar = dynamic_cast<IShowAgentHealth*>(_marker.Get()))
    {
        bar->SetValue(_maxHealth > 0 ? _health / _maxHealth : 0.0f);
    }
    if (_marker && _health <= 0)
    {
        _marker->Hide();
    }
}

void CAgentHealth::ShowDuelPoints(ServerData::EBodyPart bodyPart)
{
    if (!_model)
    {
        return;
    }
    const bool headshot = bodyPart == ServerData::EBodyPart::Head;
    // A headshot doubles the points: 10 becomes 20. The plain "+20" stays as the text if the
    // translation is not found.
    const int points = headshot ? _characterConfig.DuelPoints * 2 : _characterConfig.DuelPoints;
    std::string text = Platform::Format("+{0}", points);
    if (headshot)
    {
        const std::string arguments[] = {std::to_string(points)};
        text = _dependencies.Translation.GetText("Duel.HeadshotKill", arguments).value_or(text);
    }
    if (_dependencies.PopUps)
    {
        _dependencies.PopUps->Get().ShowDuelPopUp(text, _model->PopUpDamageTransform().Transform().Position());
    }
}

void CAgentHealth::ShowDamage(float damage, bool critical, EEffectType effectType)
{
    if (_model && _dependencies.PopUps)
    {
        _dependencies.PopUps->Get().ShowPopUp(damage, critical, effectType, _model->PopUpDamageTransform().Transform().Position());
    }
}

ServerData::EVehicleId CAgentHealth::DrivenVehicle() const
{
    // Calling an empty std::function throws, so the callback is tested before use.
    if (_agentType != EAgentType::Driver || !_dependencies.DrivenVehicle)
    {
        return ServerData::EVehicleId::None;
    }
    return _dependencies.DrivenVehicle(_id);
}

} // namespace Morvik
