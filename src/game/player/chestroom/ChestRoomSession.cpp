/*
 * Keeps the key, chest and ad counts of one visit and passes them to the chest room, which answers
 * what they mean. Open orders start at 1, while the watched-ad count passed to the room starts at
 * 0. A currency chest takes two steps, opening and then claiming.
 */
#include "game/player/chestroom/ChestRoomSession.h"

#include "platform/core/lifetime/Ref.h"
#include "game/player/chestroom/UserChestRoom.h"

#include <stdexcept>

namespace Morvik
{

CChestRoomSession::CChestRoomSession(CUserChestRoom& chestRoom)
    : _chestRoom(chestRoom), _currentWaveKeysCount(chestRoom.RequiredKeys()), _availableKeys(chestRoom.RequiredKeys())
{
}

bool CChestRoomSession::IsAllChestsOpened() const
{
    return _openedChestCount >= _chestRoom.GetCountChestSlots();
}

bool CChestRoomSession::IsNextChestBestPrize() const
{
    return _chestRoom.IsBestPrizeSlot(NextOpenOrder());
}

int CChestRoomSession::NextChestMultiplier() const
{
    return _chestRoom.GetMultiplier(NextOpenOrder());
}

int CChestRoomSession::NextAdKeysCount() const
{
    return _chestRoom.GetAdKeyReward(_watchedAdsCount);
}

int CChestRoomSession::ConsumeKeyForNextChest()
{
    // Both checks run before either counter changes, so a refused opening costs nothing.
    if (_availableKeys < 1)
    {
        throw std::logic_error("Cannot open a chest without an available key");
    }
    if (IsAllChestsOpened())
    {
        throw std::logic_error("All chests are already opened");
    }
    --_availableKeys;
    // With 2 chests opened this returns 3, the order NextOpenOrder gave just before.
    return ++_openedChestCount;
}

std::shared_ptr<ServerData::IValueEntity> CChestRoomSession::OpenCurrencyChest()
{
    return _chestRoom.GetCurrencyReward(ConsumeKeyForNextChest());
}

std::shared_ptr<ServerData::IValueEntity> CChestRoomSession::OpenBestPrizeChest()
{
    ConsumeKeyForNextChest();
    auto prize = _chestRoom.GetBestReward();
    _chestRoom.HoldBestPrize();
    return prize;
}

void CChestRoomSession::ClaimCurrencyReward(const std::shared_ptr<ServerData::IValueEntity>& reward,
                                            const Platform::CRef<Platform::CObject>& particleSource)
{
    _chestRoom.ClaimReward(reward, particleSource);
}

void CChestRoomSession::AddKeysForWatchedAd(int keysCount)
{
    // NextAdKeysCount depends on this counter, so read the grant before calling here. With 1 key
    // left and 3 granted, 4 are available and the wave count is 3.
    ++_watchedAdsCount;
    _availableKeys += keysCount;
    _currentWaveKeysCount = keysCount;
}

} // namespace Morvik
