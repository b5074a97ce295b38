/*
 * Starts the scene animation whose id a mission event names and has the director wait the event's
 * seconds, so the wait follows the script and not the animation's own end.
 */
#include "game/mission/events/MissionAnimationController.h"

#include "platform/core/Log.h"
#include "data/missions/MissionEvent.h"
#include "game/mission/scene/MissionAnimation.h"

namespace Morvik
{

EMissionEventStartResult CMissionAnimationController::StartEvent(const ServerData::IMissionEvent& missionEvent, int)
{
    const auto& animationEvent = dynamic_cast<const ServerData::CMissionAnimation&>(missionEvent);
    // Null references are passed over, and the first animation with the id wins.
    for (const Platform::CRef<CMissionAnimation>& animation : _missionAnimations)
    {
        if (animation && animation->AnimationId() == animationEvent.AnimationId)
        {
            animation->Play();
            return EMissionEventStartResult::WaitForTime;
        }
    }
    Platform::LogError("Animation not found: {}", Platform::EnumName(animationEvent.AnimationId));
    return EMissionEventStartResult::Skipped;
}

} // namespace Morvik
