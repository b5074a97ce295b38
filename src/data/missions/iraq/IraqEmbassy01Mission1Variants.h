#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the embassy in Iraq. The waypoints they use are listed with the script.
class CIraqEmbassy01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::IraqEmbassy01Mission1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
