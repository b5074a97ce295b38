/*
 * Fills the event's line of the table, where the connection flag decides between a count of points
 * and a fixed note.
 */
#include "game/ui/missionresult/table/MissionProgressEventPanel.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/translation/ITranslation.h"
#include "game/config/ResourceConfigs.h"

#include <string>

namespace Morvik
{

void CMissionProgressEventPanel::Setup(int index, int rewardCount, bool isHaveConnection)
{
    Object().SetSiblingIndex(static_cast<std::size_t>(index));
    // The name's key ends in the event's number: value 3 gives FakeEvent.Name.3.
    SetLabelKey("FakeEvent.Name." + std::to_string(static_cast<int>(_fakeEventId)));
    SetRewardCount(rewardCount);
    // Stored before SetValue, which reads it to choose the text.
    _isHaveConnection = isHaveConnection;
    _eventIcon->Object().SetActive(isHaveConnection);
    SetValue(0);
    RepaintLabel();
}

// The base class's count-up calls this for its steps; without a connection they rewrite the same
// note.
void CMissionProgressEventPanel::SetValue(int value)
{
    if (_isHaveConnection)
    {
        RewardText().SetValue("+" + std::to_string(value));
        return;
    }
    RewardText().SetValue("<sprite name=\"missionresult/no_wifi\"> " + Translation().GetText("Mission.Bonus.NoInternet").value_or(""));
}

REGISTER_COMPONENT(CMissionProgressEventPanel);

} // namespace Morvik
