#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the arctic base on the frozen Siberian coast, the first Siberian mission.
class CSiberiaArcticBase01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::SiberiaArcticBase01Mission1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
