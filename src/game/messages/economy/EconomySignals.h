#pragma once

#include "platform/core/lifetime/Ref.h"
#include "engine/events/EventBusSignal.h"
#include "data/features/perks/PerkId.h"
#include "data/values/EValueEntity.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class CObject;
}

namespace ServerData
{
class IBonusValue;
class IValueEntity;
enum class EContractId : int;
enum class EContractType : int;
enum class EEntityModificationSource : int;
} // namespace ServerData

namespace Morvik
{

class CContract;
class CPurchase;
class IOffer;
using ServerData::EEntityModificationSource;

// Value entities and rewards

/// A reward and the UI element whose rectangle its fly-to particles start from.
struct CRewardWithVisualSource
{
    std::shared_ptr<ServerData::IValueEntity> Entity;
    /// May be empty: the particles then start from the screen's centre.
    Platform::CRef<Platform::CObject> Source;
};

/// The player gains these entities; the holdings change only through this and its spending twin.
struct CEntitiesGainedSignal final : OrvaneEngine::IEventBusSignal
{
    CEntitiesGainedSignal(EEntityModificationSource source, std::string sourceDetail);
    CEntitiesGainedSignal(EEntityModificationSource source, std::string sourceDetail, std::shared_ptr<ServerData::IValueEntity> entity);
    CEntitiesGainedSignal(EEntityModificationSource source, std::string sourceDetail, CRewardWithVisualSource particle,
                          std::shared_ptr<ServerData::IValueEntity> entity);
    CEntitiesGainedSignal(EEntityModificationSource source, std::string sourceDetail, std::vector<CRewardWithVisualSource> entityParticles,
                          std::vector<std::shared_ptr<ServerData::IValueEntity>> entities);

    /// Some gained entity has this id.
    bool HasEntity(ServerData::EValueEntity id) const;

    EEntityModificationSource Source;
    /// Free detail of the source.
    std::string SourceDetail;
    std::vector<std::shared_ptr<ServerData::IValueEntity>> Entities;
    /// What flies to the top bar.
    std::vector<CRewardWithVisualSource> EntityParticles;
};

/// The player spends these entities.
struct CEntitiesSpendSignal final : OrvaneEngine::IEventBusSignal
{
    CEntitiesSpendSignal(EEntityModificationSource source, std::string sourceDetail,
                         std::vector<std::shared_ptr<ServerData::IValueEntity>> entities)
        : Source(source), SourceDetail(std::move(sourceDetail)), Entities(std::move(entities))
    {
    }

    EEntityModificationSource Source;
    std::string SourceDetail;
    std::vector<std::shared_ptr<ServerData::IValueEntity>> Entities;
};

/// One applied change of the player's holdings.
struct CEntityChangedSignal final : OrvaneEngine::IEventBusSignal
{
    CEntityChangedSignal(std::shared_ptr<ServerData::IValueEntity> valueChange, std::shared_ptr<ServerData::IValueEntity> newValue,
                         EEntityModificationSource source, std::string sourceDetail)
        : ValueChange(std::move(valueChange)), NewValue(std::move(newValue)), Source(source), SourceDetail(std::move(sourceDetail))
    {
    }

    /// The difference.
    std::shared_ptr<ServerData::IValueEntity> ValueChange;
    /// The amount now owned.
    std::shared_ptr<ServerData::IValueEntity> NewValue;
    EEntityModificationSource Source;
    std::string SourceDetail;
};

/// A consumable such as energy changed by this much.
struct CConsumableTransactionSignal final : OrvaneEngine::IEventBusSignal
{
    CConsumableTransactionSignal(ServerData::EValueEntity entityId, int totalChange, int newCount)
        : EntityId(entityId), TotalChange(totalChange), NewCount(newCount)
    {
    }

    ServerData::EValueEntity EntityId;
    int TotalChange;
    int NewCount;
};

/// An owned entity was lost.
struct CEntityLostSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CEntityLostSignal(ServerData::EValueEntity id) : Id(id) {}

    ServerData::EValueEntity Id;
};

/// Play a reward's fly-to particles.
struct CRewardGainedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CRewardGainedSignal(CRewardWithVisualSource reward) : Reward(std::move(reward)) {}

    CRewardWithVisualSource Reward;
};

