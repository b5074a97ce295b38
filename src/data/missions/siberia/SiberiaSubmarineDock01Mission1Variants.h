#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the submarine base in its Siberian fjord, the second Siberian mission.
class CSiberiaSubmarineDock01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::SiberiaSubmarineDock01Mission1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
