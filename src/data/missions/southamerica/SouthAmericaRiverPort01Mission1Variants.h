#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the river port in the South American jungle.
class CSouthAmericaRiverPort01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::SouthAmericaRiverPort01Mission1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
