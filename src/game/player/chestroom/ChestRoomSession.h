#pragma once

#include <memory>

namespace Platform
{
class CObject;
template <class T>
class CRef;
} // namespace Platform

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

class CUserChestRoom;

/// One visit of the chest room, owned by the room's menu: the keys left to spend, the chests opened and the ads
/// watched for more keys. Leaving the room drops it and any key not spent.
class CChestRoomSession final
{
public:
    /// Starts a visit with as many keys as the room asks for; the caller has handed the collected keys in.
    explicit CChestRoomSession(CUserChestRoom& chestRoom);

    int NextOpenOrder() const { return _openedChestCount + 1; }
    bool IsAllChestsOpened() const;
    bool IsNextChestBestPrize() const;
    int NextChestMultiplier() const;
    /// The keys the next watched ad grants.
    int NextAdKeysCount() const;
    /// The keys of the last grant: the first keys, then each ad's.
    int CurrentWaveKeysCount() const { return _currentWaveKeysCount; }
    int AvailableKeys() const { return _availableKeys; }
    bool HasKeys() const { return _availableKeys > 0; }

    /// Spends a key on the next chest and rolls its currency; the reward is granted later by ClaimCurrencyReward.
    /// Throws std::logic_error without a key, after the last chest, and for the best-prize chest (its key is spent).
    std::shared_ptr<ServerData::IValueEntity> OpenCurrencyChest();
    /// Spends a key on the next chest and returns the best prize, which the prize-claim screen grants; the room holds it
    /// as owed until then.
    std::shared_ptr<ServerData::IValueEntity> OpenBestPrizeChest();
    void ClaimCurrencyReward(const std::shared_ptr<ServerData::IValueEntity>& reward,
                             const Platform::CRef<Platform::CObject>& particleSource);
    /// After a rewarded ad granted these keys.
    void AddKeysForWatchedAd(int keysCount);

private:
    /// The open order of the chest the key opens.
    int ConsumeKeyForNextChest();

    CUserChestRoom& _chestRoom;
    int _currentWaveKeysCount = 0;
    int _openedChestCount = 0;
    int _watchedAdsCount = 0;
    int _availableKeys = 0;
};

} // namespace Morvik
