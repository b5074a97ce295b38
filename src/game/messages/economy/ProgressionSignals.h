#pragma once

#include "platform/core/text/EnumNames.h"
#include "engine/events/EventBusSignal.h"
#include "data/values/EValueEntity.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ServerData
{
class CCareerRewardConfig;
class IBonusValue;
class IValueEntity;
enum class EChapterId : int;
enum class EDailyRewardId : int;
enum class ELeagueRankId : int;
enum class EMissionLocationId : int;
enum class EMissionType : int;
enum class EPlayStyleId : int;
} // namespace ServerData

namespace Morvik
{

class CLiveEvent;
class CWeapon;
class IMission;
enum class EHeadshotManiaEventState : int;

/// Which feature a prize on the claim-prize menu comes from.
enum class EClaimPrizeContext : int
{
    None = 0,
    HeadshotMania = 1,
    LiveEvent = 2,
    ChestRoom = 3,
    SideJob = 4,
};
ENUM_NAMES(EClaimPrizeContext, None, HeadshotMania, LiveEvent, ChestRoom, SideJob)

/// Which of the lucky wheel's two wheels a spin turns.
enum class ELuckyWheelSpinType : int
{
    None = 0,
    Normal = 1,
    Boosted = 2,
};
ENUM_NAMES(ELuckyWheelSpinType, None, Normal, Boosted)

/// How a mission's reward was multiplied on the result screen.
enum class EMissionRewardMultiplyMethod : int
{
    None = 0,
    RewardedVideo = 1,
    HardCurrency = 2,
};
ENUM_NAMES(EMissionRewardMultiplyMethod, None, RewardedVideo, HardCurrency)

// Events, chest room, lucky wheel, daily rewards and mission rewards

/// The headshot event's state.
struct CFakeEventRefreshSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CFakeEventRefreshSignal(EHeadshotManiaEventState activeState) : ActiveState(activeState) {}

    EHeadshotManiaEventState ActiveState;
};

/// The headshot event ended.
struct CFakeEventEndSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CFakeEventRewardsClaimedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CHeadshotEventPlayerKillsChangedSignal final : OrvaneEngine::IEventBusSignal
{
    CHeadshotEventPlayerKillsChangedSignal(int previousKills, int currentKills) : CurrentKills(currentKills), PreviousKills(previousKills)
    {
    }

    int CurrentKills;
    int PreviousKills;
};

/// A personal milestone of the headshot event was claimed; the reward is scaled to the player.
struct CHeadshotEventPersonalRewardClaimedSignal final : OrvaneEngine::IEventBusSignal
{
    CHeadshotEventPersonalRewardClaimedSignal(int tier, std::shared_ptr<ServerData::IValueEntity> reward)
        : Tier(tier), Reward(std::move(reward))
    {
    }

    int Tier;
    std::shared_ptr<ServerData::IValueEntity> Reward;
};

/// A personal milestone of the headshot event can be claimed.
struct CHeadshotEventPersonalRewardAvailableSignal final : OrvaneEngine::IEventBusSignal
{
    CHeadshotEventPersonalRewardAvailableSignal(int tier, std::shared_ptr<ServerData::IValueEntity> reward)
        : Tier(tier), Reward(std::move(reward))
    {
    }

    int Tier;
    std::shared_ptr<ServerData::IValueEntity> Reward;
};

/// The player tapped a personal milestone beyond the one to claim next.
struct CHeadshotEventPersonalRewardCancelClaimSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The headshot event's queue finished.
struct CHeadshotEventQueueFinishSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CLiveEventProgressRewardClaimedSignal final : OrvaneEngine::IEventBusSignal
{
    CLiveEventProgressRewardClaimedSignal(std::string liveEventInstanceId, std::shared_ptr<ServerData::IValueEntity> reward, int tier)
        : LiveEventInstanceId(std::move(liveEventInstanceId)), Reward(std::move(reward)), Tier(tier)
    {
    }

    std::string LiveEventInstanceId;
    std::shared_ptr<ServerData::IValueEntity> Reward;
    int Tier;
};

/// The blacklist event's contract or reward track changed: its screens repaint.
struct CBlacklistEventContractUpdateSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The blacklist track's bar changed its fill: true on every step of its animation, false once when it ends.
struct CBlacklistEventProgressChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CBlacklistEventProgressChangedSignal(bool isAnimating) : IsAnimating(isAnimating) {}
    bool IsAnimating;
};

/// Open the claim-prize menu for a prize of this context.
struct COpenClaimPrizeSignal final : OrvaneEngine::IEventBusSignal
{
    explicit COpenClaimPrizeSignal(EClaimPrizeContext context) : Context(context) {}
    COpenClaimPrizeSignal(std::optional<std::string> eventInstanceId, std::shared_ptr<ServerData::IValueEntity> reward,
                          EClaimPrizeContext context, int rewardIndex)
        : EventInstanceId(std::move(eventInstanceId)), Reward(std::move(reward)), Context(context), RewardIndex(rewardIndex)
    {
    }

