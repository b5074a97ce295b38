#pragma once

#include "data/net/WireFormat.h"

namespace ServerData
{

/// The chest room: how many keys the player has collected, and whether the best prize of a visit was opened and
/// not yet booked.
class IChestRoomData
{
public:
    virtual ~IChestRoomData() = default;
    virtual int CollectedKeysCount() const = 0;
    virtual bool HasUnclaimedBestPrize() const = 0;
};

class CChestRoomDto final : public IChestRoomData
{
public:
    CChestRoomDto() = default;
    explicit CChestRoomDto(int collectedKeysCount, bool hasUnclaimedBestPrize = false)
        : _collectedKeysCount(collectedKeysCount), _hasUnclaimedBestPrize(hasUnclaimedBestPrize)
    {
    }

    int CollectedKeysCount() const override { return _collectedKeysCount; }
    bool HasUnclaimedBestPrize() const override { return _hasUnclaimedBestPrize; }

private:
    int _collectedKeysCount = 0;
    bool _hasUnclaimedBestPrize = false;

    WIRE_FIELDS(CChestRoomDto, _collectedKeysCount, _hasUnclaimedBestPrize)
};

} // namespace ServerData
