#include "game/vehicles/drones/DroneHealth.h"

#include "platform/core/Format.h"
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

CDroneHealth::CDroneHealth(const SDependencies& dependencies, IShowAgent* showAgent, CDroneState& state, CDroneModel& model)
    : _dependencies(dependencies), _showAgent(showAgent), _state(state), _model(model)
{
    const float enemyHealth = dependencies.EnemyHealth.EnemyHealth();
    const float baseEnemyHealth = dependencies.EnemyHealth.BaseEnemyHealth();
    _maxHealth = enemyHealth * model.HealthCoef();
    _health = _maxHealth;
    _damageCoef = baseEnemyHealth > 0 ? enemyHealth / baseEnemyHealth : 1.0f;
    RefreshHealthBar();
}

void CDroneHealth::Hit(float damage, const SBodyPartHitInfo& hitInfo, float hitDistance)
{
    if (IsDead())
    {
        return;
    }
    const EAgentState stateOnHit = _state.State();
    if (hitInfo.DamageSourceType == EDamageSourceType::Agent)
    {
        damage *= _damageCoef;
    }
    _health -= damage;
    RefreshHealthBar();
    // Outside a mission's play nothing is shown or reported, but a drone at 0 still dies: one left with no health
    // and no death would hang in the air, unhittable, for good.
    if (!GameModeQueries::IsGamePlay(_dependencies.GameModeManager.CurrentGameModeData().get()))
    {
        if (_health <= 0)
        {
            Death(hitInfo);
        }
        return;
    }
    if (hitInfo.DamageSourceType == EDamageSourceType::Player)
    {
        if (GameModeQueries::IsCurrentMissionType(&_dependencies.GameModeManager, ServerData::EMissionType::Duel) && _health <= 0)
        {
            ShowDuelPoints(ServerData::EBodyPart::None);
        }
        else
        {
            ShowDamage(damage, false, EEffectType::None);
        }
    }
    if (_health <= 0)
    {
        Death(hitInfo);
    }
    _dependencies.EventBus.Send(CTargetHitSignal::OnDroneHit(hitInfo.DamageSourceType, stateOnHit, _state.State(), hitDistance));
}

void CDroneHealth::Kill()
{
    if (IsDead())
    {
        return;
    }
    _health = 0;
    Death(SBodyPartHitInfo{});
    RefreshHealthBar();
}

void CDroneHealth::Death(const SBodyPartHitInfo& hitInfo)
{
    _state.SetState(hitInfo);
    _onDeath.Invoke();
}

void RefreshDroneHealthBar(IShowAgent* marker, float health, float maxHealth)
{
    if (auto* bar = dynamic_cast<IShowAgentHealth*>(marker))
    {
        bar->SetValue(maxHealth > 0 ? health / maxHealth : 0.0f);
    }
    if (marker && health <= 0)
    {
        marker->Hide();
    }
}

void CDroneHealth::RefreshHealthBar()
{
    RefreshDroneHealthBar(_showAgent, _health, _maxHealth);
}

void CDroneHealth::ShowDamage(float damage, bool isCritical, EEffectType effectType)
{
    if (_dependencies.PopUps)
    {
        _dependencies.PopUps->Get().ShowPopUp(damage, isCritical, effectType, _model.PopUpDamageTransform().Transform().Position());
    }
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
    if (_dependencies.PopUps)
    {
        _dependencies.PopUps->Get().ShowDuelPopUp(text, _model.PopUpDamageTransform().Transform().Position());
    }
}

} // namespace Morvik