    std::optional<std::string> EventInstanceId;
    std::shared_ptr<ServerData::IValueEntity> Reward;
    EClaimPrizeContext Context = EClaimPrizeContext::None;
    int RewardIndex = 0;
};

/// A key drone was shot down.
struct CChestRoomKeyDroneDownedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CChestRoomKeysChangedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CLuckyWheelSpinStartSignal final : OrvaneEngine::IEventBusSignal
{
    CLuckyWheelSpinStartSignal(ELuckyWheelSpinType type, std::vector<std::shared_ptr<ServerData::IBonusValue>> rewards,
                               bool isVideoRewarded)
        : Type(type), IsVideoRewarded(isVideoRewarded), Rewards(std::move(rewards))
    {
    }

    ELuckyWheelSpinType Type;
    bool IsVideoRewarded;
    std::vector<std::shared_ptr<ServerData::IBonusValue>> Rewards;
};

struct CLuckyWheelFinishedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CLuckyWheelFinishedSignal(bool isPremiumRewardClaimed) : IsPremiumRewardClaimed(isPremiumRewardClaimed) {}

    bool IsPremiumRewardClaimed;
};

struct CDailyRewardClaimedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CDailyRewardClaimedSignal(ServerData::EDailyRewardId day) : Day(day) {}

    ServerData::EDailyRewardId Day;
};

/// The player collected a mission's rewards, multiplied or not.
struct CMissionRewardClaimedSignal final : OrvaneEngine::IEventBusSignal
{
    static CMissionRewardClaimedSignal CreateNormal(std::vector<std::shared_ptr<ServerData::IValueEntity>> rewards,
                                                    ServerData::EMissionType missionType);
    static CMissionRewardClaimedSignal CreateWithMultiplier(float multiplier,
                                                            std::vector<std::shared_ptr<ServerData::IValueEntity>> rewards,
                                                            EMissionRewardMultiplyMethod multiplyMethod,
                                                            ServerData::EMissionType missionType);

    bool IsMultiplied = false;
    float MultiplyModifier = 0.0f;
    EMissionRewardMultiplyMethod MultiplyMethod = EMissionRewardMultiplyMethod::None;
    ServerData::EMissionType MissionType{};
    std::vector<std::shared_ptr<ServerData::IValueEntity>> Rewards;

private:
    CMissionRewardClaimedSignal() = default;
};

// Play modes, campaign, levels and league

/// The current chapter changed.
struct CPlaymodeChapterChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CPlaymodeChapterChangedSignal(ServerData::EChapterId chapterId) : ChapterId(chapterId) {}

    ServerData::EChapterId ChapterId;
};

/// The chapter's current mission changed.
struct CPlaymodeChapterMissionChangeSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CPlaymodeChapterMissionChangeSignal(ServerData::EChapterId chapterId) : ChapterId(chapterId) {}

    ServerData::EChapterId ChapterId;
};

struct CPlaymodeMissionCompletedSignal final : OrvaneEngine::IEventBusSignal
{
    CPlaymodeMissionCompletedSignal(ServerData::EChapterId chapterId, std::shared_ptr<IMission> mission)
        : ChapterId(chapterId), Mission(std::move(mission))
    {
    }

    ServerData::EChapterId ChapterId;
    std::shared_ptr<IMission> Mission;
};

struct CMissionUnclaimedRewardsChangedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CCampaignLocationChosenSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CCampaignLocationChosenSignal(std::vector<ServerData::EMissionLocationId> chosenLocations)
        : ChosenLocations(std::move(chosenLocations))
    {
    }

    std::vector<ServerData::EMissionLocationId> ChosenLocations;
};

struct CNewGamePlusStartedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CNewGamePlusStartedSignal(int cycle) : Cycle(cycle) {}

    int Cycle;
};

struct CPlayStyleCounterChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CPlayStyleCounterChangedSignal(ServerData::EPlayStyleId playStyleId) : PlayStyleId(playStyleId) {}

    ServerData::EPlayStyleId PlayStyleId;
};

/// Raise the player level.
struct CIncreaseLevelSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CLevelIncreasedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CLevelIncreasedSignal(int level) : Level(level) {}

    int Level;
};

struct CLeagueRankUpSignal final : OrvaneEngine::IEventBusSignal
{
};

struct COpenLeaguePromotedMenuSignal final : OrvaneEngine::IEventBusSignal
{
    COpenLeaguePromotedMenuSignal(ServerData::ELeagueRankId prevRankId, ServerData::ELeagueRankId newRankId)
        : PrevRankId(prevRankId), NewRankId(newRankId)
    {
    }

