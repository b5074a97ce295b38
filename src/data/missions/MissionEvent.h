#pragma once

#include "data/missions/MissionScriptIds.h"

namespace ServerData
{

/// One step of a level script, played in order: a wave, a hostage rescue or a scene animation.
class IMissionEvent
{
public:
    virtual ~IMissionEvent() = default;
    /// The seconds the event lasts when it ends by time; 0 when it does not.
    virtual float EndTimeInSec() const = 0;
};

/// The player frees a hostage; the mission is a hostage mission once a script holds one.
class CHostageRescueEvent final : public IMissionEvent
{
public:
    explicit CHostageRescueEvent(EHostageId hostageId) : HostageId(hostageId) {}

    float EndTimeInSec() const override { return 0.0f; }

    const EHostageId HostageId;
};

/// A scene animation that plays for a while.
class CMissionAnimation final : public IMissionEvent
{
public:
    CMissionAnimation(EMissionAnimationId animationId, float endTimeInSec) : AnimationId(animationId), _endTimeInSec(endTimeInSec) {}

    float EndTimeInSec() const override { return _endTimeInSec; }

    const EMissionAnimationId AnimationId;

private:
    float _endTimeInSec;
};

/// The chance of the chest-room key drone to turn up. Scripts never add it: mission gameplay puts one at the head of
/// every script's events.
class CKeyDroneSpawnEvent final : public IMissionEvent
{
public:
    float EndTimeInSec() const override { return 0.0f; }
};

} // namespace ServerData
