/*
 * Holds the scope's zoom levels and the missions with the tutorial hand, rejecting bad entries as
 * they are added. Levels count from 1 in the order the options were added, and lookups translate
 * them to vector positions. Validate is a separate step for the end of setup, because an empty
 * table can't be noticed while adding.
 */
#include "data/campaign/gameplay/ScopeZoomConfigBase.h"

#include "platform/core/text/Format.h"

#include <algorithm>
#include <stdexcept>

namespace ServerData
{

void CScopeZoomConfigBase::AddZoomOption(float displayMultiplier, float realMultiplier)
{
    // Written so that NaN fails as well: the field of view is divided by it.
    if (!(realMultiplier > 0.0f))
    {
        throw std::invalid_argument(Platform::Format("Scope zoom real multiplier must be positive, got {0}.", realMultiplier));
    }
    _zoomOptions.push_back({displayMultiplier, realMultiplier});
}

void CScopeZoomConfigBase::AddTutorialHandMission(EMissionId missionId, EMissionVariant variant)
{
    CMissionId mission(missionId, variant);
    // Missions compare by level and variant, so another variant of the same level is accepted.
    if (IsTutorialHandMission(mission))
    {
        throw std::invalid_argument(Platform::Format("Scope zoom tutorial hand mission {0} {1} is defined more than once.",
                                                     Platform::EnumName(missionId), Platform::EnumName(variant)));
    }
    _tutorialHandMissions.push_back(mission);
}

void CScopeZoomConfigBase::Validate() const
{
    if (_zoomOptions.empty())
    {
        throw std::logic_error("Scope zoom options are not configured.");
    }
}

const SScopeZoomOption& CScopeZoomConfigBase::GetZoomOption(int level) const
{
    if (level < 1 || level > OptionCount())
    {
        throw std::out_of_range(Platform::Format("Scope zoom level {0} is out of range, configured options: {1}.", level, OptionCount()));
    }
    return _zoomOptions[static_cast<std::size_t>(level - 1)];
}

// Brings a level from outside into the configured range instead of throwing as GetZoomOption does.
int CScopeZoomConfigBase::ClampLevel(int level) const
{
    if (level <= 1)
    {
        return 1;
    }
    return level >= OptionCount() ? OptionCount() : level;
}

int CScopeZoomConfigBase::GetNextLevel(int currentLevel) const
{
    // Without options there is no level to cycle through; 1 keeps the modulo defined.
    int count = std::max(OptionCount(), 1);
    // With three options, 1 gives 2, 2 gives 3, and 3 gives 3 % 3 + 1 = 1. Clamping comes first,
    // so 7 counts as 3 and also leads to 1.
    return ClampLevel(currentLevel) % count + 1;
}

bool CScopeZoomConfigBase::IsTutorialHandMission(const CMissionId& missionId) const
{
    return std::ranges::find(_tutorialHandMissions, missionId) != _tutorialHandMissions.end();
}

} // namespace ServerData
