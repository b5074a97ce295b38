#pragma once

#include "data/campaign/CampaignIds.h"

namespace ServerData
{

/// The config of one play mode, registered under its id in the play-modes registry.
class CPlayModeConfig
{
public:
    virtual ~CPlayModeConfig() = default;
    virtual EPlayModeId Id() const = 0;
};

} // namespace ServerData
