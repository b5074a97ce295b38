#pragma once

#include "platform/core/lifetime/Ref.h"
#include "engine/events/Event.h"
#include "game/mission/events/MissionEventController.h"

#include <vector>

namespace Morvik
{

class CMissionAnimation;

/// Plays a scene animation that a level script names, and lets the director wait the event's seconds.
class CMissionAnimationController final : public IMissionEventController
{
public:
    void Setup(std::vector<Platform::CRef<CMissionAnimation>> missionAnimations) { _missionAnimations = std::move(missionAnimations); }
    OrvaneEngine::CEvent<void>& EventCompleted() override { return _eventCompleted; }
    EMissionEventStartResult StartEvent(const ServerData::IMissionEvent& missionEvent, int waveIndex) override;

private:
    OrvaneEngine::CEvent<void> _eventCompleted{"mission_animation_completed"};
    std::vector<Platform::CRef<CMissionAnimation>> _missionAnimations;
};

} // namespace Morvik
