#pragma once

#include "platform/content/Fields.h"
#include "platform/ui/Color.h"
#include "data/features/perks/PerkId.h"

#include <string>

namespace Morvik
{

/// How a perk's card looks: its icon, the picture behind the card and the tint laid over it (atlas sprites).
struct CPerkCardData
{
    ServerData::EPerkId Id = ServerData::EPerkId::None;
    std::string Sprite;
    std::string CardBackground;
    Platform::SColor BackgroundColor = Platform::SColor::White();

    AUTHORED_FIELDS(CPerkCardData, Id, Sprite, CardBackground, BackgroundColor)
};

} // namespace Morvik