    ServerData::ELeagueRankId PrevRankId;
    ServerData::ELeagueRankId NewRankId;
};

struct CLeagueTabContentPanelSwitchedSignal final : OrvaneEngine::IEventBusSignal
{
};

// Side jobs, weapons and town building

struct CSideJobClientsChangedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The side-job clients of one job type, or of all when no type is given, were refreshed.
struct CSideJobClientsRefreshedSignal final : OrvaneEngine::IEventBusSignal
{
    CSideJobClientsRefreshedSignal() = default;
    explicit CSideJobClientsRefreshedSignal(ServerData::EMissionType jobType) : JobType(jobType) {}

    std::optional<ServerData::EMissionType> JobType;
};

struct CSideJobClientsSeenSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CSideJobCareerClaimSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CCareerRewardClaimedSignal final : OrvaneEngine::IEventBusSignal
{
    CCareerRewardClaimedSignal(const ServerData::CCareerRewardConfig& reward, int rewardIndex) : Reward(&reward), RewardIndex(rewardIndex)
    {
    }

    /// A row of the career table, which outlives every signal.
    const ServerData::CCareerRewardConfig* Reward;
    int RewardIndex;
};

struct CCareerBoostsChangedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// A weapon was added or its tier changed, or one of its parts was upgraded.
struct CWeaponAddedOrChangedSignal final : OrvaneEngine::IEventBusSignal
{
    CWeaponAddedOrChangedSignal(ServerData::EWeaponId weaponId, int weaponTier) : WeaponId(weaponId), WeaponTier(weaponTier) {}
    CWeaponAddedOrChangedSignal(ServerData::EWeaponId weaponId, int weaponTier, ServerData::EWeaponPartType upgradedPart,
                                int upgradedPartLevel)
        : WeaponId(weaponId), WeaponTier(weaponTier), UpgradedPart(upgradedPart), UpgradedPartLevel(upgradedPartLevel)
    {
    }

    void SetAsRewarded() { IsRewarded = true; }

    ServerData::EWeaponId WeaponId;
    int WeaponTier;
    ServerData::EWeaponPartType UpgradedPart = ServerData::EWeaponPartType::None;
    /// -1 when no part was upgraded.
    int UpgradedPartLevel = -1;
    bool IsRewarded = false;
};

struct CWeaponEquippedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CWeaponEquippedSignal(std::shared_ptr<CWeapon> equippedWeapon) : EquippedWeapon(std::move(equippedWeapon)) {}

    std::shared_ptr<CWeapon> EquippedWeapon;
};

struct CShownTryGunsOffersChangedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The armory showed this weapon or item to the player.
struct CArmoryWeaponSeenSignal final : OrvaneEngine::IEventBusSignal
{
    CArmoryWeaponSeenSignal(ServerData::EWeaponId weaponId, ServerData::EValueEntity valueEntity)
        : WeaponId(weaponId), ValueEntity(valueEntity)
    {
    }

    ServerData::EWeaponId WeaponId;
    ServerData::EValueEntity ValueEntity;
};

/// The town-building board changed.
struct CDioramaChangedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CDioramaMenuOpenedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CDioramaMenuClosedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CDioramaClaimOverlayToggledSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CDioramaClaimOverlayToggledSignal(bool isShown) : IsShown(isShown) {}

    bool IsShown;
};

struct CDioramaTutorialLockSignal final : OrvaneEngine::IEventBusSignal
{
    CDioramaTutorialLockSignal(bool isLocked, bool isCloseAllowed) : IsCloseAllowed(isCloseAllowed), IsLocked(isLocked) {}

    bool IsCloseAllowed;
    bool IsLocked;
};

/// A live event became the active one, or the active one was let go (the event may then be none).
struct CLiveEventsStateChangedSignal final : OrvaneEngine::IEventBusSignal
{
    CLiveEventsStateChangedSignal(std::shared_ptr<CLiveEvent> liveEvent, int eventId, bool isActive)
        : LiveEvent(std::move(liveEvent)), EventId(eventId), IsActive(isActive)
    {
    }

    std::shared_ptr<CLiveEvent> LiveEvent;
    /// The kind of the event, 0 without one.
    int EventId;
    bool IsActive;
};

/// The active live event's time to play is over: it stays the active one through its last days to claim, but nothing
/// more can be won in it. Sent once an instance, when the model first sees its end passed.
struct CLiveEventEndedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CLiveEventEndedSignal(std::shared_ptr<CLiveEvent> liveEvent) : LiveEvent(std::move(liveEvent)) {}

    std::shared_ptr<CLiveEvent> LiveEvent;
};

/// The live events were set up from the save or brought up to date from the server.
struct CLiveEventsSetupDataCompletedSignal final : OrvaneEngine::IEventBusSignal
{
};

} // namespace Morvik
