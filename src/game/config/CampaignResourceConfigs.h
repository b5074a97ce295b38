#pragma once

#include "platform/content/Fields.h"
#include "data/campaign/CampaignIds.h"
#include "data/campaign/MissionId.h"
#include "data/campaign/gameplay/BasePlayStylesConfig.h"

#include <string>

namespace Morvik
{

/// What shows one play style: its badge and its name.
struct CPlayStyleResourceConfig
{
    ServerData::EPlayStyleId Id{};
    /// The badge's sprite.
    std::string Badge;
    std::string NameKey;
};

/// The art of one mission location: the map's ground under its chapters, its logo and typeface, and the logo of
/// the chapter-selection card. Sprites are named by their atlas path; an empty one is not shown.
struct CMissionLocationConfig
{
    ServerData::EMissionLocationId Id = ServerData::EMissionLocationId::None;
    std::string ChapterSelectionLogo;
    std::string Background;
    std::string Typeface;
    std::string Logo;

    AUTHORED_FIELDS(CMissionLocationConfig, Id, ChapterSelectionLogo, Background, Typeface, Logo)
};

/// The picture a campaign mission's poster shows beside its step on the map.
struct CMissionPosterConfig
{
    ServerData::EMissionPoster Id = ServerData::EMissionPoster::None;
    std::string Sprite;

    AUTHORED_FIELDS(CMissionPosterConfig, Id, Sprite)
};

} // namespace Morvik
