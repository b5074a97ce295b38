#include "game/ui/missionresult/MissionResultMenu.h"
#include "platform/content/Template.h"

namespace Morvik
{

void CMissionResultMenu::SetMissionResult(EMissionResultType resultType, EMissionFailedType failedType)
{
    _resultType = resultType;
    _failedType = failedType;
}

REGISTER_COMPONENT(CMissionResultMenu);

} // namespace Morvik
