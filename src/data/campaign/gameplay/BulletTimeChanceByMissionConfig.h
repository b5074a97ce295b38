#pragma once

#include "data/campaign/gameplay/BulletTimeChanceByMissionConfigBase.h"

namespace ServerData
{

/// The kill camera always shows a mission's last kill; after thirty missions it sometimes shows other kills too.
class CBulletTimeChanceByMissionConfig final : public CBulletTimeChanceByMissionConfigBase
{
public:
    CBulletTimeChanceByMissionConfig();
};

} // namespace ServerData
