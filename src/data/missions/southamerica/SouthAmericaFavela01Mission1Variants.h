#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the hillside favela above the road, the second South American mission.
class CSouthAmericaFavela01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::SouthAmericaFavela01Mission1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
