/*
 * Adds durations, mission bonuses and bus signals for the regular perks to CUserPerksBase.
 * Durations come from remote config when it gives a number other than 0, otherwise from the perks
 * config. GetGameplayData turns a snapshot of the perks into bonus values and reuses it while it
 * is held. A won mission, or leaving gameplay for another mode, calls ResetGameplayData; both
 * depend on the subscriptions made in Initialize.
 */
#include "game/player/perks/UserPerks.h"

#include "engine/events/EventBus.h"
#include "data/features/perks/PerksBaseConfig.h"
#include "data/values/BonusValue.h"
#include "data/values/PercentBonusValue.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/sidejob/UserSideJob.h"
#include "game/player/unlocks/UnlockConditionManager.h"

namespace Morvik
{

using ServerData::CBonusValue;
using ServerData::CPercentBonusValue;
using ServerData::EBonusValueId;
using ServerData::EPerkId;

CUserPerks::CUserPerks(IUnlockConditionManager& unlockConditionManager, IRemoteConfig& remoteConfig,
                       const ServerData::CPerksBaseConfig& perksConfig, CUserSideJob& sideJob, OrvaneEngine::IEventBus& eventBus)
    : CUserPerksBase(eventBus),
      _unlockConditionManager(unlockConditionManager),
      _remoteConfig(remoteConfig),
      _perksConfig(perksConfig),
      _sideJob(sideJob)
{
}

void CUserPerks::Initialize()
{
    // Called by name because this method hides the base one, whose set-up would otherwise be left
    // out.
    CUserPerksBase::Initialize();
    _eventBus.Subscribe(this, &CUserPerks::OnMissionEnd);
    _eventBus.Subscribe(this, &CUserPerks::OnGameModeDeactivated);
}

int CUserPerks::RemoteDurationMinutes() const
{
    // 0 stands for no override; both duration lookups test for it.
    return _remoteConfig.GetValue(ERemoteConfigKey::PerkActiveDuration).IntValue;
}

std::vector<EPerkId> CUserPerks::GetConfiguredPerkIds() const
{
    std::vector<EPerkId> ids;
    for (const auto& [perkId, duration] : _perksConfig.GetConfig().PerkMap())
    {
        ids.push_back(perkId);
    }
    return ids;
}

float CUserPerks::GetPerkDurationInMinutes(EPerkId perkId) const
{
    // One remote number replaces the duration of every perk: at 15, each id gets 15 minutes, even
    // one the config does not list.
    if (const int remote = RemoteDurationMinutes(); remote != 0)
    {
        return static_cast<float>(remote);
    }
    const auto* duration = _perksConfig.GetConfig().PerkMap().Find(perkId);
    // A perk the config does not list lasts 0 minutes.
    return duration ? duration->DurationInMinutes : 0.0f;
}

void CUserPerks::ActivatePerk(EPerkId perkId)
{
    // Dividing by a float keeps part minutes, so 90 seconds become 1.5.
    const float bonusMinutes = _sideJob.GetPerkDurationBonusSeconds(perkId) / 60.0f;
    ActivatePerkCore(perkId, bonusMinutes);
}

void CUserPerks::ActivateOrExtendPerk(EPerkId perkId)
{
    const CPerk* perk = GetPerkById(perkId);
    // A running perk is extended by its own stored duration, without the side-job bonus; one that
    // is missing or has lapsed goes through a normal activation, which includes it.
    if (perk && perk->IsActive())
    {
        ExtendPerkInMinutes(perkId, perk->PerkDurationInMinutes());
        return;
    }
    ActivatePerk(perkId);
}

CUserPerks::CBonusValues CUserPerks::GetGameplayData()
{
    // While perks are locked, no snapshot is taken and no pop-up signal is sent.
    if (!_unlockConditionManager.IsUnlocked(EUnlockConditionId::PerkUnlock))
    {
        return {};
    }
    // Taken at the first call only, so a perk that runs out during the mission still counts when
    // the values are asked for again.
    if (!_gameplaySnapshot)
    {
        _gameplaySnapshot = GetPerksActivatedBeforeMissionStart();
    }
    CBonusValues values;
    for (const CPerk& perk : *_gameplaySnapshot)
    {
        // Used by reload speed and magazine size alone; the other perks give the same value with
        // or without the lucky wheel bonus.
        const float boosted = perk.HasLuckyWheelBonus() ? 3.0f : 1.0f;
        switch (perk.PerkId())
        {
        case EPerkId::Silencer:
            values.push_back(CBonusValue::CreateNew(EBonusValueId::Silencer));
            break;
        case EPerkId::ThermalVision:
            values.push_back(CBonusValue::CreateNew(EBonusValueId::ThermalVision));
            break;
        case EPerkId::ParalyzingAmmo:
            values.push_back(CBonusValue::CreateNew(EBonusValueId::ParalyzingAmmo));
            break;
        case EPerkId::ExplosiveAmmo:
            values.push_back(CBonusValue::CreateNew(EBonusValueId::ExplosiveAmmo));
            break;
        case EPerkId::ForceAmmo:
            values.push_back(CPercentBonusValue::CreateNew(EBonusValueId::WeaponForce, 2.0f));
            break;
        case EPerkId::ReloadSpeed:
            values.push_back(CPercentBonusValue::CreateNew(EBonusValueId::ReloadSpeed, boosted));
            break;
        case EPerkId::MagazineSize:
            values.push_back(CPercentBonusValue::CreateNew(EBonusValueId::MagazineSize, boosted));
            break;
        case EPerkId::BleedingAmmo:
            values.push_back(CBonusValue::CreateNew(EBonusValueId::BleedingAmmo));
            break;
        case EPerkId::PiercingAmmo:
            values.push_back(CBonusValue::CreateNew(EBonusValueId::PiercingAmmo));
            break;
        case EPerkId::FireAmmo:
            values.push_back(CBonusValue::CreateNew(EBonusValueId::FireAmmo));
            break;
        // Other ids add nothing, so the result can be empty although the snapshot is not.
        default:
            break;
        }
    }
    // Sent on each call that gets past the unlock check, so asking for the data is not free of
    // side effects.
    _eventBus.Send(CUpdatePerkPopUpCooldownSignal(!values.empty()));
    return values;
}

void CUserPerks::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    // A retry goes from one mission straight into the next and keeps the perks of the first press.
    if (signal.GameMode && signal.GameMode->Id() == EGameMode::GamePlay && signal.NextGameMode != EGameMode::GamePlay)
    {
        // Going from gameplay to another mode gets here; going from gameplay to gameplay does not.
        ResetGameplayData();
    }
}

