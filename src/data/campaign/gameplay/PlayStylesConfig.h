#pragma once

#include "data/campaign/gameplay/BasePlayStylesConfig.h"

namespace ServerData
{

/// The play-style shares used while the remote configuration does not give a full list of its own.
class CPlayStylesConfig final : public CBasePlayStylesConfig
{
public:
    CPlayStylesConfig();
};

} // namespace ServerData
