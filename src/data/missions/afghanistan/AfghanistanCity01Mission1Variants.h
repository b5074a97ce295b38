#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the Afghan town with its bazaar and mosque, the chapter's third mission.
class CAfghanistanCity01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::AfghanistanCity01Mission1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
