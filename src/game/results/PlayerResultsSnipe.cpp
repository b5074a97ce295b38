/*
 * Tallies a mission's shooting from event-bus signals and turns the tallies into accuracy, rewards
 * and a play style on request. A shot signal opens a shot and its first credited hit closes it, so
 * accuracy compares credited shots with fired ones, while feats such as headshots and injuries are
 * counted per hit. Results and play style read the same counters, which the leave, left and retry
 * signals set back, so both must be asked for before those signals arrive.
 */
#include "game/results/PlayerResultsSnipe.h"

#include "engine/events/EventBus.h"
#include "data/campaign/CampaignRewardsResultConfig.h"
#include "data/campaign/gameplay/BasePlayStylesConfig.h"
#include "data/missions/EBodyPart.h"
#include "data/missions/MissionScriptIds.h"
#include "game/hits/HitInfo.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/results/IMissionRewardsSource.h"

#include <cmath>

namespace Morvik
{

namespace
{
// Halves go up: 2.5 becomes 3 and 2.4 becomes 2. The play-style thresholds need it to turn a share
// of the agents into a whole count.
int RoundHalfUp(float value)
{
    return static_cast<int>(std::floor(value + 0.5f));
}
} // namespace

CPlayerResultsSnipe::CPlayerResultsSnipe(OrvaneEngine::IEventBus& eventBus, IMissionRewardsSource& rewards)
    : _eventBus(eventBus), _rewards(rewards)
{
    _eventBus.Subscribe(this, &CPlayerResultsSnipe::OnShoot);
    _eventBus.Subscribe(this, &CPlayerResultsSnipe::OnAgentsWaveStarted);
    _eventBus.Subscribe(this, &CPlayerResultsSnipe::OnVehicleExploded);
    _eventBus.Subscribe(this, &CPlayerResultsSnipe::OnAgentAlerted);
    _eventBus.Subscribe(this, &CPlayerResultsSnipe::OnPlayerHealthChanged);
    _eventBus.Subscribe(this, &CPlayerResultsSnipe::OnMissionLeave);
    _eventBus.Subscribe(this, &CPlayerResultsSnipe::OnMissionRetry);
    _eventBus.Subscribe(this, &CPlayerResultsSnipe::OnMissionLeft);
    _eventBus.Subscribe(this, &CPlayerResultsSnipe::OnTargetHit);
}

void CPlayerResultsSnipe::OnShoot(const CShootSignal& /*signal*/)
{
    // Judges the previous shot, whose hits are known to be complete only when the next one starts.
    // Three player hits within one shot add 1 here, not 3.
    if (_hitsInCurrentShot > 1)
    {
        ++_multiKillShots;
    }
    _hitsInCurrentShot = 0;
    // Opens the shot for a hit to claim. A shot still open when the next one starts was a miss: it
    // raised the fired count but not the target hits.
    _isShootProcess = true;
    ++_shotsFired;
}

void CPlayerResultsSnipe::OnAgentsWaveStarted(const CAgentsWaveStartedSignal& signal)
{
    // Summed over the waves; the play-style thresholds are shares of this total.
    _totalCountAgents += signal.CountAgents;
}

void CPlayerResultsSnipe::OnVehicleExploded(const CVehicleExplodedByPlayerSignal& /*signal*/)
{
    ++_explosiveVehicleShots;
}

void CPlayerResultsSnipe::OnAgentAlerted(const CAgentAlertedSignal& /*signal*/)
{
    ++_alertedAgentsCount;
}

void CPlayerResultsSnipe::OnPlayerHealthChanged(const CPlayerHealthChangedSignal& signal)
{
    // The latest value, not the lowest: Survivor is judged by the health at the time the style is
    // chosen, so healing can undo a low point.
    _currentHealth = signal.Health;
}

void CPlayerResultsSnipe::OnMissionLeave(const CMissionLeaveSignal& /*signal*/)
{
    ResetData();
}

void CPlayerResultsSnipe::OnMissionRetry(const CMissionRetrySignal& /*signal*/)
{
    ResetData();
}

void CPlayerResultsSnipe::OnMissionLeft(const CMissionLeftSignal& /*signal*/)
{
    ResetData();
}

void CPlayerResultsSnipe::OnTargetHit(const CTargetHitSignal& signal)
{
    const bool dead = signal.CurrentState == EAgentState::Dead;
    if (signal.IsTankHit)
    {
        ++_enemiesKilled;
        return;
    }
    // Driver hits are finished in this branch: they feed the driver tallies and stay out of the
    // enemy kills, agent hits and headshots.
    if (signal.AgentType == EAgentType::Driver)
    {
        if (dead)
        {
            ++_driverKills;
            if (signal.VehicleId == ServerData::EVehicleId::MilitaryHelicopter)
            {
                ++_helicopterPilotKills;
            }
            else
            {
                ++_vanDriverKills;
            }
        }
        // A shot that killed a driver does not count as fired.
        if (_isShootProcess)
        {
            // Closing the shot keeps a second driver hit from taking it back twice. With 5 shots,
            // one of them taken back, accuracy is worked out over 4.
            _isShootProcess = false;
            --_shotsFired;
        }
        return;
    }
    switch (signal.DamageSourceType)
    {
    case EDamageSourceType::Explosion:
        ++_explosiveKills;
        break;
    case EDamageSourceType::ExplosionAmmo:
        if (dead)
        {
            ++_explosiveKills;
        }
        break;
    // Damage dealt by agents adds at most a kill and leaves here, so that it cannot claim the
    // player's open shot or earn feats. The other sources go on to the shared tallies below.
    case EDamageSourceType::Agent:
        if (signal.IsAgentHit && dead)
        {
            ++_enemiesKilled;
        }
        return;
    default:
        break;
    }
    const bool byPlayer = signal.DamageSourceType == EDamageSourceType::Player;
    if (signal.IsAgentHit || signal.IsDroneHit)
    {
        // Divisor of the headshot accuracy, counted per hit: one shot through two agents adds 2.
        ++_countAgentHits;
        if (byPlayer)
        {
            // Hits by explosions stay out, so a blast among several agents does not make a
            // multi-kill shot.
            ++_hitsInCurrentShot;
        }
        if (dead)
        {
            if (signal.AgentType == EAgentType::Drone && (byPlayer || signal.DamageSourceType == EDamageSourceType::ExplosionAmmo))
            {
                ++_dronesDestroyed;
            }
            ++_enemiesKilled;
        }
        else
        {
            // Counted per hit that leaves the target alive: three hits of which the last kills
            // give 2 injuries and 1 kill.
            ++_injuredCount;
        }
    }
    // A headshot need not kill. A blocked one is not counted, though the hit on the agent was
    // already added above and so lowers the headshot accuracy.
    if (signal.HitPart == ServerData::EBodyPart::Head && byPlayer && !signal.IsBlockedHit)
    {
        ++_headshotCount;
    }
    if (signal.IsMovingTargetHit() && byPlayer)
    {
        ++_movingTargetsHit;
    }
    else if (signal.DamageSourceType == EDamageSourceType::DamageOverTime)
    {
        // Lingering damage may arrive after a later shot was fired, and would claim that shot as a
        // hit if it went on.
        return;
    }
    if (_isShootProcess)
    {
        // Each shot is credited once, at its first hit.
        ++_countTargetHits;
        // The first credited hit alone decides the shot's kind, with agents and drones tested
        // first. The target-hit count above grows for all three kinds, so a shot at the
        // surroundings that signals a hit does not lower the accuracy.
        if (signal.IsAgentHit || signal.IsDroneHit)
        {
            ++_shotsHit;
        }
        else if (signal.IsExplosionOnVehicle)
        {
            ++_explosiveVehicleShots;
        }
        else
        {
            ++_explosiveEnvironmentShots;
        }
        _isShootProcess = false;
        // Strictly beyond the limit, and measured at the credited hit only, so one shot cannot
        // give two long shots.
        if (signal.Distance > ServerData::CCampaignRewardsResultConfig::LongShotInMeters)
        {
            ++_longShots;
        }
    }
}

SGameplayResultStats CPlayerResultsSnipe::GetGameplayStats() const
{
    SGameplayResultStats stats;
    // 8 credited shots of 10 fired give 0.8; with nothing fired the result is 0 instead of a
    // division by zero.
    stats.Accuracy = _shotsFired > 0 ? static_cast<float>(_countTargetHits) / static_cast<float>(_shotsFired) : 0.0f;
    stats.HeadshotAccuracy = _countAgentHits > 0 ? static_cast<float>(_headshotCount) / static_cast<float>(_countAgentHits) : 0.0f;
    stats.CountAgentsKilled = _enemiesKilled;
    stats.TotalCountAgents = _totalCountAgents;
    return stats;
}

// Builds a new result at each call and leaves the counters alone; the rewards source is asked
// again each time.
std::shared_ptr<IPlayerResultsData> CPlayerResultsSnipe::GetResults()
{
    auto results = std::make_shared<CMissionResultsData>();
    const SGameplayResultStats stats = GetGameplayStats();
    const SBaseMissionRewards rewards = _rewards.GetBaseMissionRewards();
    // These three go in even when empty, so readers must expect null entries; the ones below are
    // added only when present. The base reward stands first, which matters to a search for the
    // first reward in a currency.
    results->BaseMissionRewards = {rewards.NormalReward.BaseReward, rewards.NormalReward.FreeLuckyWheelPart,
                                   rewards.NormalReward.PremiumLuckyWheelPart};
    if (rewards.BossReward)
    {
        results->BaseMissionRewards.push_back(rewards.BossReward);
    }
    if (rewards.StarsReward)
    {
        results->BaseMissionRewards.push_back(rewards.StarsReward);
    }
    if (auto town = _rewards.GetTownBuildingReward())
    {
        results->BaseMissionRewards.push_back(town);
    }
    results->SubscriptionReward = _rewards.GetSubscriptionReward(rewards.NormalReward.BaseReward);
    // Pairs a feat's reward with the very count it was worked out from, so the two cannot
    // disagree.
    auto progress = [this](EMissionFeat feat, int count) { return CProgressReward(_rewards.GetExtraReward(feat, count), count); };
    results->CountAgentsKilled = _enemiesKilled;
    results->CountHeadshotAgentsKilled = _headshotCount;
    results->TotalCountAgents = _totalCountAgents;
    results->ShotCount = _shotsFired;
    results->ShotsHit = _shotsHit;
    // Subtracts credited shots of every kind, not just those on agents: 10 fired, 6 on agents and
    // 2 on the surroundings leave 2 misses, not 4.
    results->ShotsMiss = _shotsFired - _countTargetHits;
    results->ExplosiveEnvironmentShots = _explosiveEnvironmentShots;
    results->ExplosiveVehicleShots = _explosiveVehicleShots;
    results->Accuracy = stats.Accuracy;
    results->HeadshotAccuracy = stats.HeadshotAccuracy;
    results->ShopPerkGoldReward = rewards.ShopPerkGoldBonus;
    results->LongShotProgress = progress(EMissionFeat::LongShot, _longShots);
    results->InjuryProgress = progress(EMissionFeat::Injury, _injuredCount);
    results->ExplosiveKillProgress = progress(EMissionFeat::ExplosiveKill, _explosiveKills);
    results->DriverKillProgress = progress(EMissionFeat::DriverKill, _driverKills);
    results->MovingTargetsProgress = progress(EMissionFeat::MovingTargetHit, _movingTargetsHit);
    results->HeadshotProgress = progress(EMissionFeat::HeadshotHit, _headshotCount);
    results->HelicopterPilotKills = _helicopterPilotKills;
    results->VanDriverKills = _vanDriverKills;
    results->DronesDestroyed = _dronesDestroyed;
    return results;
}

ServerData::EPlayStyleId CPlayerResultsSnipe::GetPlayStyle()
{
    // The choice is made once and kept until the reset, None included, so that asking again does
    // not record a style a second time.
    if (_selectedPlayStyle)
    {
        return *_selectedPlayStyle;
    }
    using ServerData::EPlayStyleId;
    EPlayStyleId chosen = EPlayStyleId::None;
    if (_rewards.IsPlayStyleUnlocked())
    {
        // No later shot signal may come to judge the last shot, so it is judged here. Zeroing the
        // hits keeps it from being counted again if one does.
        if (_hitsInCurrentShot > 1)
        {
            ++_multiKillShots;
        }
        _hitsInCurrentShot = 0;
        const auto fractions = _rewards.PlayStyleFractions();
        auto fraction = [&fractions](EPlayStyleId style)
        {
            for (const auto& [id, value] : fractions)
            {
                if (id == style)
                {
                    return value;
                }
            }
            // A style without a configured share gets 0: a counted style then needs just one
            // occurrence, while Ghost cannot trigger, as no count is below 0.
            return 0.0f;
        };
        const float total = static_cast<float>(_totalCountAgents);
        std::vector<EPlayStyleId> triggered;
        if (_totalCountAgents > 0)
        {
            const std::pair<EPlayStyleId, int> counters[] = {
                {EPlayStyleId::HeadHunter, _headshotCount}, {EPlayStyleId::Pyromaniac, _explosiveKills},
                {EPlayStyleId::Ranger, _longShots},         {EPlayStyleId::Predictor, _movingTargetsHit},
                {EPlayStyleId::Butcher, _injuredCount},     {EPlayStyleId::MultiKiller, _multiKillShots},
            };
            for (const auto& [style, counter] : counters)
            {
                // With a share of 0.2 and 12 agents the threshold is 2.4, rounded to 2. A share of
                // 0.1 with 3 agents rounds to 0, and the minimum of 1 keeps an unused feat from
                // triggering.
                if (counter >= std::max(1, RoundHalfUp(fraction(style) * total)))
                {
                    triggered.push_back(style);
                }
            }
            // Works the other way round, as fewer alerts are better: 0.25 of 10 agents rounds to
            // 3, so at most 2 may be alerted.
            if (_alertedAgentsCount < RoundHalfUp(fraction(EPlayStyleId::Ghost) * total))
            {
                triggered.push_back(EPlayStyleId::Ghost);
            }
        }
        if (_shotsFired > 0 && fraction(EPlayStyleId::DeadEye) < static_cast<float>(_countTargetHits) / static_cast<float>(_shotsFired))
        {
            triggered.push_back(EPlayStyleId::DeadEye);
        }
        if (_currentHealth < fraction(EPlayStyleId::Survivor) * ServerData::CGameplayConfig::MaxPlayerHealth)
        {
            triggered.push_back(EPlayStyleId::Survivor);
        }
        // The list may be empty or hold several styles; the rewards source settles on one.
        chosen = _rewards.SelectAndRecordPlayStyle(triggered);
    }
    _selectedPlayStyle = chosen;
    return chosen;
}

void CPlayerResultsSnipe::ResetData()
{
    _enemiesKilled = 0;
    _shotsFired = 0;
    _shotsHit = 0;
    _explosiveEnvironmentShots = 0;
    _explosiveVehicleShots = 0;
    _countTargetHits = 0;
    _countAgentHits = 0;
    _headshotCount = 0;
    _explosiveKills = 0;
    _injuredCount = 0;
    _movingTargetsHit = 0;
    _longShots = 0;
    _driverKills = 0;
    _totalCountAgents = 0;
    _helicopterPilotKills = 0;
    _vanDriverKills = 0;
    _dronesDestroyed = 0;
    _alertedAgentsCount = 0;
    _hitsInCurrentShot = 0;
    _multiKillShots = 0;
    // Full health rather than 0, which could trigger Survivor in a mission where no health signal
    // arrives.
    _currentHealth = ServerData::CGameplayConfig::MaxPlayerHealth;
    _selectedPlayStyle.reset();
}

} // namespace Morvik
