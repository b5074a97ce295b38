#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the thermal power plant on the wet European plain, the first European mission.
class CEuropePowerPlant01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::EuropePowerPlant01Mission1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