void CUserPerks::OnMissionEnd(const CMissionEndSignal& signal)
{
    // After any other result this handler leaves the lucky wheel marks in place, so the bonus
    // lasts until a mission is won.
    if (signal.ResultType != EMissionResultType::Success)
    {
        return;
    }
    ResetGameplayData();
    for (const CPerk& perk : Perks())
    {
        // The walk gives read-only perks, so the one to change is looked up by its id.
        if (CPerk* own = GetPerkById(perk.PerkId()))
        {
            own->ResetLuckyWheelBonus();
        }
    }
}

float CUserPerks::LuckyWheelExtendMinutes(EPerkId perkId) const
{
    // The same remote number wins here too; only the fallback differs, being the config's separate
    // lucky wheel extension.
    if (const int remote = RemoteDurationMinutes(); remote != 0)
    {
        return static_cast<float>(remote);
    }
    const auto* duration = _perksConfig.GetConfig().PerkMap().Find(perkId);
    return duration ? duration->LuckyWheelExtendDurationInMinutes : 0.0f;
}

void CUserPerks::LuckyWheelExtendPerkDuration(EPerkId perkId)
{
    ExtendPerkInMinutes(perkId, LuckyWheelExtendMinutes(perkId));
}

void CUserPerks::LuckyWheelBonusPerk(EPerkId perkId)
{
    // A perk the set does not hold is passed over silently. The mark raises the factor in
    // GetGameplayData from 1 to 3.
    if (CPerk* perk = GetPerkById(perkId))
    {
        perk->MarkLuckyWheelBonus();
    }
}

void CUserPerks::SendStatusChangedSignal(EPerkId perkId, bool activated)
{
    _eventBus.Send(CPerkStatusChangedSignal(perkId, activated));
}

void CUserPerks::SendExtendedSignal(std::vector<EPerkId> perkIds)
{
    _eventBus.Send(CPerkExtendedSignal(std::move(perkIds)));
}

void CUserPerks::SendManuallyDeactivatedSignal(EPerkId perkId, int timeLeftInSeconds)
{
    // The signal takes the seconds first and the id second, the reverse of this method's
    // parameters.
    _eventBus.Send(CPerkManuallyDeactivatedSignal(timeLeftInSeconds, perkId));
}

} // namespace Morvik
