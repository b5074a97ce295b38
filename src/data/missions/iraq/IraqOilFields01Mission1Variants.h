#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the Iraqi oil fields.
class CIraqOilFields01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::IraqOilFields01Mission1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
