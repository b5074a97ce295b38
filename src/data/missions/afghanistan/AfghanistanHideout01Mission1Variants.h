#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the Afghan cave hideout, the chapter's second mission.
class CAfghanistanHideout01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::AfghanistanHideout01Mission1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
