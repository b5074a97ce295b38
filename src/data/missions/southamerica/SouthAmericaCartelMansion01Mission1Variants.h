#pragma once

#include "data/missions/MissionVariant.h"

namespace ServerData
{

/// The scripts of the cartel boss's villa in the jungle hills, the first South American mission.
class CSouthAmericaCartelMansion01Mission1Variants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::SouthAmericaCartelMansion01Mission1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override;
};

} // namespace ServerData
