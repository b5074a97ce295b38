#pragma once

#include "data/campaign/CampaignIds.h"

namespace Morvik
{

/// A play mode of the player, created and initialized by the play-modes registry.
class IUserPlayMode
{
public:
    virtual ~IUserPlayMode() = default;

    virtual ServerData::EPlayModeId Id() const = 0;
    virtual void Initialize() = 0;
};

} // namespace Morvik
