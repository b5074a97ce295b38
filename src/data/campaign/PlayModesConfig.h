#pragma once

#include "data/campaign/PlayModesConfigBase.h"

namespace ServerData
{

/// The play modes of the game: the campaign, duels and side jobs. Building it builds the whole campaign table.
class CPlayModesConfig final : public CPlayModesConfigBase
{
public:
    CPlayModesConfig();
};

} // namespace ServerData
