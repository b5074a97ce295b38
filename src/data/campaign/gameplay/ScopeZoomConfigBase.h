#pragma once

#include "data/campaign/MissionId.h"

#include <vector>

namespace ServerData
{

/// One zoom level of the scope: the factor shown to the player and the one the zoomed field of view is divided by.
struct SScopeZoomOption
{
    float DisplayMultiplier = 1.0f;
    float RealMultiplier = 1.0f;
};

/// The zoom levels of the scope, cycled through by 1-based level, and the missions that show the zoom tutorial hand.
class CScopeZoomConfigBase
{
public:
    virtual ~CScopeZoomConfigBase() = default;

    /// A real multiplier of 0 or less throws std::invalid_argument.
    void AddZoomOption(float displayMultiplier, float realMultiplier);
    /// A mission listed twice throws std::invalid_argument.
    void AddTutorialHandMission(EMissionId missionId, EMissionVariant variant);
    /// Throws std::logic_error when no zoom option is configured.
    void Validate() const;

    const std::vector<SScopeZoomOption>& ZoomOptions() const { return _zoomOptions; }
    /// The option of a level from 1 to the option count; any other level throws std::out_of_range.
    const SScopeZoomOption& GetZoomOption(int level) const;
    int ClampLevel(int level) const;
    /// The level after the given one, back to 1 after the last.
    int GetNextLevel(int currentLevel) const;
    bool IsTutorialHandMission(const CMissionId& missionId) const;

private:
    int OptionCount() const { return static_cast<int>(_zoomOptions.size()); }

    std::vector<SScopeZoomOption> _zoomOptions;
    std::vector<CMissionId> _tutorialHandMissions;
};

} // namespace ServerData
