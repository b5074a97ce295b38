/*
 * Handlers turn game signals into calls on the achievements service, passing through AchievementId
 * for the platform's name. Several unlocks can be reached in two ways: from a live signal, or from
 * OnUserSet, which examines the player's saved state. Stepped achievements grow from live signals
 * alone, while the weapon collection is sent as a total. Health signals are remembered until the
 * mission's end, where the narrow escape is judged.
 */
#include "game/analytics/AchievementsHandler.h"

#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "data/missions/EBodyPart.h"
#include "data/values/EValueEntity.h"
#include "data/values/IValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "services/achievements/AchievementsService.h"
#include "game/hits/HitInfo.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/gameplay/EAgentState.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"

#include <algorithm>
#include <array>
#include <set>

namespace Morvik
{

using ServerData::EChapterId;
using ServerData::EMissionType;

// The enum's value is the index into the list, so both must keep the same order: Kills is 10 and
// yields "morvik.kills". A value past the list makes at() throw std::out_of_range. The list is
// static, so the returned reference stays valid after the call.
const std::string& AchievementId(EAchievement achievement)
{
    // As the platform's console names them.
    static const std::array<std::string, 15> ids = {"morvik.boss_slayer",
                                                    "morvik.master_smith",
                                                    "morvik.new_horizons",
                                                    "morvik.arms_dealer",
                                                    "morvik.apex_armory",
                                                    "morvik.chapter_legend",
                                                    "morvik.narrow_escape",
                                                    "morvik.headshot_champion",
                                                    "morvik.missions_completed",
                                                    "morvik.bosses_defeated",
                                                    "morvik.kills",
                                                    "morvik.headshots",
                                                    "morvik.explosions",
                                                    "morvik.weapon_upgrades",
                                                    "morvik.weapon_collection"};
    return ids.at(static_cast<std::size_t>(achievement));
}

CAchievementsHandler::CAchievementsHandler(Tessaro::IAchievementsService& achievementsService, OrvaneEngine::ICtsProvider& ctsProvider,
                                           OrvaneEngine::IEventBus& eventBus, CUser& user)
    : _achievementsService(achievementsService), _ctsProvider(ctsProvider), _eventBus(eventBus), _user(&user)
{
}

void CAchievementsHandler::Initialize()
{
    // Started without waiting: the subscriptions below are made whether or not the service has
    // finished initializing.
    _achievementsService.InitializeAsync(_ctsProvider.Token()).Forget();
    _eventBus.AddTaskHandler(this, &CAchievementsHandler::OnExplosiveDetonated);
    _eventBus.Subscribe(this, &CAchievementsHandler::OnUserSet);
    _eventBus.Subscribe(this, &CAchievementsHandler::OnMissionCompleted);
    _eventBus.Subscribe(this, &CAchievementsHandler::OnChapterChanged);
    _eventBus.Subscribe(this, &CAchievementsHandler::OnWeaponUpgraded);
    _eventBus.Subscribe(this, &CAchievementsHandler::OnWeaponAddedOrChanged);
    _eventBus.Subscribe(this, &CAchievementsHandler::OnTargetHit);
    _eventBus.Subscribe(this, &CAchievementsHandler::OnPlayerHealthChanged);
    _eventBus.Subscribe(this, &CAchievementsHandler::OnMissionEnd);
    _eventBus.Subscribe(this, &CAchievementsHandler::OnFakeEventEnd);
}

void CAchievementsHandler::OnUserSet(const CUserSetSignal& signal)
{
    // A signal without a user keeps the previous one, and the checks below still run against it.
    if (signal.User)
    {
        _user = signal.User.Get();
    }
    // Recorded so that weapons already owned now do not look like new ones to
    // OnWeaponAddedOrChanged.
    _lastKnownOwnedCount = OwnedCount();
    UpdateMorvikCollectionProgress();
    TryUnlockBossSlayer();
    TryUnlockMasterSmith();
    TryUnlockNewHorizons();
    TryUnlockArmsDealer();
    TryUnlockApexArmory();
    TryUnlockChapterLegend();
}

void CAchievementsHandler::OnMissionCompleted(const CPlaymodeMissionCompletedSignal& signal)
{
    if (!signal.Mission)
    {
        return;
    }
    switch (signal.Mission->Type())
    {
    case EMissionType::Normal:
        Increment(EAchievement::MissionsCompleted);
        break;
    case EMissionType::Bosses:
        // The unlock is sent for every completed boss mission along with the step; no flag here
        // holds back repeats.
        Unlock(EAchievement::BossSlayer);
        Increment(EAchievement::BossMissionsCompleted);
        break;
    default:
        break;
    }
}

void CAchievementsHandler::OnChapterChanged(const CPlaymodeChapterChangedSignal& signal)
{
    if (signal.ChapterId == EChapterId::Chapter3)
    {
        Unlock(EAchievement::NewHorizons);
    }
    // Asked on any chapter change, not just on reaching a certain one, because the test looks at
    // whether Chapter15 is complete.
    TryUnlockChapterLegend();
}

void CAchievementsHandler::OnWeaponUpgraded(const CArmoryWeaponUpgradedSignal&)
{
    Increment(EAchievement::WeaponUpgrades);
    // Any upgrade may be the one that completes a weapon, so the owned weapons are scanned again
    // until one is found fully upgraded.
    TryUnlockMasterSmith();
}

void CAchievementsHandler::OnWeaponAddedOrChanged(const CWeaponAddedOrChangedSignal& signal)
{
    // A signal that names an upgraded part concerns a weapon's parts; neither the collection nor
    // the checks below take it into account.
    if (signal.UpgradedPart != ServerData::EWeaponPartType::None)
    {
        return;
    }
    UpdateMorvikCollectionProgress();
    TryUnlockApexArmory();
    // Rewarded weapons have counted towards the collection and the tier check by now, but do not
    // earn ArmsDealer on this path.
    if (_armsDealerUnlocked || signal.IsRewarded)
    {
        return;
    }
    const int owned = OwnedCount();
    // The signal also reports changes, so the count decides: going from 4 to 5 passes, while
    // staying at 5 does not, whatever the weapon's price.
    const bool grew = owned > _lastKnownOwnedCount;
    _lastKnownOwnedCount = owned;
    if (grew && IsPricedInHardCurrency(static_cast<int>(signal.WeaponId)))
    {
        Unlock(EAchievement::ArmsDealer);
        _armsDealerUnlocked = true;
    }
}

void CAchievementsHandler::OnTargetHit(const CTargetHitSignal& signal)
{
    if (!signal.IsAgentHit)
    {
        return;
    }
    // Counts the change from living to dead, so further hits on a dead agent add no kills.
    if (signal.OnHitState != EAgentState::Dead && signal.CurrentState == EAgentState::Dead)
    {
        Increment(EAchievement::Kills);
    }
    // Judged apart from the kill: an unblocked head hit that kills adds one step to Kills and one
    // to Headshots.
    if (!signal.IsBlockedHit && signal.HitPart == ServerData::EBodyPart::Head)
    {
        Increment(EAchievement::Headshots);
    }
}

void CAchievementsHandler::OnPlayerHealthChanged(const CPlayerHealthChangedSignal& signal)
{
    _lastPlayerHealth = signal.Health;
}

void CAchievementsHandler::OnMissionEnd(const CMissionEndSignal& signal)
{
    // The health last reported is compared as a share of the maximum, and strictly: a share of 0.2
    // unlocks, exactly 0.25 does not. A mission that was not a success never does.
    if (signal.ResultType == EMissionResultType::Success &&
        _lastPlayerHealth / ServerData::CGameplayConfig::MaxPlayerHealth < NarrowEscapeHealthThreshold)
    {
        Unlock(EAchievement::NarrowEscape);
    }
    // Back to full after any result, so a following mission without a health signal is judged at a
    // share of 1 and not by this mission's health.
    _lastPlayerHealth = ServerData::CGameplayConfig::MaxPlayerHealth;
}

void CAchievementsHandler::OnFakeEventEnd(const CFakeEventEndSignal&)
{
    // The position is read from the user when the event ends, and first place alone counts.
    if (_user->FakeEvents().HeadshotEventLeaderboardPosition() == 1)
    {
        Unlock(EAchievement::HeadshotEventChampion);
    }
}

void CAchievementsHandler::OnExplosiveDetonated(const CExplosiveDetonatedRequest& request)
{
    // Detonations with other damage sources are left uncounted.
    if (request.DamageSourceType == EDamageSourceType::Explosion || request.DamageSourceType == EDamageSourceType::ExplosionAmmo)
    {
        Increment(EAchievement::Explosions);
    }
}

void CAchievementsHandler::UpdateMorvikCollectionProgress()
{
    // Copies of one weapon count once: owning ids A, A and B sends 2. The whole count is sent each
    // time, not a step, so calling this again for the same weapons sends the same number.
    std::set<ServerData::EWeaponId> distinct;
    for (const auto& weapon : _user->Weapons().Owned())
    {
        distinct.insert(weapon->Id());
    }
    _achievementsService.SetMinimumProgress(AchievementId(EAchievement::WeaponCollection), static_cast<int>(distinct.size()));
}

void CAchievementsHandler::TryUnlockBossSlayer()
{
    // Reads the campaign's record, so a boss mission completed before this handler was listening
    // still counts.
    if (_user->PlayModes().GetCampaign().GetCompletedMissions(EMissionType::Bosses) > 0)
    {
        Unlock(EAchievement::BossSlayer);
    }
}

void CAchievementsHandler::TryUnlockMasterSmith()
{
    // Once set, the flag spares the scan of owned weapons on later upgrades.
    if (_masterSmithUnlocked)
    {
        return;
    }
    const auto& owned = _user->Weapons().Owned();
    if (std::ranges::any_of(owned, [](const auto& weapon) { return weapon->IsFullyUpgraded(); }))
    {
        Unlock(EAchievement::MasterSmith);
        _masterSmithUnlocked = true;
    }
}

void CAchievementsHandler::TryUnlockNewHorizons()
{
    const auto chapter = _user->PlayModes().GetCampaign().GetChapter(EChapterId::Chapter3);
    // The chapter may be missing from the campaign, which is treated as not unlocked.
    if (chapter && chapter->IsUnlocked())
    {
        Unlock(EAchievement::NewHorizons);
    }
}

void CAchievementsHandler::TryUnlockArmsDealer()
{
    if (_armsDealerUnlocked)
    {
        return;
    }
    const auto& owned = _user->Weapons().Owned();
    if (std::ranges::any_of(owned, [this](const auto& weapon) { return IsPricedInHardCurrency(static_cast<int>(weapon->Id())); }))
    {
        Unlock(EAchievement::ArmsDealer);
        // This also ends the price check in OnWeaponAddedOrChanged, which tests the same flag.
        _armsDealerUnlocked = true;
    }
}

void CAchievementsHandler::TryUnlockApexArmory()
{
    if (_apexArmoryUnlocked)
    {
        return;
    }
    const auto& owned = _user->Weapons().Owned();
    // With ApexArmoryTier at 10 this asks for a tier above 9, so a tier 9 weapon fails and a tier
    // 10 weapon passes.
    if (std::ranges::any_of(owned, [](const auto& weapon) { return weapon->Tier() > ApexArmoryTier - 1; }))
    {
        Unlock(EAchievement::ApexArmory);
        _apexArmoryUnlocked = true;
    }
}

void CAchievementsHandler::TryUnlockChapterLegend()
{
    const auto chapter = _user->PlayModes().GetCampaign().GetChapter(EChapterId::Chapter15);
    if (chapter && chapter->IsComplete())
    {
        Unlock(EAchievement::ChapterLegend);
    }
}

bool CAchievementsHandler::IsPricedInHardCurrency(int weaponId) const
{
    const auto& price = _user->Weapons().GetWeaponConfig(static_cast<ServerData::EWeaponId>(weaponId)).Price();
    // A weapon whose config has no price is not priced in hard currency, so the price is tested
    // before its id is read.
    return price && price->Id() == ServerData::EValueEntity::HardCurrency;
}

int CAchievementsHandler::OwnedCount() const
{
    // Counts owned entries, copies included, unlike the distinct ids of the collection's progress.
    return static_cast<int>(_user->Weapons().Owned().size());
}

void CAchievementsHandler::Unlock(EAchievement achievement)
{
    _achievementsService.Unlock(AchievementId(achievement));
}

void CAchievementsHandler::Increment(EAchievement achievement, int steps)
{
    _achievementsService.Increment(AchievementId(achievement), steps);
}

} // namespace Morvik
