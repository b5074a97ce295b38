#pragma once

#include "platform/ui/Color.h"
#include "game/results/PlayerResultsData.h"
#include "game/ui/missionresult/table/MissionProgressPanel.h"

#include <optional>

namespace Morvik
{

/// A line of the reward table for the level's reward or one kind of mission bonus, with a badge of how often the
/// bonus was earned.
class CMissionProgressGeneralPanel final : public CMissionProgressPanel
{
public:
    void Setup(int index, std::string labelKey, const CRewardEntity& reward, const Platform::SColor& textColor,
               std::optional<int> count = std::nullopt);

    bool IsCountShown() const { return _countHolder->ActiveSelf(); }

private:
    Platform::CRef<OrvaneEngine::CUiComponentText> _countText;
    Platform::CRef<Platform::CObject> _countHolder;

    AUTHORED_FIELDS_EXTEND(CMissionProgressGeneralPanel, CMissionProgressPanel, _countText, _countHolder)
};

} // namespace Morvik
