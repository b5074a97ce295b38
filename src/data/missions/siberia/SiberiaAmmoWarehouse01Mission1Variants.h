#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the ammunition depot in the Siberian taiga.
class CSiberiaAmmoWarehouse01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::SiberiaAmmoWarehouse01Mission1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
