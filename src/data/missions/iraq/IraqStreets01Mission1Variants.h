#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the Iraqi market street.
class CIraqStreets01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::IraqStreets01Mission1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
