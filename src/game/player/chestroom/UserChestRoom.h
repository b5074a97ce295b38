#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/player/chestroom/SavedChestRoomData.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CObject;
template <class T>
class CRef;
} // namespace Platform

namespace ServerData
{
class CChestRoomConfigBase;
class CWeaponsConfigBase;
class IValueEntity;
struct CChestRewardVariant;
} // namespace ServerData

namespace Morvik
{

class CSoftCurrencyInflationHandler;
class CUserOwnedValueEntities;
class CUserPlayModes;
class CUserWeapons;
struct CChestRoomKeyDroneDownedSignal;
struct CEntitiesGainedSignal;

/// The chest room: the keys that key drones drop, and what the room's chests hold. A visit hands all the keys in
/// and opens the chests in order (see CChestRoomSession); every chest but the last holds a random currency, the last
/// one the best prize.
class CUserChestRoom final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CUserChestRoom(OrvaneEngine::IEventBus& eventBus, const ServerData::CChestRoomConfigBase& config,
                   CSoftCurrencyInflationHandler& inflation, CUserOwnedValueEntities& ownedValueEntities, CUserWeapons& weapons,
                   const ServerData::CWeaponsConfigBase& weaponsConfig, CUserPlayModes& playModes);

    void Initialize() override;
    /// Takes the collected keys and an unbooked best prize; nothing leaves the room as it is.
    void Setup(const ServerData::IChestRoomData* data);

    int CollectedKeysCount() const { return _collectedKeysCount; }
    int RequiredKeys() const;
    bool HasAllRequiredKeys() const { return _collectedKeysCount >= RequiredKeys(); }
    /// One more key, up to the keys the room asks for.
    void AddKey();
    /// Hands every collected key in, as a visit starts.
    void ConsumeKeys();

    /// The best-prize chest of a visit was opened; the prize stays owed, and saved, until the claim-prize screen books
    /// it, so a stop before the claim does not lose it.
    void HoldBestPrize();
    bool HasUnclaimedBestPrize() const { return _hasUnclaimedBestPrize; }

    int GetCountChestSlots() const;
    bool IsBestPrizeSlot(int openOrder) const;
    int GetMultiplier(int openOrder) const;
    /// The keys the next watched ad grants, by the ads already watched in this visit.
    int GetAdKeyReward(int watchedAdsCount) const;

    /// Rolls the currency of a chest, scaled to the chapter. Throws std::logic_error for the best-prize chest.
    std::shared_ptr<ServerData::IValueEntity> GetCurrencyReward(int openOrder) const;
    /// The best prize as it would be given now: the cycling weapon the player lacks at this tier, else the first
    /// one-time prize not owned yet, else the fallback.
    std::shared_ptr<ServerData::IValueEntity> GetBestReward() const;
    /// Grants a reward whose particles start from the given element (none: from the screen's centre).
    void ClaimReward(const std::shared_ptr<ServerData::IValueEntity>& reward, const Platform::CRef<Platform::CObject>& particleSource);
    /// The chapter tier rewards are scaled to: the mission's chapter during a mission, else the campaign's current one.
    int GetChapterIndex() const;

    /// The weighted pick of a chest: the first variant whose running weight reaches roll × total, else the last.
    static const ServerData::CChestRewardVariant& PickVariantByWeight(const std::vector<ServerData::CChestRewardVariant>& variants,
                                                                      float roll);

private:
    void OnKeyDroneDowned(const CChestRoomKeyDroneDownedSignal&) { AddKey(); }
    void OnEntitiesGained(const CEntitiesGainedSignal& signal);
    bool IsCyclingPrizeDue(const std::shared_ptr<ServerData::IValueEntity>& prize) const;
    std::shared_ptr<ServerData::IValueEntity> ResolveBestPrize() const;

    OrvaneEngine::IEventBus& _eventBus;
    const ServerData::CChestRoomConfigBase& _config;
    CSoftCurrencyInflationHandler& _inflation;
    CUserOwnedValueEntities& _ownedValueEntities;
    CUserWeapons& _weapons;
    const ServerData::CWeaponsConfigBase& _weaponsConfig;
    CUserPlayModes& _playModes;
    int _collectedKeysCount = 0;
    bool _hasUnclaimedBestPrize = false;
    /// Set while the room books a chest's currency itself, so that booking is not taken for the best prize's.
    bool _isBookingChestReward = false;
};

} // namespace Morvik
