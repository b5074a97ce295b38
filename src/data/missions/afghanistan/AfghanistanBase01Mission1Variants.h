#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the Afghan air base, where the tutorial is played.
class CAfghanistanBase01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::AfghanistanBase01Mission1; }

    /// Adds the base's proving grounds to its script (see CMissionVariants::AddProvingGrounds): Variant12, a
    /// target-elimination wave, a prison escape and a truck that waits at the gate; Variant13, the combat drones.
    static void AddProvingGrounds(CMissionVariant& script, CMissionBuilder& builder);

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
