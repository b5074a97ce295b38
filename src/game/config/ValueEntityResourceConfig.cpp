/*
 * Finds icon names by size and builds the inline sprite tag that labels use.
 */
#include "game/config/ValueEntityResourceConfig.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Morvik
{

std::string FindIconBySize(const std::vector<SValueEntityIconData>& icons, EValueEntityIconSize size)
{
    // Compares only each entry's Size, so of two Small entries the earlier one wins.
    const auto found = std::ranges::find(icons, size, &SValueEntityIconData::Size);
    return found == icons.end() ? std::string() : found->Icon;
}

std::string TextIconOf(const std::string& textSprite)
{
    return textSprite.empty() ? std::string() : "<sprite name=\"" + textSprite + "\">";
}

std::string CValueEntityResourceConfig::GetIconBySize(EValueEntityIconSize size) const
{
    // Tested before the search, so an EventPoint entry gives an empty name even if its IconData is
    // filled.
    if (Id == ServerData::EValueEntity::EventPoint)
    {
        Platform::LogError("For the EventPoint icon use the live event's own config, which holds the currency icon!");
        return {};
    }
    return FindIconBySize(IconData, size);
}

} // namespace Morvik
