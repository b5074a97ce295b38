/*
 * Declares the achievements and the handler that earns them from event bus signals. The On methods
 * receive the signals, the TryUnlock methods test the current user's state, and Unlock and
 * Increment pass the outcome to the service. The fields carry what a single signal does not tell:
 * the earlier weapon count, the last health and which scans are finished.
 */
#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/features/design/GameplayConfig.h"

#include <memory>
#include <string>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Tessaro
{
class IAchievementsService;
}

namespace Morvik
{

class CUser;
struct CUserSetSignal;
struct CPlaymodeMissionCompletedSignal;
struct CPlaymodeChapterChangedSignal;
struct CArmoryWeaponUpgradedSignal;
struct CWeaponAddedOrChangedSignal;
struct CTargetHitSignal;
struct CPlayerHealthChangedSignal;
struct CMissionEndSignal;
struct CFakeEventEndSignal;
struct CExplosiveDetonatedRequest;

/// The game's achievements, as the platform knows them.
enum class EAchievement : int
{
    // Values run from 0 without gaps and index the id list in AchievementId; an entry added,
    // removed or moved here needs the same change there.
    BossSlayer,
    MasterSmith,
    NewHorizons,
    ArmsDealer,
    ApexArmory,
    ChapterLegend,
    NarrowEscape,
    HeadshotEventChampion,
    MissionsCompleted,
    BossMissionsCompleted,
    Kills,
    Headshots,
    Explosions,
    WeaponUpgrades,
    WeaponCollection,
};

/// The platform's identifier of an achievement.
const std::string& AchievementId(EAchievement achievement);

/// Turns what happens in the game into achievements: unlocks, steps and the weapon collection's count; and on every
/// player it is handed, unlocks what that player has already earned.
class CAchievementsHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CAchievementsHandler(Tessaro::IAchievementsService& achievementsService, OrvaneEngine::ICtsProvider& ctsProvider,
                         OrvaneEngine::IEventBus& eventBus, CUser& user);

    void Initialize() override;

    static constexpr int ApexArmoryTier = 10;
    // A share of the maximum health, not an amount of health.
    static constexpr float NarrowEscapeHealthThreshold = 0.25f;

private:
    void OnUserSet(const CUserSetSignal& signal);
    void OnMissionCompleted(const CPlaymodeMissionCompletedSignal& signal);
    void OnChapterChanged(const CPlaymodeChapterChangedSignal& signal);
    void OnWeaponUpgraded(const CArmoryWeaponUpgradedSignal& signal);
    void OnWeaponAddedOrChanged(const CWeaponAddedOrChangedSignal& signal);
    void OnTargetHit(const CTargetHitSignal& signal);
    void OnPlayerHealthChanged(const CPlayerHealthChangedSignal& signal);
    void OnMissionEnd(const CMissionEndSignal& signal);
    void OnFakeEventEnd(const CFakeEventEndSignal& signal);
    void OnExplosiveDetonated(const CExplosiveDetonatedRequest& request);

    void UpdateMorvikCollectionProgress();
    void TryUnlockBossSlayer();
    void TryUnlockMasterSmith();
    void TryUnlockNewHorizons();
    void TryUnlockArmsDealer();
    void TryUnlockApexArmory();
    void TryUnlockChapterLegend();
    // Takes the id as an int; callers cast from EWeaponId and the definition casts back.
    bool IsPricedInHardCurrency(int weaponId) const;
    int OwnedCount() const;
    void Unlock(EAchievement achievement);
    void Increment(EAchievement achievement, int steps = 1);

    Tessaro::IAchievementsService& _achievementsService;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    OrvaneEngine::IEventBus& _eventBus;
    // Starts as the constructor's user and is replaced by OnUserSet when its signal carries one.
    Platform::CServiceRef<CUser> _user;
    // Holds the size of the owned list, copies included, not the number of distinct weapons.
    int _lastKnownOwnedCount = 0;
    // These three flags belong to the achievements found by scanning owned weapons, and are set
    // right after the unlock is sent.
    bool _masterSmithUnlocked = false;
    bool _apexArmoryUnlocked = false;
    bool _armsDealerUnlocked = false;
    // Starts at full, so a success before any health signal is no narrow escape.
    float _lastPlayerHealth = ServerData::CGameplayConfig::MaxPlayerHealth;
};

} // namespace Morvik
