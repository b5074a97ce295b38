#pragma once

#include "data/records/features/ChestRoomDto.h"

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// The chest room's part of the saved player: the keys collected so far.
class CSavedChestRoomData final : public ServerData::IChestRoomData
{
public:
    static constexpr const char* MemberName = "_chestRoomData";

    CSavedChestRoomData() = default;
    explicit CSavedChestRoomData(int collectedKeysCount) : _collectedKeysCount(collectedKeysCount) {}

    int CollectedKeysCount() const override { return _collectedKeysCount; }

    Platform::CJson ToJson() const;
    static CSavedChestRoomData FromJson(const Platform::CJson& json);

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    int _collectedKeysCount = 0;
};

} // namespace Morvik
