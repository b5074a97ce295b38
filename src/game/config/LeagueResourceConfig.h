#pragma once

#include "platform/content/Fields.h"
#include "platform/ui/Color.h"
#include "data/features/leagues/LeaguesConfigBase.h"

#include <string>
#include <vector>

namespace Morvik
{

/// How a league looks: its badge (an atlas sprite), its colour, and the colours of its name and of the strip
/// behind its title.
struct CLeagueResourceConfig
{
    ServerData::ELeagueRankId Id = ServerData::ELeagueRankId::None;
    std::string Icon;
    Platform::SColor Color = Platform::SColor::White();
    Platform::SColor NameColor = Platform::SColor::White();
    Platform::SColor TitleBgColor = Platform::SColor::White();

    /// Every league from the lowest to the highest; the same list on every call.
    static const std::vector<ServerData::ELeagueRankId>& GetAllRanks();

    AUTHORED_FIELDS(CLeagueResourceConfig, Id, Icon, Color, NameColor, TitleBgColor)
};

} // namespace Morvik
