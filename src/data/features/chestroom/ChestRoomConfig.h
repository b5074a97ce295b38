#pragma once

#include "data/features/chestroom/ChestRoomConfigBase.h"

namespace ServerData
{

/// The shipped chest room.
class CChestRoomConfig final : public CChestRoomConfigBase
{
public:
    CChestRoomConfig();
};

} // namespace ServerData
