#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the old works on the edge of a European town.
class CEuropeFactory01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::EuropeFactory01Mission1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
