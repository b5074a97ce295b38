#pragma once

#include "data/campaign/gameplay/ScopeZoomConfigBase.h"

namespace ServerData
{

/// The scope's three zoom levels and the missions that teach zooming.
class CScopeZoomConfig final : public CScopeZoomConfigBase
{
public:
    CScopeZoomConfig();
};

} // namespace ServerData
