/*
 * Keeps a drone's remaining health and turns hits into damage, marker updates, pop-ups and death.
 * A hit comes in through Hit, which scales it, takes it off and calls Death if nothing is left;
 * Kill reaches the same Death without a shot. Death changes the shared CDroneState and then raises
 * the death event, and the combat drone's model listens to both.
 */
#include "game/vehicles/drones/DroneHealth.h"

#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "data/campaign/CampaignIds.h"
#include "data/missions/EBodyPart.h"
#include "game/enemyhealth/EnemyHealth.h"
#include "game/hits/HitInfo.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/mission/targets/ShowAgent.h"
#include "game/modes/GameModeManager.h"
#include "game/vehicles/drones/DroneModel.h"
#include "game/vehicles/drones/DroneState.h"
#include "game/vfx/PopUpDamage.h"
#include "game/vfx/PopUpDamageCollection.h"

namespace Morvik
{

// An enemy health of 100 and a model factor of 1.5 give a drone of 150. _health starts from
// _maxHealth, so the header must keep _maxHealth declared before it.
CDroneHealthBase::CDroneHealthBase(CEnemyHealth& enemyHealth, CPopUpDamageCollection* popUps, IShowAgent* showAgent, CDroneState& state,
                                   CFlyingDroneModel& model, std::string deathEventName)
    : _popUps(popUps),
      _showAgent(showAgent),
      _state(state),
      _model(model),
      _maxHealth(enemyHealth.EnemyHealth() * model.HealthCoef()),
      _health(_maxHealth),
      _onDeath(std::move(deathEventName))
{
}

void CDroneHealthBase::Kill()
{
    if (IsDead())
    {
        return;
    }
    // Zeroed before Death, so that whoever hears of the death already finds IsDead true; a second
    // Kill or a later hit then stops at its own check.
    _health = 0;
    Death(SBodyPartHitInfo{});
    RefreshHealthBar();
}

void CDroneHealthBase::TakeDamage(float damage)
{
    _health -= damage;
    RefreshHealthBar();
}

// The state changes before the event goes out: on that event the combat model forgets its state,
// and its OnStateChange would then return early and leave the body kinematic instead of falling.
void CDroneHealthBase::Death(const SBodyPartHitInfo& hitInfo)
{
    _state.SetState(hitInfo);
    _onDeath.Invoke();
}

void CDroneHealthBase::ShowDamage(float damage)
{
    if (_popUps)
    {
        _popUps->Get().ShowPopUp(damage, false, EEffectType::None, _model.PopUpDamageTransform().Transform().Position());
    }
}

void CDroneHealthBase::RefreshHealthBar()
{
    // A marker that is missing, or forgotten through Clear, casts to null and is skipped, as is
    // one without a health bar.
    if (auto* bar = dynamic_cast<IShowAgentHealth*>(_showAgent.Get()))
    {
        bar->SetValue(_maxHealth > 0 ? _health / _maxHealth : 0.0f);
    }
    if (_showAgent && _health <= 0)
    {
        _showAgent->Hide();
    }
}

CDroneHealth::CDroneHealth(const SDependencies& dependencies, IShowAgent* showAgent, CDroneState& state, CDroneModel& model)
    : CDroneHealthBase(dependencies.EnemyHealth, dependencies.PopUps, showAgent, state, model, "drone_health_death"),
      _dependencies(dependencies),
      _model(model)
{
    const float baseEnemyHealth = dependencies.EnemyHealth.BaseEnemyHealth();
    // With an enemy health of 150 over a base of 100 the factor is 1.5, so an agent's bullet of 10
    // takes off 15. A base of zero leaves such bullets unscaled.
    _damageCoef = baseEnemyHealth > 0 ? dependencies.EnemyHealth.EnemyHealth() / baseEnemyHealth : 1.0f;
    RefreshHealthBar();
}

void CDroneHealth::Hit(float damage, const SBodyPartHitInfo& hitInfo, float hitDistance)
{
    if (IsDead())
    {
        return;
    }
    // Read before Death can change it, as the signal at the end carries the state both before and
    // after the hit.
    const EAgentState stateOnHit = State().State();
    if (hitInfo.DamageSourceType == EDamageSourceType::Agent)
    {
        damage *= _damageCoef;
    }
    TakeDamage(damage);
    // Outside a mission's play nothing is shown or reported, but a drone at 0 still dies: one left with no health
    // and no death would hang in the air, unhittable, for good.
    if (!GameModeQueries::IsGamePlay(_dependencies.GameModeManager.CurrentGameModeData().get()))
    {
        if (IsDead())
        {
            Death(hitInfo);
        }
        return;
    }
    if (hitInfo.DamageSourceType == EDamageSourceType::Player)
    {
        if (GameModeQueries::IsCurrentMissionType(&_dependencies.GameModeManager, ServerData::EMissionType::Duel) && IsDead())
        {
            ShowDuelPoints(ServerData::EBodyPart::None);
        }
        else
        {
            ShowDamage(damage);
        }
    }
    if (IsDead())
    {
        Death(hitInfo);
    }
    _dependencies.EventBus.Send(CTargetHitSignal::OnDroneHit(hitInfo.DamageSourceType, stateOnHit, State().State(), hitDistance));
}

void CDroneHealth::ShowDuelPoints(ServerData::EBodyPart bodyPart)
{
    const bool headshot = bodyPart == ServerData::EBodyPart::Head;
    const int points = headshot ? _model.DuelPoints() * 2 : _model.DuelPoints();
    std::string text = Platform::Format("+{0}", points);
    if (headshot)
    {
        const std::string arguments[] = {std::to_string(points)};
        text = _dependencies.Translation.GetText("Duel.HeadshotKill", arguments).value_or(text);
    }
    if (PopUps())
    {
        PopUps()->Get().ShowDuelPopUp(text, _model.PopUpDamageTransform().Transform().Position());
    }
}

} // namespace Morvik
