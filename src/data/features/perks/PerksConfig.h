#pragma once

#include "data/features/perks/PerksBaseConfig.h"

namespace ServerData
{

/// The shipped perk table.
class CPerksConfig final : public CPerksBaseConfig
{
public:
    CPerksConfig();
};

} // namespace ServerData
