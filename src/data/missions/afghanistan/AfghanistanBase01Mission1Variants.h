#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the Afghan air base, where the tutorial is played.
class CAfghanistanBase01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::AfghanistanBase01Mission1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
