#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the dam in its Alpine valley, the third European mission.
class CEuropeDam01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::EuropeDam01Mission1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
