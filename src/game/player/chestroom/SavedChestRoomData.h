#pragma once

#include "data/records/features/ChestRoomDto.h"

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// The chest room's part of the saved player: the keys collected so far, and a best prize opened but not booked.
class CSavedChestRoomData final : public ServerData::IChestRoomData
{
public:
    static constexpr const char* MemberName = "_chestRoomData";

    CSavedChestRoomData() = default;
    explicit CSavedChestRoomData(int collectedKeysCount, bool hasUnclaimedBestPrize = false)
        : _collectedKeysCount(collectedKeysCount), _hasUnclaimedBestPrize(hasUnclaimedBestPrize)
    {
    }

    int CollectedKeysCount() const override { return _collectedKeysCount; }
    bool HasUnclaimedBestPrize() const override { return _hasUnclaimedBestPrize; }

    Platform::CJson ToJson() const;
    static CSavedChestRoomData FromJson(const Platform::CJson& json);

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    int _collectedKeysCount = 0;
    bool _hasUnclaimedBestPrize = false;
};

} // namespace Morvik
