#pragma once

namespace Morvik
{

/// The mission's game clock as the kill camera and the freeze see it: its scale, which drives agents, vehicles and
/// every game-time tick.
class IGameClock
{
public:
    virtual ~IGameClock() = default;
    virtual float GameTimeScale() const = 0;
    virtual void SetTimeScale(float timeScale) = 0;
};

} // namespace Morvik
