#pragma once

#include "data/net/WireFormat.h"

namespace ServerData
{

/// The chest room: how many keys the player has collected.
class IChestRoomData
{
public:
    virtual ~IChestRoomData() = default;
    virtual int CollectedKeysCount() const = 0;
};

class CChestRoomDto final : public IChestRoomData
{
public:
    CChestRoomDto() = default;
    explicit CChestRoomDto(int collectedKeysCount) : _collectedKeysCount(collectedKeysCount) {}

    int CollectedKeysCount() const override { return _collectedKeysCount; }

private:
    int _collectedKeysCount = 0;

    WIRE_FIELDS(CChestRoomDto, _collectedKeysCount)
};

} // namespace ServerData