struct CRewardsGainedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CRewardsGainedSignal(std::vector<CRewardWithVisualSource> rewards = {}, EEntityModificationSource source = {})
        : Source(source), Rewards(std::move(rewards))
    {
    }

    EEntityModificationSource Source;
    std::vector<CRewardWithVisualSource> Rewards;
};

/// Add a bonus value to the player (a lucky-wheel reward was claimed).
struct CAddBonusValueSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CAddBonusValueSignal(std::shared_ptr<ServerData::IBonusValue> bonusValue) : BonusValue(std::move(bonusValue)) {}

    std::shared_ptr<ServerData::IBonusValue> BonusValue;
};

struct CNotEnoughCurrenciesMenuOpenedSignal final : OrvaneEngine::IEventBusSignal
{
};

// Offers

/// An offer is being claimed.
struct CClaimOfferSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CClaimOfferSignal(std::shared_ptr<IOffer> offer) : Offer(std::move(offer)) {}

    std::shared_ptr<IOffer> Offer;
};

/// An offer was claimed; only its guid travels, so the receivers need not keep the offer.
struct CAfterClaimOfferSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CAfterClaimOfferSignal(std::string guid) : Guid(std::move(guid)) {}

    std::string Guid;
};

struct CUserOffersRefreshedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CFreeOfferChangedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CFreeOfferClaimedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CTreasureOfferClaimedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CTreasureOffersRefreshedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The ad-tray offer's video was watched.
struct CAdTrayOfferClaimVideoSignal final : OrvaneEngine::IEventBusSignal
{
};

/// A store purchase was registered.
struct CPurchaseAddedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CPurchaseAddedSignal(std::shared_ptr<CPurchase> purchase) : Purchase(std::move(purchase)) {}

    std::shared_ptr<CPurchase> Purchase;
};

/// A store purchase's contents reached the player, or its pending claim was stored: once its record is saved the
/// store may forget it. The purchase id is none for a subscription bought in this run, whose record is its product's
/// newest one not yet granted.
struct CPurchaseGrantedSignal final : OrvaneEngine::IEventBusSignal
{
    CPurchaseGrantedSignal(std::string productId, std::optional<std::string> purchaseId)
        : ProductId(std::move(productId)), PurchaseId(std::move(purchaseId))
    {
    }

    std::string ProductId;
    std::optional<std::string> PurchaseId;
};

/// A store purchase is about to start: what it buys, named as the card the player pressed names it ("100 Gold", a
/// bundle's title), so that the payment sheet shows that name rather than the store's title of the price's product,
/// which many offers share.
struct CPurchaseShownNameSignal final : OrvaneEngine::IEventBusSignal
{
    CPurchaseShownNameSignal(std::string productId, std::string name) : ProductId(std::move(productId)), Name(std::move(name)) {}

    std::string ProductId;
    std::string Name;
};

/// A registered purchase took the server's record.
struct CPurchasesSyncSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CPurchasesSyncSignal(std::shared_ptr<CPurchase> purchase) : Purchase(std::move(purchase)) {}

    std::shared_ptr<CPurchase> Purchase;
};

/// The energy countdown changed: the server clock became known or the refresh interval changed.
struct CEnergyGenerationTimeChangedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// Claim the ad-tray offer's reward.
struct CAdTrayOfferClaimRewardSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CAdTrayOfferClaimRewardSignal(Platform::CRef<Platform::CObject> particleSource) : ParticleSource(particleSource) {}

    /// The UI object whose rectangle the reward particles start from.
    Platform::CRef<Platform::CObject> ParticleSource;
};

struct CCrateOpeningFinishedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CCrateOpeningFinishedSignal(std::int64_t rewardsClaimTimeInMs) : RewardsClaimTimeInMs(rewardsClaimTimeInMs) {}

    std::int64_t RewardsClaimTimeInMs;
};

// Perks

struct CPerkStatusChangedSignal final : OrvaneEngine::IEventBusSignal
{
    CPerkStatusChangedSignal(ServerData::EPerkId perkId, bool activated) : PerkId(perkId), Activated(activated) {}

    ServerData::EPerkId PerkId;
    bool Activated;
};

struct CPerkExtendedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CPerkExtendedSignal(std::vector<ServerData::EPerkId> extendedPerkIds) : ExtendedPerkIds(std::move(extendedPerkIds)) {}

    std::vector<ServerData::EPerkId> ExtendedPerkIds;
};

