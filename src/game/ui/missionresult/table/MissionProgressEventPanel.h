#pragma once

#include "platform/ui/graphics/UiImage.h"
#include "data/features/headshot/FakeEventConfig.h"
#include "game/ui/missionresult/table/MissionProgressPanel.h"

namespace Morvik
{

/// The reward table's line of the headshot event: the points the mission earned for it, or a no-connection note
/// while the event cannot be reached.
class CMissionProgressEventPanel final : public CMissionProgressPanel
{
public:
    void Setup(int index, int rewardCount, bool isHaveConnection);
    void SetValue(int value) override;

private:
    Platform::CRef<Platform::CUiImage> _eventIcon;
    ServerData::EFakeEvent _fakeEventId = ServerData::EFakeEvent::None;
    bool _isHaveConnection = false;

    AUTHORED_FIELDS_EXTEND(CMissionProgressEventPanel, CMissionProgressPanel, _eventIcon, _fakeEventId)
};

} // namespace Morvik
