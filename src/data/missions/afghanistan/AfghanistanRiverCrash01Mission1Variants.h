#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the Afghan river gorge where a transport plane came down, the chapter's third mission.
class CAfghanistanRiverCrash01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::AfghanistanRiverCrash01Mission1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