struct CPerkManuallyDeactivatedSignal final : OrvaneEngine::IEventBusSignal
{
    CPerkManuallyDeactivatedSignal(int timeLeftInSeconds, ServerData::EPerkId perkId) : TimeLeftInSeconds(timeLeftInSeconds), PerkId(perkId)
    {
    }

    int TimeLeftInSeconds;
    ServerData::EPerkId PerkId;
};

struct CShopPerkStatusChangedSignal final : OrvaneEngine::IEventBusSignal
{
    CShopPerkStatusChangedSignal(ServerData::EPerkId perkId, bool activated) : PerkId(perkId), Activated(activated) {}

    ServerData::EPerkId PerkId;
    bool Activated;
};

struct CShopPerkExtendedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CShopPerkExtendedSignal(std::vector<ServerData::EPerkId> extendedPerkIds) : ExtendedPerkIds(std::move(extendedPerkIds)) {}

    std::vector<ServerData::EPerkId> ExtendedPerkIds;
};

struct CShopPerkManuallyDeactivatedSignal final : OrvaneEngine::IEventBusSignal
{
    CShopPerkManuallyDeactivatedSignal(int timeLeftInSeconds, ServerData::EPerkId perkId)
        : TimeLeftInSeconds(timeLeftInSeconds), PerkId(perkId)
    {
    }

    int TimeLeftInSeconds;
    ServerData::EPerkId PerkId;
};

struct CUpdatePerkPopUpCooldownSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CUpdatePerkPopUpCooldownSignal(bool hasPerksActive) : HasPerksActive(hasPerksActive) {}

    bool HasPerksActive;
};

struct CPerkPopUpMenuClosedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// Play the perk-unlock effect.
struct CPerkUnlockVFXSignal final : OrvaneEngine::IEventBusSignal
{
};

// Contracts

struct CContractsGeneratedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CContractGeneratedSignal final : OrvaneEngine::IEventBusSignal
{
    CContractGeneratedSignal(ServerData::EContractType contractType, ServerData::EContractId contractId)
        : ContractType(contractType), ContractId(contractId)
    {
    }

    ServerData::EContractType ContractType;
    ServerData::EContractId ContractId;
};

struct CContractProgressChangedSignal final : OrvaneEngine::IEventBusSignal
{
    CContractProgressChangedSignal(std::shared_ptr<CContract> contract, int prevProgress)
        : Contract(std::move(contract)), PrevProgress(prevProgress)
    {
    }

    std::shared_ptr<CContract> Contract;
    int PrevProgress;
};

struct CContractRewardClaimedSignal final : OrvaneEngine::IEventBusSignal
{
    CContractRewardClaimedSignal(ServerData::EContractType contractType, ServerData::EContractId contractId, int slot, bool isVideoReward)
        : ContractType(contractType), ContractId(contractId), Slot(slot), IsVideoReward(isVideoReward)
    {
    }

    ServerData::EContractType ContractType;
    ServerData::EContractId ContractId;
    int Slot;
    bool IsVideoReward;
};

struct COpenContractsMenuSignal final : OrvaneEngine::IEventBusSignal
{
    COpenContractsMenuSignal(ServerData::EContractType contractType, bool isLiveEventGoto)
        : ContractType(contractType), IsLiveEventGoto(isLiveEventGoto)
    {
    }

    ServerData::EContractType ContractType;
    /// Opened from a live-event shortcut.
    bool IsLiveEventGoto;
};

/// A contract toast starts.
struct CContractNotificationStartedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// A contract toast ends.
struct CContractNotificationFinishedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CBlacklistContractCompletedSignal final : OrvaneEngine::IEventBusSignal
{
    CBlacklistContractCompletedSignal(std::shared_ptr<CContract> contract, bool isRealtime)
        : Contract(std::move(contract)), IsRealtime(isRealtime)
    {
    }

    std::shared_ptr<CContract> Contract;
    /// Completed while the mission was still running.
    bool IsRealtime;
};

struct CBlacklistContractNotificationStartedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CBlacklistContractNotificationFinishedSignal final : OrvaneEngine::IEventBusSignal
{
};

} // namespace Morvik
